#include "ControlLayout.h"

namespace trevano {

std::vector<ControlLayout> ScaleLayout(const std::vector<ControlLayout>& design, double twipsPerPixelX,
                                       double twipsPerPixelY) {
    // A design made at 15 twips per pixel keeps its size. At 12 twips per pixel, sx = 1.25 and a
    // left of 1200 becomes 1500.
    const float sx = static_cast<float>(15.0 / twipsPerPixelX);
    const float sy = static_cast<float>(15.0 / twipsPerPixelY);
    std::vector<ControlLayout> out = design;
    // An exact float comparison; only a factor of exactly 1 on both axes returns the plain copy.
    if (sx == 1.0f && sy == 1.0f) return out;
    for (ControlLayout& c : out) {
        switch (c.kind) {
        case ControlKind::DriveList:
            // Only horizontal values change, because the system fixes this control's top and
            // height.
            c.left *= sx, c.width *= sx;
            break;
        case ControlKind::DropDownCombo:
            c.left *= sx, c.top *= sy, c.width *= sx;
            break;
        case ControlKind::SimpleCombo:
            break;
        case ControlKind::TextBox:
        case ControlKind::Label:
            c.left *= sx, c.top *= sy, c.width *= sx, c.height *= sy;
            // The font grows by the horizontal factor only; a fontPoints of 0 stays 0.
            c.fontPoints *= sx;
            break;
        case ControlKind::Other:
            c.left *= sx, c.top *= sy, c.width *= sx, c.height *= sy;
            break;
        }
    }
    return out;
}

}  // namespace trevano
