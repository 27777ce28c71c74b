#pragma once
// Rescaling a window laid out for 15 twips to the pixel to the screen in
// use, and one main screen taking another's place.

#include <vector>

class QWidget;

namespace trevano {

class Form;

enum class ControlKind {
    DriveList,      // height fixed by the system: top and height kept
    DropDownCombo,  // drop-down combo or list: height kept
    SimpleCombo,    // left as it is
    TextBox,        // font scaled too
    Label,          // font scaled too
    Other,
};

struct ControlLayout {
    ControlKind kind = ControlKind::Other;
    double left = 0, top = 0, width = 0, height = 0;  // twips
    double fontPoints = 0;                           // 0: no font of its own
};

// The design layout rescaled for a screen of the given twips per pixel.
// Pure, and always from the design layout, so applying it again never grows
// a window.
std::vector<ControlLayout> ScaleLayout(const std::vector<ControlLayout>& design, double twipsPerPixelX,
                                       double twipsPerPixelY);

// The screen's twips per pixel of a widget's screen (1440 / logical dpi).
double ScreenTwipsPerPixelX(const QWidget& widget);
double ScreenTwipsPerPixelY(const QWidget& widget);

// Applies ScaleLayout to the form's registered controls.
void ScaleFormToScreen(Form& form);
void ScaleFormToScreen(Form& form, double twipsPerPixelX, double twipsPerPixelY);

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
// target comes to the front.
void HandOverTo(QWidget& from, Form& to);

// Shows a window where it is and brings it to the front.
void ShowInFront(QWidget& window);

// Centres a window on its screen.
void CentreOnScreen(QWidget& window);

}  // namespace trevano
