/*
 * Reduces a Qt key event to the key map's character code. Alt or Meta combinations give -1 before
 * anything else, named keys get fixed codes, and any other key gives the first UTF-16 unit of its
 * text.
 */
#include "reckonpad/ui/KeyCodes.h"

#include <QKeyEvent>

namespace reckonpad {

int KeyCodeOf(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return -1;
    switch (event.key()) {
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        // Ctrl+Enter gives 10, the line feed that the "1" button reads as Space.
        case Qt::Key_Enter: return (event.modifiers() & Qt::ControlModifier) ? 10 : 13;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Tab:
        // -1 leaves the event unhandled, so Tab keeps moving the focus.
        case Qt::Key_Backtab: return -1;  // moves the focus, as ever
        default: break;
    }
    const QString text = event.text();
    if (text.isEmpty()) return -1;
    return text.at(0).unicode();
}

}  // namespace reckonpad
