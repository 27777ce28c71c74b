#pragma once
// The mark of the control that has the keyboard focus, as the old buttons
// drew it: a dotted rectangle (every other pixel) just inside a button's
// edge, a picture button's the same; around the caption of an option or
// check box, or around its circle or box, one pixel clear of it, when its
// caption is another control or it has none. Every button, option and check
// box placed on a window of the suite (Form::place) shows it while it has
// the focus (so only in the active window); without the focus the control
// is painted exactly as it would be without the mark.

#include <QColor>

class QAbstractButton;

namespace trevano {

// Black. It stands out at least 10:1 against every face it is drawn on: the
// 3-D buttons' gradient (#f4f4f4 to #b8b8b8, 19.1:1 to 10.6:1), their face
// under the mouse (#ffffff to #c8c8c8, 21:1 to 12.6:1) and pressed
// (#c0c0c0, 11.5:1), the plain buttons' grey, the calculator's keys, and the
// light grey (#c0c0c0) and white panels under the options and check boxes.
QColor FocusMarkColour();

// The control shows the mark while it has the focus: painted over its own
// face, or, around a circle or box that fills its control, on a layer of
// the window over every control that lets every click through. Asking again
// for the same control changes nothing.
void ShowFocusMark(QAbstractButton* control);

}  // namespace trevano
