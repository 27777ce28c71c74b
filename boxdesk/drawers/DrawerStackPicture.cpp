#include "DrawerStackPicture.h"

#include "platform/Twips.h"

namespace trevano {

DrawerStackPicture MakeDrawerStackPicture(Form& form, double left, double top, double width, double height) {
    PictureMaker make(form, "Picture1", left, top, width, height);
    DrawerStackPicture picture;
    picture.Picture1 = make.picture();

    // An opening shows only its grey outline until its box lights it.
    auto opening = [&](const char* name, double l, double t, double w, double h) {
        ShapeFigure* s = make.shape(name, l, t, w, h);
        s->setFillColor(ColorFromBgr(kLitGrey));
        s->setBorderColor(ColorFromBgr(0x00808080));
        s->setOpaque(false);
        return s;
    };
    picture.Shape8 = opening("Shape8", 1215, 495, 1845, 735);
    picture.ROPENING = opening("ROPENING", 1230, 1305, 1830, 660);
    picture.LOPENING = opening("LOPENING", 1230, 2040, 1830, 1290);
    // The face frame over them.
    picture.APRON = make.shape("APRON", 1230, 405, 1830, 105);
    picture.LSTILE = make.shape("LSTILE", 1140, 405, 90, 3015);
    picture.RSTILE = make.shape("RSTILE", 3060, 405, 90, 3015);
    picture.RRAIL = make.shape("RRAIL", 1230, 1230, 1830, 75);
    picture.LRAIL = make.shape("LRAIL", 1230, 1965, 1830, 75);
    picture.LBRAIL = make.shape("LBRAIL", 1230, 3330, 1830, 90);
    picture.KICK = make.shape("KICK", 1125, 3405, 2040, 375);
    picture.KICK->setBorderColor(ColorFromBgr(0x00404040));

    // Height: left of the frame, from the top of the stiles to the floor:
    // the line, the arrow heads at the top and at the bottom, the ticks.
    picture.heightGuide = make.arrow({{
        {840, 405, 840, 3765},
        {720, 525, 840, 405},
        {960, 525, 840, 405},
        {720, 3645, 840, 3765},
        {960, 3645, 840, 3765},
        {720, 3765, 960, 3765},
        {720, 405, 960, 405},
    }});
    // Length: above the frame, from end to end: the left tick, the line, the
    // right tick, the arrow heads at the left and at the right.
    picture.lengthGuide = make.arrow({{
        {1125, 270, 1125, 30},
        {1125, 150, 3135, 150},
        {3135, 270, 3135, 30},
        {1245, 30, 1125, 150},
        {1245, 270, 1125, 150},
        {3015, 30, 3135, 150},
        {3015, 270, 3135, 150},
    }});

    make.caption("Label17", QStringLiteral("Face Frame Is For Reference Only"), 240, 3810, 3855, 0x0000FFFF);
    return picture;
}

}  // namespace trevano
