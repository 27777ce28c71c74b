#pragma once
// The panel-door standards of the worked examples: stiles and rails 2 1/4,
// centre stiles and rails 3, cutter depth 3/8, panel clearance 1/8, no
// centre stile up to 18 wide, no centre rail up to 30 high, doors and
// fronts alike.

#include "stilecraft/process/PanelDoorStandards.h"

namespace trevano::stilecraft::testing {

inline PanelDoorStandards ShopStandards(char doors = 'R', char fronts = 'R') {
    PanelDoorStandards s;
    s.DoorStileW = s.DoorTopRailW = s.DoorBotRailW = 2.25f;
    s.FrontStileW = s.FrontTopRailW = s.FrontBotRailW = 2.25f;
    s.DoorCtrStileW = s.DoorCtrRailW = s.FrontCtrStileW = s.FrontCtrRailW = 3;
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorMaxWidth = s.FrontMaxWidth = 18;
    s.DoorMaxHeight = s.FrontMaxHeight = 30;
    s.DoorConstruction = doors;
    s.FrontConstruction = fronts;
    return s;
}

// Standards whose every width differs, and whose doors differ from their
// fronts, so that a part computed from the wrong width or the wrong kind's
// standards shows. Doors: stiles 2, top rail 2 1/2, bottom rail 3 1/4,
// centre stiles 2 3/4, centre rails 3 1/2, no centre stile up to 18 wide or
// centre rail up to 30 high. Fronts: stiles 1 1/2, top rail 1 3/4, bottom
// rail 2 1/8, centre stiles 2 1/4, centre rails 2 3/8, maxima 11 and 10.
// Cutter depth 3/8, panel clearance 1/8.
inline PanelDoorStandards DistinctStandards(char doors = 'R', char fronts = 'S') {
    PanelDoorStandards s;
    s.DoorStileW = 2;
    s.DoorTopRailW = 2.5f;
    s.DoorBotRailW = 3.25f;
    s.DoorCtrStileW = 2.75f;
    s.DoorCtrRailW = 3.5f;
    s.DoorMaxWidth = 18;
    s.DoorMaxHeight = 30;
    s.FrontStileW = 1.5f;
    s.FrontTopRailW = 1.75f;
    s.FrontBotRailW = 2.125f;
    s.FrontCtrStileW = 2.25f;
    s.FrontCtrRailW = 2.375f;
    s.FrontMaxWidth = 11;
    s.FrontMaxHeight = 10;
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorConstruction = doors;
    s.FrontConstruction = fronts;
    return s;
}

}  // namespace trevano::stilecraft::testing
