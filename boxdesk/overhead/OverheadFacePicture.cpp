#include "OverheadFacePicture.h"

#include <QLabel>

namespace trevano {

OverheadFacePicture MakeOverheadFacePicture(Form& form, double left, double top) {
    OverheadFacePicture p;
    QWidget* box = p.Picture2 = MakePictureBox(form, "Picture2", left, top, 4455, 3930);

    p.LSTILE = AddShape(form, box, "LSTILE", 780, 420, 105, 3015);
    p.RSTILE = AddShape(form, box, "RSTILE", 3495, 420, 105, 3015);
    p.TOPRAIL = AddShape(form, box, "TOPRAIL", 870, 420, 2640, 105);
    p.BOTRAIL = AddShape(form, box, "BOTRAIL", 870, 3345, 2670, 90);
    p.Shape1 = AddShape(form, box, "Shape1", 870, 1770, 2640, 105);

    auto line = [&](int number, double x1, double y1, double x2, double y2) {
        return AddGuideLine(form, box, number, x1, y1, x2, y2);
    };
    // Height: a vertical arrow left of the frame, from the top rail to the
    // bottom rail, with its two end ticks.
    p.heightGuide = {
        line(1, 540, 420, 540, 3435),  line(2, 420, 540, 540, 420),   line(3, 660, 540, 540, 420),
        line(4, 420, 3315, 540, 3435), line(5, 660, 3315, 540, 3435), line(6, 420, 3435, 660, 3435),
        line(7, 420, 420, 660, 420),
    };
    // Length: a horizontal arrow above the frame, from stile to stile.
    p.lengthGuide = {
        line(8, 780, 330, 780, 90),     line(9, 780, 195, 3570, 195), line(10, 3570, 315, 3570, 75),
        line(11, 900, 90, 780, 210),    line(12, 900, 330, 780, 210), line(13, 3450, 75, 3570, 195),
        line(14, 3450, 315, 3570, 195),
    };

    p.caption = AddPictureCaption(form, box, "Label7", QStringLiteral("Face Frame Is For Reference Only"), 300, 3585,
                                  3855, 0x0000FFFF);
    return p;
}

}  // namespace trevano
