#pragma once
// The reference overhead cabinet of the tests: an "OH2D" 30 long, 30 high,
// 12 deep, with an overlay back, 1/2 door overlays, 1/16 edging and
// shelves every 10 above a 12 opening; units "F".

#include "common/CabinetRecord.h"

namespace trevano::testing {

inline CabinetRecord ExampleOverheadCabinet() {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "O");
    SetText(c.CabinetType, "OH2D");
    SetText(c.CabinetID, "OVER SINK");
    SetText(c.Units, "F");
    c.CabinetLength = 30;
    c.OHCabinetHeight = 30;
    c.OHCabinetDepth = 12;
    c.OHEndThickness = 0.75f;
    c.OHTopThickness = 0.75f;
    c.OHBottomThickness = 0.75f;
    c.OHBackThickness = 0.25f;
    c.OHBackConstruction = 1;
    c.OHEndDado = 0.375f;
    c.OHUpperNailerHeight = 2;
    c.OHLowerNailerHeight = 3;
    c.OHUpperNailerDado = 0.375f;
    c.OHLowerNailerDado = 0.375f;
    c.MicrowaveOpening = 15;
    c.OHDoorOverlayTop = 0.5f;
    c.OHDoorOverlayBottom = 0.5f;
    c.OHDoorOverlayEnds = 0.5f;
    c.OHDoubleDoorSpacing = 0.125f;
    c.OHDoorCount = 2;
    c.DoorEdging = 0.0625f;
    c.BoxEdging = 0.0625f;
    SetText(c.OHShelves, "Y");
    c.ShelfMaxOpening = 12;
    c.ShelfSpacing = 10;
    c.OHShelfFrontClearance = 0.25f;
    c.ShelfClipClearance = 0.125f;
    // Base and stack-of-drawers values the overhead computation never reads.
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.EndThickness = 0.5f;
    c.BackThickness = 0.5f;
    c.DoorOverlayEnds = 0.625f;
    c.DoubleDoorSpacing = 0.25f;
    c.FrontEdging = 0.25f;
    SetText(c.BaseShelves, "Y");
    return c;
}

}  // namespace trevano::testing
