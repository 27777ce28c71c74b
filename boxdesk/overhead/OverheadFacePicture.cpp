#include "OverheadFacePicture.h"

#include <QLabel>

namespace trevano {

OverheadFacePicture MakeOverheadFacePicture(Form& form, double left, double top) {
    PictureMaker make(form, "Picture2", left, top, 4455, 3930);
    OverheadFacePicture p;
    p.Picture2 = make.picture();

    p.LSTILE = make.shape("LSTILE", 780, 420, 105, 3015);
    p.RSTILE = make.shape("RSTILE", 3495, 420, 105, 3015);
    p.TOPRAIL = make.shape("TOPRAIL", 870, 420, 2640, 105);
    p.BOTRAIL = make.shape("BOTRAIL", 870, 3345, 2670, 90);
    p.Shape1 = make.shape("Shape1", 870, 1770, 2640, 105);

    // Height: a vertical arrow left of the frame, from the top rail to the
    // bottom rail, with its two end ticks.
    p.heightGuide = make.arrow({{
        {540, 420, 540, 3435},
        {420, 540, 540, 420},
        {660, 540, 540, 420},
        {420, 3315, 540, 3435},
        {660, 3315, 540, 3435},
        {420, 3435, 660, 3435},
        {420, 420, 660, 420},
    }});
    // Length: a horizontal arrow above the frame, from stile to stile.
    p.lengthGuide = make.arrow({{
        {780, 330, 780, 90},
        {780, 195, 3570, 195},
        {3570, 315, 3570, 75},
        {900, 90, 780, 210},
        {900, 330, 780, 210},
        {3450, 75, 3570, 195},
        {3450, 315, 3570, 195},
    }});

    p.caption = make.caption("Label7", QStringLiteral("Face Frame Is For Reference Only"), 300, 3585, 3855, 0x0000FFFF);
    return p;
}

}  // namespace trevano
