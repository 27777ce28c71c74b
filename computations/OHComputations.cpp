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

    sizes.EndLength = Stored(c.OHCabinetHeight, sizes.NotFinite);
    sizes.OHInsideWidth = Stored(D(c.CabinetLength) - 2 * D(c.OHEndThickness), sizes.NotFinite);
    sizes.FixedShelfDepth = Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness), sizes.NotFinite);

    // Back construction.
    if (c.OHBackThickness > 0 && c.OHBackConstruction == 1) {
        // Overlay back, over the back edges of the box.
        sizes.BackHeight = Stored(c.OHCabinetHeight, sizes.NotFinite);
        sizes.BackWidth = Stored(c.CabinetLength, sizes.NotFinite);
        sizes.EndWidth = Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness), sizes.NotFinite);
        sizes.OHBottomDepth = sizes.EndWidth;
        sizes.OHTopDepth = sizes.EndWidth;
    } else if (c.OHBackThickness > 0) {
        // Inset back, in rabbets of the ends and the two nailers; a rabbet as
        // deep as its part is thick is no rabbet.
        if (c.OHEndDado < c.OHEndThickness) {
            sizes.EndWidth = Stored(c.OHCabinetDepth, sizes.NotFinite);
            sizes.BackWidth =
                Stored(D(c.CabinetLength) - 2 * D(c.OHEndThickness) + 2 * D(c.OHEndDado), sizes.NotFinite);
        } else {
            sizes.EndWidth = Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness), sizes.NotFinite);
            sizes.BackWidth = Stored(c.CabinetLength, sizes.NotFinite);
        }
        // The two nailer sums are only compared, never stored: rounded to
        // single as they are, so a sum beyond the range of a single is
        // greater than any rabbet.
        const float lowerNailerAndBottom = static_cast<float>(D(c.OHLowerNailerHeight) + D(c.OHBottomThickness));
        if (lowerNailerAndBottom > c.OHLowerNailerDado) {
            sizes.OHBottomDepth = Stored(c.OHCabinetDepth, sizes.NotFinite);
            sizes.BackHeight = Stored(D(c.OHCabinetHeight) - D(c.OHBottomThickness) - D(c.OHTopThickness) -
                                      D(c.OHLowerNailerHeight) - D(c.OHUpperNailerHeight) +
                                      D(c.OHLowerNailerDado) + D(c.OHUpperNailerDado), sizes.NotFinite);
        } else {
            sizes.OHBottomDepth = Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness), sizes.NotFinite);
            sizes.BackHeight = Stored(D(c.OHCabinetHeight) - D(c.OHTopThickness) - D(c.OHUpperNailerHeight) +
                                      D(c.OHLowerNailerDado), sizes.NotFinite);
        }
        const float upperNailerAndTop = static_cast<float>(D(c.OHUpperNailerHeight) + D(c.OHTopThickness));
        if (upperNailerAndTop > c.OHUpperNailerDado) {
            sizes.OHTopDepth = Stored(c.OHCabinetDepth, sizes.NotFinite);
        } else {
            sizes.OHTopDepth = Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness), sizes.NotFinite);
            sizes.BackHeight = Stored(D(c.OHTopThickness) + D(c.OHCabinetHeight) + D(c.OHUpperNailerHeight) -
                                      D(c.OHUpperNailerDado), sizes.NotFinite);
        }
    } else {
        // No back: ends, top, bottom and fixed shelf take the full depth.
        sizes.EndWidth = Stored(c.OHCabinetDepth, sizes.NotFinite);
        sizes.OHBottomDepth = sizes.EndWidth;
        sizes.OHTopDepth = sizes.EndWidth;
        sizes.FixedShelfDepth = sizes.EndWidth;
    }

    // The door opening: a microwave cabinet also loses its fixed shelf and
    // the microwave opening.
    const float doorOpening =
        microwave ? Stored(D(c.OHCabinetHeight) - 2 * D(c.OHBottomThickness) - D(c.OHTopThickness) -
                           D(c.MicrowaveOpening), sizes.NotFinite)
                  : Stored(D(c.OHCabinetHeight) - D(c.OHBottomThickness) - D(c.OHTopThickness), sizes.NotFinite);
    cabinet.DoorHeight = Stored(D(c.OHDoorOverlayTop) + D(c.OHDoorOverlayBottom) + D(doorOpening), sizes.NotFinite);

    // One door covers the opening between the ends plus the overlay at each
    // end; a pair shares that width less the gap between them.
    const D faceWidth = D(c.CabinetLength) - 2 * D(c.OHEndThickness) + 2 * D(c.OHDoorOverlayEnds);
    cabinet.DoorWidth = oneDoor ? Stored(faceWidth, sizes.NotFinite)
                                : Stored((faceWidth - D(c.OHDoubleDoorSpacing)) / 2, sizes.NotFinite);

    // Adjustable shelves: only the door opening counts.
    if (IsYes(c.OHShelves) && doorOpening > c.ShelfMaxOpening) {
        sizes.ShelfCount = ShelfCountFor(doorOpening, c.ShelfSpacing);
        sizes.ShelfDepth =
            Stored(D(c.OHCabinetDepth) - D(c.OHBackThickness) - D(c.OHShelfFrontClearance), sizes.NotFinite);
        sizes.ShelfLength = Stored(D(sizes.OHInsideWidth) - D(c.ShelfClipClearance), sizes.NotFinite);
    }

    // Edging, last. Every value reduced here was set afresh above, so a
    // second run gives the same sizes.
    cabinet.DoorHeight = Stored(D(cabinet.DoorHeight) - 2 * D(c.DoorEdging), sizes.NotFinite);
    cabinet.DoorWidth = Stored(D(cabinet.DoorWidth) - 2 * D(c.DoorEdging), sizes.NotFinite);
    sizes.EndWidth = Stored(D(sizes.EndWidth) - D(c.BoxEdging), sizes.NotFinite);
    sizes.OHBottomDepth = Stored(D(sizes.OHBottomDepth) - D(c.BoxEdging), sizes.NotFinite);
    sizes.OHTopDepth = Stored(D(sizes.OHTopDepth) - D(c.BoxEdging), sizes.NotFinite);
    sizes.FixedShelfDepth = Stored(D(sizes.FixedShelfDepth) - D(c.BoxEdging), sizes.NotFinite);
}

}  // namespace trevano
