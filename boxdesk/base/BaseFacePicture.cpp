#include "BaseFacePicture.h"

namespace trevano {

BaseFacePicture MakeBaseFacePicture(Form& form, double left, double top, double width, double height) {
    BaseFacePicture picture;
    picture.Picture2 = MakePictureBox(form, "Picture2", left, top, width, height);
    QWidget* box = picture.Picture2;

    auto shape = [&](const char* name, double l, double t, double w, double h) {
        return AddShape(form, box, name, l, t, w, h);
    };
    // The face of the box: the stiles stand on the toe kick, the rails run
    // between them.
    picture.LSTILE = shape("LSTILE", 1080, 780, 150, 1950);
    picture.RSTILE = shape("RSTILE", 3330, 780, 150, 1950);
    picture.APRON = shape("APRON", 1230, 780, 2100, 135);
    picture.CSTILE = shape("CSTILE", 2220, 915, 120, 420);
    picture.LRAIL = shape("LRAIL", 1230, 1335, 2100, 120);
    picture.RBRAIL = shape("RBRAIL", 1230, 2610, 2100, 120);
    picture.KICK = shape("KICK", 1155, 2730, 2250, 270);

    int number = 1;
    auto line = [&](double x1, double y1, double x2, double y2) {
        return AddGuideLine(form, box, number++, x1, y1, x2, y2);
    };
    // Height: the box from its top to the floor, at the right.
    picture.heightGuide = {
        line(3555, 780, 4020, 780),   line(3555, 3000, 4020, 3000), line(3870, 780, 3870, 3000),
        line(3870, 780, 3810, 900),   line(3870, 780, 3930, 900),   line(3810, 2880, 3870, 3000),
        line(3930, 2880, 3870, 3000),
    };
    // Length: from end to end, above the box.
    picture.lengthGuide = {
        line(1080, 285, 1080, 720),   line(3480, 285, 3480, 720),   line(1080, 435, 3480, 435),
        line(1080, 435, 1200, 375),   line(1080, 435, 1200, 495),   line(3360, 375, 3480, 435),
        line(3360, 495, 3480, 435),
    };

    AddPictureCaption(form, box, "Label17", QStringLiteral("Image Is For Reference Only"), 0, 3240, width, 0x00C0C0C0);
    return picture;
}

}  // namespace trevano
