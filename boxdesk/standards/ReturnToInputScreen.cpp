/*
 * Maps a cabinet mode letter to its input screen, and brings the current cabinet's input screen
 * back into view after the standards editor with its boxes refilled from the cabinet.
 */
#include "ReturnToInputScreen.h"

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/core/InputScreens.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

namespace trevano {

// 'B', 'D' and 'O' each give the address of a screen the app holds; any other letter gives
// nullptr, so callers must check the result.
Form* InputScreenOfMode(Boxdesk& app, char mode) {
    switch (mode) {
        case 'B': return &app.basescrn();
        case 'D': return &app.sdscrn();
        case 'O': return &app.ovhdscrn();
        default: return nullptr;
    }
}

void ShowInputScreenAgain(Boxdesk& app) {
    const InputScreenKind kind = InputScreenFor(app.state.CurrentCabinet);
    // The boxes are refilled before the screen is brought to the front, so it does not appear with
    // old texts.
    FillInputScreen(app, kind, LengthForm::Plain);
    Form& screen = InputScreen(app, kind);
    ShowInFront(screen);
    // The focus moves only if the screen has a child named PRDCLIST; otherwise it is left where it
    // was.
    if (auto* produceCutlist = screen.findChild<QWidget*>(QStringLiteral("PRDCLIST")))
        produceCutlist->setFocus(Qt::OtherFocusReason);
}

}  // namespace trevano
