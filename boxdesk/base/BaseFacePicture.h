#pragma once
// The reference picture of the base cabinet screen: a schematic cabinet
// face of white filled shapes (stiles, top rail, drawer rail, centre stile,
// bottom rail, toe kick) on dark grey, with the yellow guide lines of the
// height (Line1 to Line7) and of the length (Line8 to Line14), hidden until
// their box has the focus.

#include "boxdesk/kit/ReferencePicture.h"

namespace trevano {

struct BaseFacePicture {
    QWidget* Picture2 = nullptr;
    ShapeFigure* LSTILE = nullptr;
    ShapeFigure* RSTILE = nullptr;
    ShapeFigure* APRON = nullptr;
    ShapeFigure* LRAIL = nullptr;
    ShapeFigure* CSTILE = nullptr;
    ShapeFigure* RBRAIL = nullptr;
    ShapeFigure* KICK = nullptr;
    GuideArrow heightGuide{};  // Line1 to Line7
    GuideArrow lengthGuide{};  // Line8 to Line14
};

// Places the picture on the form at the given place, in twips.
BaseFacePicture MakeBaseFacePicture(Form& form, double left, double top, double width, double height);

}  // namespace trevano
