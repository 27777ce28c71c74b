#pragma once
// The reference picture of the overhead screen: a face frame of white
// filled shapes on dark grey (two stiles, top and bottom rails, and the
// middle rail Shape1 that stands for the microwave cabinet's fixed shelf),
// with the yellow guide lines of the height (Line1 to Line7, an arrow left
// of the frame) and of the length (Line8 to Line14, an arrow above it),
// hidden until their box has the focus.

#include "boxdesk/kit/ReferencePicture.h"

class QLabel;

namespace trevano {

struct OverheadFacePicture {
    QWidget* Picture2 = nullptr;
    ShapeFigure* LSTILE = nullptr;
    ShapeFigure* RSTILE = nullptr;
    ShapeFigure* TOPRAIL = nullptr;
    ShapeFigure* BOTRAIL = nullptr;
    ShapeFigure* Shape1 = nullptr;  // the middle rail
    GuideArrow heightGuide{};       // Line1 to Line7
    GuideArrow lengthGuide{};       // Line8 to Line14
    QLabel* caption = nullptr;
};

// Places the picture on the form with its top-left corner at the given
// place, in twips.
OverheadFacePicture MakeOverheadFacePicture(Form& form, double left, double top);

}  // namespace trevano
