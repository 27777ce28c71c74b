#include "CommandButton.h"

#include <QKeyEvent>
#include <QShortcutEvent>

namespace trevano {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

bool CommandButton::event(QEvent* e) {
    if (e->type() == QEvent::Shortcut && isEnabled() && isVisible() &&
        !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
        // The access key: take the focus, then click at once.
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

}  // namespace trevano
