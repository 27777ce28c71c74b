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

    sizes.EndLength = Stored(c.CabinetHeight, sizes.NotFinite);
    sizes.InsideWidth = Stored(D(c.CabinetLength) - 2 * D(c.EndThickness), sizes.NotFinite);

    // Ends, floor and back; the short partition stands in front of the
    // nailer, and of the back too when the back sits in the nailer's rabbet.
    BaseBoxEndsFloorAndBack(c, sizes);
    if (HasOverlayBack(c)) {
        sizes.PartitionWidth = Stored(D(sizes.EndWidth) - D(c.NailerThickness), sizes.NotFinite);
    } else if (c.BackThickness > 0) {
        sizes.PartitionWidth = c.NailerDado < c.NailerHeight
                                   ? Stored(D(c.CabinetDepth) - D(c.NailerThickness), sizes.NotFinite)
                                   : Stored(D(c.CabinetDepth) - D(c.NailerThickness) - D(c.BackThickness),
                                            sizes.NotFinite);
    }

    // The sink rail fills the drawer zone of a sink box.
    const bool sink = IsYes(c.SinkBox);
    sizes.SinkRailHeight =
        sink ? Stored(D(c.RailHeight) + D(c.DrawerOpeningHeight) + D(c.TopRailHeight), sizes.NotFinite) : 0.0f;

    sizes.DrawerSideLength = Stored(c.DrawerBoxDepth, sizes.NotFinite);
    sizes.TopSupportLength = Stored(D(sizes.EndWidth) - 2 * D(c.NailerThickness), sizes.NotFinite);
    cabinet.FrontHeight =
        Stored(D(c.FrontOverlayBottom) + D(c.DrawerOpeningHeight) + D(c.FrontOverlayTop), sizes.NotFinite);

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
        cabinet.DoorWidth = Stored(faceWidth, sizes.NotFinite);
        cabinet.FrontWidth = 0.0f;
        sizes.DrawerEndLength = 0.0f;
        doorOpening = Stored(doorOnlyOpening, sizes.NotFinite);
        break;
    case BaseType::TwoDoors:
        cabinet.DoorWidth = Stored(pairDoorWidth, sizes.NotFinite);
        cabinet.FrontWidth = 0.0f;
        sizes.DrawerEndLength = 0.0f;
        doorOpening = Stored(doorOnlyOpening, sizes.NotFinite);
        break;
    case BaseType::DrawerOverDoor:
        cabinet.DoorWidth = Stored(faceWidth, sizes.NotFinite);
        cabinet.FrontWidth = cabinet.DoorWidth;
        sizes.DrawerEndLength = Stored(fullDrawerEnd, sizes.NotFinite);
        doorOpening = Stored(openingUnderDrawer, sizes.NotFinite);
        break;
    case BaseType::DrawerOverTwoDoors:
        cabinet.DoorWidth = Stored(pairDoorWidth, sizes.NotFinite);
        cabinet.FrontWidth = Stored(faceWidth, sizes.NotFinite);
        sizes.DrawerEndLength = Stored(fullDrawerEnd, sizes.NotFinite);
        doorOpening = Stored(openingUnderDrawer, sizes.NotFinite);
        break;
    case BaseType::TwoDrawersOverTwoDoors:
        cabinet.DoorWidth = Stored(pairDoorWidth, sizes.NotFinite);
        cabinet.FrontWidth = cabinet.DoorWidth;
        sizes.DrawerEndLength = Stored(halfDrawerEnd, sizes.NotFinite);
        doorOpening = Stored(openingUnderDrawer, sizes.NotFinite);
        break;
    }

    cabinet.DoorHeight = Stored(D(c.DoorOverlayTop) + D(doorOpening) + D(c.DoorOverlayBottom), sizes.NotFinite);

    // Drawer box, computed for every type (the lists show it only for the
    // drawer types without a sink).
    const float dadoAllowance = Stored(2 * D(c.DrawerDadoDepth), sizes.NotFinite);
    if (c.DrawerBoxConstruction == 2) {
        // Inset bottom, held in dadoes of the sides and ends.
        const float sidesLessDadoes = Stored(2 * D(c.DrawerMaterialThickness) - D(dadoAllowance), sizes.NotFinite);
        sizes.DrawerBottomLength = Stored(D(sizes.DrawerSideLength) - D(sidesLessDadoes), sizes.NotFinite);
        // The end reaches a dovetail into each side; the bottom spans the
        // inside of the box and runs into the dadoes of the sides.
        sizes.DrawerBottomWidth = Stored(D(sizes.DrawerEndLength) - 2 * D(c.DovetailDepth) + D(dadoAllowance),
                                         sizes.NotFinite);
        sizes.DrawerSideHeight = Stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance), sizes.NotFinite);
    } else {
        // Overlay bottom, under the box.
        sizes.DrawerBottomLength = sizes.DrawerSideLength;
        sizes.DrawerBottomWidth = Stored(2 * D(c.DrawerMaterialThickness) + D(sizes.DrawerEndLength) -
                                         2 * D(c.DovetailDepth), sizes.NotFinite);
        sizes.DrawerSideHeight = Stored(D(c.DrawerOpeningHeight) - D(c.DrawerHeightClearance) -
                                        D(c.DrawerBottomThickness), sizes.NotFinite);
    }
    if (sink) sizes.DrawerSideHeight = 0.0f;

    if (IsYes(c.BaseShelves)) {
        sizes.ShelfCount = ShelfCountFor(doorOpening, c.ShelfSpacing);
        // The back thickness is subtracted whatever the back construction.
        sizes.ShelfDepth = Stored(D(c.CabinetDepth) - D(c.BackThickness) - D(c.ShelfFrontClearance), sizes.NotFinite);
        sizes.ShelfLength = Stored(D(sizes.InsideWidth) - D(c.ShelfClipClearance), sizes.NotFinite);
    }

    // Edging. Every value reduced here was set afresh above, so a second run
    // gives the same sizes.
    cabinet.DoorHeight = Stored(D(cabinet.DoorHeight) - 2 * D(c.DoorEdging), sizes.NotFinite);
    cabinet.DoorWidth = Stored(D(cabinet.DoorWidth) - 2 * D(c.DoorEdging), sizes.NotFinite);
    cabinet.FrontHeight = Stored(D(cabinet.FrontHeight) - 2 * D(c.FrontEdging), sizes.NotFinite);
    cabinet.FrontWidth = Stored(D(cabinet.FrontWidth) - 2 * D(c.FrontEdging), sizes.NotFinite);
    sizes.EndWidth = Stored(D(sizes.EndWidth) - D(c.BoxEdging), sizes.NotFinite);
    sizes.FloorWidth = Stored(D(sizes.FloorWidth) - D(c.BoxEdging), sizes.NotFinite);
    if (sink) sizes.TopSupportLength = Stored(D(sizes.TopSupportLength) - D(c.BoxEdging), sizes.NotFinite);
}

}  // namespace trevano
