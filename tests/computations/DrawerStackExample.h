#pragma once
// The reference stack of drawers of the tests: 24 long, 34 1/2 high, 24
// deep on a 4 kick, inset back, a 5 top opening over three drawers of equal
// front height, drawer bottoms in dadoes, 1/4 front edging; units "F".

#include "common/CabinetRecord.h"

namespace trevano::testing {

inline CabinetRecord ExampleDrawerStack() {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, "SD");
    SetText(c.CabinetID, "DRAWERS 1");
    SetText(c.Units, "F");
    c.CabinetLength = 24;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.KickHeight = 4;
    c.EndThickness = 0.75f;
    c.FloorThickness = 0.75f;
    c.NailerHeight = 4;
    c.BackThickness = 0.25f;
    c.BackConstruction = 2;
    c.EndDado = 0.375f;
    c.FloorDado = 0.375f;
    c.NailerDado = 0.375f;
    c.TopRailHeight = 0.75f;
    c.RailHeight = 1.5f;
    c.DrawerOpeningHeight = 5;
    c.BottomOpeningHeight = 0;
    c.RemainingDrawers = 3;
    c.DrawerSideClearance = 1.0625f;
    c.DrawerHeightClearance = 0.5f;
    c.DrawerBoxDepth = 21;
    c.DovetailDepth = 0.375f;
    c.DrawerMaterialThickness = 0.5f;
    c.DrawerBottomThickness = 0.375f;
    c.DrawerBoxConstruction = 2;
    c.DrawerDadoDepth = 0.375f;
    c.DoorOverlayEnds = 0.625f;
    c.DoorOverlayBottom = 0.5f;
    c.FrontOverlayTop = 0.5f;
    c.FrontOverlayBottom = 0.5f;
    c.DoubleDoorSpacing = 0.125f;
    c.FrontEdging = 0.25f;
    c.BoxEdging = 0.0625f;
    // Read only by the cut lists.
    SetText(c.FullTop, "N");
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.5f;
    c.TopSupportWidth = 4;
    return c;
}

}  // namespace trevano::testing
