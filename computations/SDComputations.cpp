// Stack of drawers: ends the full height, the floor between them, a back
// over the box or in rabbets, and the drawer openings between the floor and
// the top rail: an optional top opening, an optional bottom opening, and the
// remaining drawers sharing the rest.
//
// Precision: each formula is one double expression of the single-precision
// inputs, rounded to float only where its result is stored (a size, a
// record field, the inside height or the dado allowance); a later formula
// uses the stored value. The drawer counts enter as exact whole numbers.

#include "computations/SDComputations.h"

#include "computations/BaseBoxBack.h"
#include "computations/ComputationRules.h"

namespace trevano {

void SDComputations(CabinetRecord& cabinet, PartSizes& sizes) {
    const CabinetRecord& c = cabinet;
    using D = double;
    const D n = c.RemainingDrawers;

    ClearComputedDims(sizes);
    SingleStore stored;

    cabinet.FrontWidth = stored(D(c.CabinetLength) - 2 * D(c.EndThickness) + 2 * D(c.DoorOverlayEnds));
    sizes.DrawerSideLength = stored(c.DrawerBoxDepth);
    sizes.DrawerBottomLength = stored(c.DrawerBoxDepth);
    sizes.EndLength = stored(c.CabinetHeight);
    sizes.InsideWidth = stored(D(c.CabinetLength) - 2 * D(c.EndThickness));
    sizes.TopSupportLength = sizes.InsideWidth;

    BaseBoxEndsFloorAndBack(c, sizes, stored);

    // Drawer box ends and bottoms.
    sizes.DrawerEndLength = stored(D(sizes.InsideWidth) -
                                   (2 * D(c.DrawerMaterialThickness) + D(c.DrawerSideClearance)) +
                                   2 * D(c.DovetailDepth));
    // From the top of the floor to the underside of the top rail.
    const float insideHeight =
        stored(D(c.CabinetHeight) - D(c.KickHeight) - D(c.TopRailHeight) - D(c.FloorThickness));
    const float dadoAllowance = stored(2 * D(c.DrawerDadoDepth));
    const bool bottomInDado = c.DrawerBoxConstruction == 2;
    if (bottomInDado) {
        // The bottom sits in a dado of the box pieces, a little narrower than
        // the box: 0.8 mm, or 1/32 inch.
        const D allowance = c.Units[0] == 'M' ? 0.8 : 0.03125;
        sizes.DrawerBottomWidth = stored(D(sizes.DrawerEndLength) - 2 * D(c.DovetailDepth) - allowance +
                                         D(dadoAllowance));
        sizes.DrawerBottomLength = stored(D(sizes.DrawerSideLength) - 2 * D(c.DrawerMaterialThickness) +
                                          D(dadoAllowance));
    } else {
        sizes.DrawerBottomWidth = stored(2 * D(c.DrawerMaterialThickness) + D(sizes.DrawerEndLength) -
                                         2 * D(c.DovetailDepth));
    }
    // A bottom under the box takes its thickness out of the box height.
    const D x = bottomInDado ? 0.0 : D(c.DrawerBottomThickness);
    const D t = insideHeight;

    // A front field is stored only for a group the cabinet has; the others
    // are 0 (not what an earlier run or the loaded file left there).
    bool topFront = false, middleFronts = false, bottomFront = false;

    // Fewer than one remaining drawer (only a damaged file can carry it):
    // there are no drawers below the top one, so the middle and bottom
    // groups are absent and nothing is divided by the count; the top drawer
    // in its own opening is computed as usual.
    const bool remaining = n >= 1;

    // Drawer box heights, by the openings given.
    if (c.BottomOpeningHeight == 0 && c.DrawerOpeningHeight > 0) {
        // A top drawer over n drawers of equal front height.
        sizes.DrawerSideHeight = stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance) - x);
        cabinet.FrontHeight =
            stored(D(c.FrontOverlayBottom) + D(c.DrawerOpeningHeight) + D(c.FrontOverlayTop));
        topFront = true;
        if (remaining) {
            cabinet.MiddleFrontHeight = stored((D(c.DoorOverlayBottom) + t + D(c.FrontOverlayTop) -
                                                D(cabinet.FrontHeight) - n * D(c.DoubleDoorSpacing)) /
                                               n);
            middleFronts = true;
        }
    } else if (c.BottomOpeningHeight > 0) {
        // The bottom opening (and the top one, when given) is fixed; n - 1
        // middle drawers share the rest, with a rail under every opening
        // above the bottom one.
        if (c.DrawerOpeningHeight == 0) {
            if (n - 1 > 0)
                sizes.MiddleDrawerSideHeight =
                    stored((t - (D(c.BottomOpeningHeight) + (n - 1) * D(c.RailHeight))) / (n - 1) -
                           D(c.DrawerHeightClearance) - x);
        } else {
            sizes.DrawerSideHeight = stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance) - x);
            if (n - 1 > 0)
                sizes.MiddleDrawerSideHeight =
                    stored((t - (n * D(c.RailHeight) + D(c.DrawerOpeningHeight) + D(c.BottomOpeningHeight))) /
                               (n - 1) -
                           D(c.DrawerHeightClearance) - x);
        }
        if (remaining)
            sizes.BottomDrawerSideHeight =
                stored(D(c.BottomOpeningHeight) - D(c.DrawerHeightClearance) - x);
    } else if (c.BottomOpeningHeight == 0 && c.DrawerOpeningHeight == 0 && remaining) {
        // n drawers of equal front height.
        cabinet.MiddleFrontHeight =
            stored((D(c.DoorOverlayBottom) + t + D(c.FrontOverlayTop) - (n - 1) * D(c.DoubleDoorSpacing)) / n);
        middleFronts = true;
    }
    if (middleFronts) {
        // The lowest front laps the floor by DoorOverlayBottom, so the bottom
        // box is lower than a middle box by the difference of the overlays.
        sizes.MiddleDrawerSideHeight =
            stored(D(cabinet.MiddleFrontHeight) - x - D(c.FrontOverlayBottom) - D(c.FrontOverlayTop) -
                   D(c.DrawerHeightClearance));
        sizes.BottomDrawerSideHeight =
            stored(D(sizes.MiddleDrawerSideHeight) - D(c.DoorOverlayBottom) + D(c.FrontOverlayBottom));
    }

    // Fronts from the boxes.
    if (sizes.DrawerSideHeight > 0) {
        cabinet.FrontHeight =
            stored(D(c.FrontOverlayBottom) + D(c.DrawerOpeningHeight) + D(c.FrontOverlayTop));
        topFront = true;
    }
    if (sizes.MiddleDrawerSideHeight > 0) {
        cabinet.MiddleFrontHeight = stored(x + D(c.DrawerHeightClearance) + D(sizes.MiddleDrawerSideHeight) +
                                           D(c.FrontOverlayBottom) + D(c.FrontOverlayTop));
        middleFronts = true;
    }
    if (sizes.BottomDrawerSideHeight > 0) {
        cabinet.BottomFrontHeight = stored(x + D(sizes.BottomDrawerSideHeight) + D(c.DrawerHeightClearance) +
                                           D(c.DoorOverlayBottom) + D(c.FrontOverlayTop));
        bottomFront = true;
    }

    // Front edging, on the fronts of this run only.
    const D edging = 2 * D(c.FrontEdging);
    cabinet.FrontHeight = topFront ? stored(D(cabinet.FrontHeight) - edging) : 0.0f;
    cabinet.MiddleFrontHeight = middleFronts ? stored(D(cabinet.MiddleFrontHeight) - edging) : 0.0f;
    cabinet.BottomFrontHeight = bottomFront ? stored(D(cabinet.BottomFrontHeight) - edging) : 0.0f;
    cabinet.FrontWidth = stored(D(cabinet.FrontWidth) - edging);

    // Box edging.
    sizes.EndWidth = stored(D(sizes.EndWidth) - D(c.BoxEdging));
    sizes.FloorWidth = stored(D(sizes.FloorWidth) - D(c.BoxEdging));

    sizes.NotFinite = stored.NotFinite();
}

}  // namespace trevano
