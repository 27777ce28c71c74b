#pragma once
// One main screen taking another's place: its position, size and window
// state, then its controls rescaled for the screen.

#include "Form.h"
#include "ScreenPlace.h"

class QWidget;

namespace trevano {

// The target takes the source's position, size and window state, then is
// rescaled. A target that is maximised or minimised is made normal first, so
// it always ends with the source's geometry.
void CopyFormGeometry(const QWidget& source, Form& target);

// The target takes the source's position and window state, keeping its own
// size, then is rescaled (from its design layout, so placing it again never
// grows it).
void PlaceFormLike(const QWidget& source, Form& target);

// One main screen takes another's place: the target is shown, takes the
// source's position, size and window state, the source is hidden, and the
// target comes to the front, the focus on the control that had it when the
// target was left, else on its first control (ShowInFront).
void HandOverTo(QWidget& from, Form& to);

}  // namespace trevano
