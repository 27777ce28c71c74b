#include "BaseFacePicture.h"

namespace trevano {

BaseFacePicture MakeBaseFacePicture(Form& form, double left, double top, double width, double height) {
    PictureMaker make(form, "Picture2", left, top, width, height);
    BaseFacePicture picture;
    picture.Picture2 = make.picture();
    // The face of the box: the stiles stand on the toe kick, the rails run
    // between them.
    picture.LSTILE = make.shape("LSTILE", 1080, 780, 150, 1950);
    picture.RSTILE = make.shape("RSTILE", 3330, 780, 150, 1950);
    picture.APRON = make.shape("APRON", 1230, 780, 2100, 135);
    picture.CSTILE = make.shape("CSTILE", 2220, 915, 120, 420);
    picture.LRAIL = make.shape("LRAIL", 1230, 1335, 2100, 120);
    picture.RBRAIL = make.shape("RBRAIL", 1230, 2610, 2100, 120);
    picture.KICK = make.shape("KICK", 1155, 2730, 2250, 270);

    // Height: the box from its top to the floor, at the right.
    picture.heightGuide = make.arrow({{
        {3555, 780, 4020, 780},
        {3555, 3000, 4020, 3000},
        {3870, 780, 3870, 3000},
        {3870, 780, 3810, 900},
        {3870, 780, 3930, 900},
        {3810, 2880, 3870, 3000},
        {3930, 2880, 3870, 3000},
    }});
    // Length: from end to end, above the box.
    picture.lengthGuide = make.arrow({{
        {1080, 285, 1080, 720},
        {3480, 285, 3480, 720},
        {1080, 435, 3480, 435},
        {1080, 435, 1200, 375},
        {1080, 435, 1200, 495},
        {3360, 375, 3480, 435},
        {3360, 495, 3480, 435},
    }});

    make.caption("Label17", QStringLiteral("Image Is For Reference Only"), 0, 3240, width, 0x00C0C0C0);
    return picture;
}

}  // namespace trevano
