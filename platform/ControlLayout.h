#pragma once
// The design layout of a window's controls, in twips, and its rescaling to
// the screen in use.

#include <vector>

namespace trevano {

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
    double fontPoints = 0;                            // 0: no font of its own
};

// The design layout rescaled for a screen of the given twips per pixel.
// Pure, and always from the design layout, so applying it again never grows
// a window.
std::vector<ControlLayout> ScaleLayout(const std::vector<ControlLayout>& design, double twipsPerPixelX,
                                       double twipsPerPixelY);

}  // namespace trevano
