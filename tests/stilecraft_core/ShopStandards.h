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

}  // namespace trevano::stilecraft::testing
