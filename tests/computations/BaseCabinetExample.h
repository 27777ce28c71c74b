#pragma once
// The reference base cabinet of the tests: a "B2D1D" with an inset back,
// 30 long, 34 1/2 high, 24 deep, drawer box with an inset bottom, shelves
// every 12, 1/16 edging, no sink, units "F".

#include "common/CabinetRecord.h"

namespace trevano::testing {

inline CabinetRecord ExampleBaseCabinet() {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, "B2D1D");
    SetText(c.CabinetID, "SINK LEFT");
    SetText(c.Units, "F");
    c.CabinetLength = 30;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.KickHeight = 4;
    c.NailerHeight = 4;
    c.EndThickness = 0.75f;
    c.FloorThickness = 0.75f;
    c.NailerThickness = 0.75f;
    c.PartitionThickness = 0.25f;
    c.BackThickness = 0.25f;
    c.BackConstruction = 2;
    c.EndDado = 0.375f;
    c.FloorDado = 0.375f;
    c.NailerDado = 0.375f;
    c.TopRailHeight = 0.75f;
    c.RailHeight = 1.5f;
    c.DrawerOpeningHeight = 5;
    c.DoorOverlayEnds = 0.625f;
    c.DoorOverlayTop = 0.5f;
    c.DoorOverlayBottom = 0.5f;
    c.FrontOverlayTop = 0.5f;
    c.FrontOverlayBottom = 0.5f;
    c.DoubleDoorSpacing = 0.125f;
    c.DrawerSideClearance = 1.0625f;
    c.DrawerHeightClearance = 0.5f;
    c.DrawerBoxDepth = 21;
    c.DovetailDepth = 0.375f;
    c.DrawerBoxConstruction = 2;
    c.DrawerMaterialThickness = 0.5f;
    c.DrawerBottomThickness = 0.375f;
    c.DrawerDadoDepth = 0.375f;
    SetText(c.BaseShelves, "Y");
    c.ShelfSpacing = 12;
    c.ShelfFrontClearance = 0.25f;
    c.ShelfClipClearance = 0.25f;
    c.DoorEdging = 0.0625f;
    c.FrontEdging = 0.0625f;
    c.BoxEdging = 0.0625f;
    SetText(c.SinkBox, "N");
    // Read only by the cut lists.
    SetText(c.FullTop, "N");
    c.KickExtension = 0;
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.5f;
    c.TopSupportWidth = 4;
    return c;
}

}  // namespace trevano::testing
