#pragma once
// The reference picture of the stack-of-drawers screen: a face frame of
// white rails and stiles around three drawer openings (the top one, the
// middle ones, the bottom one) drawn as grey outlines, the toe kick, the
// yellow dimension arrows of the height (Line1 to Line7) and of the length
// (Line8 to Line14), and the caption "Face Frame Is For Reference Only".
// A box with the focus lights its part: an opening filled grey, a rail or
// the kick grey, or its arrow shown.

#include "boxdesk/kit/ReferencePicture.h"

namespace trevano {

struct DrawerStackPicture {
    PictureBox* Picture1 = nullptr;
    ShapeFigure* APRON = nullptr;  // the top rail
    ShapeFigure* LSTILE = nullptr;
    ShapeFigure* RSTILE = nullptr;
    ShapeFigure* Shape8 = nullptr;    // the top drawer opening
    ShapeFigure* RRAIL = nullptr;     // the rail under the top opening
    ShapeFigure* ROPENING = nullptr;  // the middle openings
    ShapeFigure* LRAIL = nullptr;     // the rail over the bottom opening
    ShapeFigure* LOPENING = nullptr;  // the bottom opening
    ShapeFigure* LBRAIL = nullptr;    // the bottom rail
    ShapeFigure* KICK = nullptr;
    GuideArrow heightGuide{};  // Line1 to Line7
    GuideArrow lengthGuide{};  // Line8 to Line14
};

// Places the picture on the form at the given place, in twips.
DrawerStackPicture MakeDrawerStackPicture(Form& form, double left, double top, double width, double height);

// The colours of a shape lit by its box, and at rest.
inline constexpr std::uint32_t kLitGrey = 0x00C0C0C0;
inline constexpr std::uint32_t kFrameWhite = 0x00FFFFFF;

}  // namespace trevano
