#pragma once
// The events of the old toolkit on top of Qt's: LostFocus and GotFocus of a
// control, KeyDown and KeyPress handlers, and the window's unload.
//
// LostFocus fires only when the focus moves to another control of the same
// window: a popup, a context menu or another window taking the focus for a
// moment is no leaving, and the control that gets the focus back has not
// been left. A move to another control made while the window was not active
// is a leaving, seen when the window is active again. GotFocus
// handlers run after the focus event, so a mouse click does not undo a
// selection they make; they run also for a focus set while the window was
// not yet active, but not when the window is merely activated again.

#include <QKeyEvent>
#include <functional>

class QWidget;
class QLineEdit;

namespace trevano {

void OnLostFocus(QWidget* control, std::function<void()> handler);
void OnGotFocus(QWidget* control, std::function<void()> handler);
// KeyDown: the handler returns true to consume the key.
void OnKeyDown(QWidget* control, std::function<bool(QKeyEvent&)> handler);
// Enter (Return or the keypad's Enter) pressed in the control.
void OnEnterKey(QWidget* control, std::function<void()> handler);

// The selection of a box: from the first character, `length` characters.
void SelectFromStart(QLineEdit* box, int length);

}  // namespace trevano
