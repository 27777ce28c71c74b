#pragma once
// Which control of a window holds the focus when the window is shown again.
// Qt keeps a hidden window's last focused control; a window shown again
// gives the focus back to it, so the work goes on where it was left (after
// a cut list, on its Produce Cutlist button). The window alone never holds
// the focus: it would take Enter and give nothing, and the first Tab would
// land on whatever control comes first.

class QWidget;

namespace trevano {

// The control that takes the focus when none of the window's controls had
// it (its first showing), or when the one that had it can no longer take it
// (hidden or disabled since). Without one, the window's first control in the
// Tab order that takes the focus.
void SetFirstControl(QWidget& window, QWidget* control);

// Gives the focus to a control of the window: the one that had it when the
// window was left, else its first control. Shown or not, active or not: a
// window not yet active passes the focus to that control when it becomes
// active.
void FocusControlOf(QWidget& window);

}  // namespace trevano
