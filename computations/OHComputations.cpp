// Overhead cabinet box: ends the full height, top and bottom between the
// ends, an upper nailer under the top and a lower nailer above the bottom,
// the back over the back edges or in rabbets, adjustable shelves, the fixed
// shelf of the microwave cabinet, and the doors.
//
// Precision: each formula is one double expression of the single-precision
// inputs, rounded to float only where its result is stored (a size, a record
// field or the door opening). Two sums are rounded to single precision
// before they are compared with a rabbet: lower nailer plus bottom, and
// upper nailer plus top.

#include "computations/OHComputations.h"

#include "computations/ComputationRules.h"

#include <string>

namespace trevano {

void OHComputations(CabinetRecord& cabinet, PartSizes& sizes) {
    const CabinetRecord& c = cabinet;
    using D = double;
    const std::string type = Trimmed(c.CabinetType);
    const bool microwave = type == "OHM";
    const bool oneDoor = type == "OH1D" || (microwave && c.OHDoorCount == 1);

    ClearComputedDims(sizes);
    SingleStore stored;

    sizes.EndLength = stored(c.OHCabinetHeight);
    sizes.OHInsideWidth = stored(D(c.CabinetLength) - 2 * D(c.OHEndThickness));
    sizes.FixedShelfDepth = stored(D(c.OHCabinetDepth) - D(c.OHBackThickness));

    // Back construction.
    if (c.OHBackThickness > 0 && c.OHBackConstruction == 1) {
        // Overlay back, over the back edges of the box.
        sizes.BackHeight = stored(c.OHCabinetHeight);
        sizes.BackWidth = stored(c.CabinetLength);
        sizes.EndWidth = stored(D(c.OHCabinetDepth) - D(c.OHBackThickness));
        sizes.OHBottomDepth = sizes.EndWidth;
        sizes.OHTopDepth = sizes.EndWidth;
    } else if (c.OHBackThickness > 0) {
        // Inset back, in rabbets of the ends and the two nailers; a rabbet as
        // deep as its part is thick is no rabbet.
        if (c.OHEndDado < c.OHEndThickness) {
            sizes.EndWidth = stored(c.OHCabinetDepth);
            sizes.BackWidth =
                stored(D(c.CabinetLength) - 2 * D(c.OHEndThickness) + 2 * D(c.OHEndDado));
        } else {
            sizes.EndWidth = stored(D(c.OHCabinetDepth) - D(c.OHBackThickness));
            sizes.BackWidth = stored(c.CabinetLength);
        }
        // The two nailer sums are only compared, never stored: rounded to
        // single as they are, so a sum beyond the range of a single is
        // greater than any rabbet.
        const float lowerNailerAndBottom = static_cast<float>(D(c.OHLowerNailerHeight) + D(c.OHBottomThickness));
        if (lowerNailerAndBottom > c.OHLowerNailerDado) {
            sizes.OHBottomDepth = stored(c.OHCabinetDepth);
            sizes.BackHeight = stored(D(c.OHCabinetHeight) - D(c.OHBottomThickness) - D(c.OHTopThickness) -
                                      D(c.OHLowerNailerHeight) - D(c.OHUpperNailerHeight) +
                                      D(c.OHLowerNailerDado) + D(c.OHUpperNailerDado));
        } else {
            sizes.OHBottomDepth = stored(D(c.OHCabinetDepth) - D(c.OHBackThickness));
            sizes.BackHeight = stored(D(c.OHCabinetHeight) - D(c.OHTopThickness) - D(c.OHUpperNailerHeight) +
                                      D(c.OHLowerNailerDado));
        }
        const float upperNailerAndTop = static_cast<float>(D(c.OHUpperNailerHeight) + D(c.OHTopThickness));
        if (upperNailerAndTop > c.OHUpperNailerDado) {
            sizes.OHTopDepth = stored(c.OHCabinetDepth);
        } else {
            sizes.OHTopDepth = stored(D(c.OHCabinetDepth) - D(c.OHBackThickness));
            sizes.BackHeight = stored(D(c.OHTopThickness) + D(c.OHCabinetHeight) + D(c.OHUpperNailerHeight) -
                                      D(c.OHUpperNailerDado));
        }
    } else {
        // No back: ends, top, bottom and fixed shelf take the full depth.
        sizes.EndWidth = stored(c.OHCabinetDepth);
        sizes.OHBottomDepth = sizes.EndWidth;
        sizes.OHTopDepth = sizes.EndWidth;
        sizes.FixedShelfDepth = sizes.EndWidth;
    }

    // The door opening: a microwave cabinet also loses its fixed shelf and
    // the microwave opening.
    const float doorOpening =
        microwave ? stored(D(c.OHCabinetHeight) - 2 * D(c.OHBottomThickness) - D(c.OHTopThickness) -
                           D(c.MicrowaveOpening))
                  : stored(D(c.OHCabinetHeight) - D(c.OHBottomThickness) - D(c.OHTopThickness));
    cabinet.DoorHeight = stored(D(c.OHDoorOverlayTop) + D(c.OHDoorOverlayBottom) + D(doorOpening));

    // One door covers the opening between the ends plus the overlay at each
    // end; a pair shares that width less the gap between them.
    const D faceWidth = D(c.CabinetLength) - 2 * D(c.OHEndThickness) + 2 * D(c.OHDoorOverlayEnds);
    cabinet.DoorWidth = oneDoor ? stored(faceWidth)
                                : stored((faceWidth - D(c.OHDoubleDoorSpacing)) / 2);

    // Adjustable shelves: only the door opening counts.
    if (IsYes(c.OHShelves) && doorOpening > c.ShelfMaxOpening) {
        sizes.ShelfCount = ShelfCountFor(doorOpening, c.ShelfSpacing);
        sizes.ShelfDepth =
            stored(D(c.OHCabinetDepth) - D(c.OHBackThickness) - D(c.OHShelfFrontClearance));
        sizes.ShelfLength = stored(D(sizes.OHInsideWidth) - D(c.ShelfClipClearance));
    }

    // Edging, last. Every value reduced here was set afresh above, so a
    // second run gives the same sizes.
    cabinet.DoorHeight = stored(D(cabinet.DoorHeight) - 2 * D(c.DoorEdging));
    cabinet.DoorWidth = stored(D(cabinet.DoorWidth) - 2 * D(c.DoorEdging));
    sizes.EndWidth = stored(D(sizes.EndWidth) - D(c.BoxEdging));
    sizes.OHBottomDepth = stored(D(sizes.OHBottomDepth) - D(c.BoxEdging));
    sizes.OHTopDepth = stored(D(sizes.OHTopDepth) - D(c.BoxEdging));
    sizes.FixedShelfDepth = stored(D(sizes.FixedShelfDepth) - D(c.BoxEdging));

    sizes.NotFinite = stored.NotFinite();
}

}  // namespace trevano
