#pragma once
// The mark of the control that has the keyboard focus, as the old controls
// drew it: a dotted rectangle (every other pixel) just inside a button's or
// a combo box's edge, a picture button's the same; around the caption of an
// option or check box, or around its circle or box, one pixel clear of it,
// when its caption is another control or it has none; just inside a list's
// frame, over its rows; around the caption of a page control's current tab.
// Every control of those kinds placed on a window of the suite (Form::place)
// shows it while it has the focus (so only in the active window); without
// the focus the control is painted exactly as it would be without the mark.

#include <QColor>
#include <QRgb>

class QWidget;

namespace trevano {

// Black. It stands out at least 10:1 against every face it is drawn on: the
// 3-D buttons' gradient (#f4f4f4 to #b8b8b8, 19.1:1 to 10.6:1), their face
// under the mouse (#ffffff to #c8c8c8, 21:1 to 12.6:1) and pressed
// (#c0c0c0, 11.5:1), the plain buttons' grey, the calculator's keys, the
// light grey (#c0c0c0) and white panels under the options and check boxes,
// the combo boxes' and the tabs' faces; and against the white of a list and
// its rows picked in the light blue of the style.
QColor FocusMarkColour();

// White: the colour of a list's dots that fall where black would stand out
// less than 3:1 (a row picked in navy, a blue caption), against which white
// stands out more than 7:1.
QColor FocusMarkColourOnDark();

// The relative luminance of a colour as WCAG defines it: 0 for black, 1 for
// white. The contrast ratio of two colours is (lighter + 0.05) / (darker +
// 0.05).
double RelativeLuminance(QRgb colour);

// The control shows the mark while it has the focus, if it is of a kind
// that has one (a button, option or check box, a list or other item view,
// a combo box, a tab bar or the tab bar of a page control); other controls
// are left as they are. The mark is painted over the control's own face (a
// list's: over the rows, which scroll under it), or, around a circle or box
// that fills its control, on a layer of the window over every control that
// lets every click through. Asking again for the same control changes
// nothing.
void ShowFocusMark(QWidget* control);

// Whether a widget is a window's mark layer: it covers part of the controls
// under it with nothing but the dots of the mark.
bool IsFocusMarkLayer(const QWidget& widget);

}  // namespace trevano
