// Base cabinet box: ends, floor and top, back, short partition, top supports,
// sink rail, drawer box, shelves, doors and drawer fronts.
//
// Precision: each formula is evaluated in double from the single-precision
// inputs, in the order and grouping written here, and rounded to float only
// where its result is stored (a size, a record field or one of the two
// locals). The inset drawer bottom length is the one formula rounded step by
// step.

#include "computations/BaseComputations.h"

#include "computations/BaseBoxBack.h"
#include "computations/ComputationRules.h"

#include <string>

namespace trevano {
namespace {

enum class BaseType { OneDoor, TwoDoors, DrawerOverDoor, DrawerOverTwoDoors, TwoDrawersOverTwoDoors };

// The type code is compared after trimming, exactly and with case.
bool FindBaseType(const CabinetRecord& cabinet, BaseType& type) {
    const std::string code = Trimmed(cabinet.CabinetType);
    if (code == "B1D") type = BaseType::OneDoor;
    else if (code == "B2D") type = BaseType::TwoDoors;
    else if (code == "B1D1D") type = BaseType::DrawerOverDoor;
    else if (code == "B2D1D") type = BaseType::DrawerOverTwoDoors;
    else if (code == "B2D2D") type = BaseType::TwoDrawersOverTwoDoors;
    else return false;
    return true;
}

}  // namespace

void BaseComputations(CabinetRecord& cabinet, PartSizes& sizes) {
    // Only the five base codes are computed. Any other code is refused: the
    // cabinet stays as it was rather than getting doors from the leftovers of
    // an earlier cabinet, and every size is cleared (the sink rail too), so
    // no caller lists the sizes of the cabinet computed before.
    BaseType type;
    if (!FindBaseType(cabinet, type)) {
        sizes = PartSizes{};
        return;
    }

    const CabinetRecord& c = cabinet;
    using D = double;

    ClearComputedDims(sizes);
    SingleStore stored;

    sizes.EndLength = stored(c.CabinetHeight);
    sizes.InsideWidth = stored(D(c.CabinetLength) - 2 * D(c.EndThickness));

    // Ends, floor and back. The short partition stands in front of the
    // nailer, and of the back too unless the back sits in the nailer's
    // rabbet. Without a back it runs from the front to the nailer, as either
    // back construction gives it for a back of 0: a "B2D2D" built without a
    // back still has its partition to cut.
    BaseBoxEndsFloorAndBack(c, sizes, stored);
    if (HasOverlayBack(c)) {
        sizes.PartitionWidth = stored(D(sizes.EndWidth) - D(c.NailerThickness));
    } else if (c.BackThickness > 0 && !(c.NailerDado < c.NailerHeight)) {
        sizes.PartitionWidth = stored(D(c.CabinetDepth) - D(c.NailerThickness) - D(c.BackThickness));
    } else {
        sizes.PartitionWidth = stored(D(c.CabinetDepth) - D(c.NailerThickness));
    }

    // The sink rail fills the drawer zone of a sink box.
    const bool sink = IsYes(c.SinkBox);
    sizes.SinkRailHeight =
        sink ? stored(D(c.RailHeight) + D(c.DrawerOpeningHeight) + D(c.TopRailHeight)) : 0.0f;

    sizes.DrawerSideLength = stored(c.DrawerBoxDepth);
    sizes.TopSupportLength = stored(D(sizes.EndWidth) - 2 * D(c.NailerThickness));
    cabinet.FrontHeight =
        stored(D(c.FrontOverlayBottom) + D(c.DrawerOpeningHeight) + D(c.FrontOverlayTop));

    // Doors, drawer fronts and the drawer box end, by type.
    const D faceWidth = (D(c.CabinetLength) - 2 * D(c.EndThickness)) + 2 * D(c.DoorOverlayEnds);
    const D fullDrawerEnd = D(c.CabinetLength) - 2 * D(c.EndThickness) - D(c.DrawerSideClearance) -
                            2 * D(c.DrawerMaterialThickness) + 2 * D(c.DovetailDepth);
    const D halfDrawerEnd = D(c.CabinetLength) / 2 - D(c.EndThickness) - D(c.PartitionThickness) / 2 -
                            D(c.DrawerSideClearance) - 2 * D(c.DrawerMaterialThickness) +
                            2 * D(c.DovetailDepth);
    const D doorOnlyOpening =
        D(c.CabinetHeight) - (D(c.TopRailHeight) + D(c.KickHeight) + D(c.FloorThickness));
    const D openingUnderDrawer =
        D(c.CabinetHeight) - (D(c.TopRailHeight) + D(c.DrawerOpeningHeight) + D(c.RailHeight) +
                              D(c.KickHeight) + D(c.FloorThickness));
    const D pairDoorWidth = (faceWidth - D(c.DoubleDoorSpacing)) / 2;

    float doorOpening = 0.0f;
    switch (type) {
    case BaseType::OneDoor:
        cabinet.DoorWidth = stored(faceWidth);
        cabinet.FrontWidth = 0.0f;
        sizes.DrawerEndLength = 0.0f;
        doorOpening = stored(doorOnlyOpening);
        break;
    case BaseType::TwoDoors:
        cabinet.DoorWidth = stored(pairDoorWidth);
        cabinet.FrontWidth = 0.0f;
        sizes.DrawerEndLength = 0.0f;
        doorOpening = stored(doorOnlyOpening);
        break;
    case BaseType::DrawerOverDoor:
        cabinet.DoorWidth = stored(faceWidth);
        cabinet.FrontWidth = cabinet.DoorWidth;
        sizes.DrawerEndLength = stored(fullDrawerEnd);
        doorOpening = stored(openingUnderDrawer);
        break;
    case BaseType::DrawerOverTwoDoors:
        cabinet.DoorWidth = stored(pairDoorWidth);
        cabinet.FrontWidth = stored(faceWidth);
        sizes.DrawerEndLength = stored(fullDrawerEnd);
        doorOpening = stored(openingUnderDrawer);
        break;
    case BaseType::TwoDrawersOverTwoDoors:
        cabinet.DoorWidth = stored(pairDoorWidth);
        cabinet.FrontWidth = cabinet.DoorWidth;
        sizes.DrawerEndLength = stored(halfDrawerEnd);
        doorOpening = stored(openingUnderDrawer);
        break;
    }

    cabinet.DoorHeight = stored(D(c.DoorOverlayTop) + D(doorOpening) + D(c.DoorOverlayBottom));

    // Drawer box, computed for every type (the lists show it only for the
    // drawer types without a sink).
    const float dadoAllowance = stored(2 * D(c.DrawerDadoDepth));
    if (c.DrawerBoxConstruction == 2) {
        // Inset bottom, held in dadoes of the sides and ends.
        const float sidesLessDadoes = stored(2 * D(c.DrawerMaterialThickness) - D(dadoAllowance));
        sizes.DrawerBottomLength = stored(D(sizes.DrawerSideLength) - D(sidesLessDadoes));
        // The end reaches a dovetail into each side; the bottom spans the
        // inside of the box and runs into the dadoes of the sides.
        sizes.DrawerBottomWidth = stored(D(sizes.DrawerEndLength) - 2 * D(c.DovetailDepth) + D(dadoAllowance));
        sizes.DrawerSideHeight = stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance));
    } else {
        // Overlay bottom, under the box.
        sizes.DrawerBottomLength = sizes.DrawerSideLength;
        sizes.DrawerBottomWidth = stored(2 * D(c.DrawerMaterialThickness) + D(sizes.DrawerEndLength) -
                                         2 * D(c.DovetailDepth));
        sizes.DrawerSideHeight = stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance) -
                                        D(c.DrawerBottomThickness));
    }
    if (sink) sizes.DrawerSideHeight = 0.0f;

    if (IsYes(c.BaseShelves)) {
        sizes.ShelfCount = ShelfCountFor(doorOpening, c.ShelfSpacing);
        // The back thickness is subtracted whatever the back construction.
        sizes.ShelfDepth = stored(D(c.CabinetDepth) - D(c.BackThickness) - D(c.ShelfFrontClearance));
        sizes.ShelfLength = stored(D(sizes.InsideWidth) - D(c.ShelfClipClearance));
    }

    // Edging. Every value reduced here was set afresh above, so a second run
    // gives the same sizes.
    cabinet.DoorHeight = stored(D(cabinet.DoorHeight) - 2 * D(c.DoorEdging));
    cabinet.DoorWidth = stored(D(cabinet.DoorWidth) - 2 * D(c.DoorEdging));
    cabinet.FrontHeight = stored(D(cabinet.FrontHeight) - 2 * D(c.FrontEdging));
    cabinet.FrontWidth = stored(D(cabinet.FrontWidth) - 2 * D(c.FrontEdging));
    sizes.EndWidth = stored(D(sizes.EndWidth) - D(c.BoxEdging));
    sizes.FloorWidth = stored(D(sizes.FloorWidth) - D(c.BoxEdging));
    if (sink) sizes.TopSupportLength = stored(D(sizes.TopSupportLength) - D(c.BoxEdging));

    sizes.NotFinite = stored.NotFinite();
}

}  // namespace trevano
