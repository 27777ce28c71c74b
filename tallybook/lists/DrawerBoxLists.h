#pragma once
// The drawer boxes of a job gathered by size: boxes, sides, ends and bottoms
// of every base cabinet's drawer groups (top, middle, bottom).

#include "tallybook/process/JobTables.h"
#include "tallybook/process/SizeRows.h"

namespace trevano::tallybook {

struct DrawerBoxLists {
    SizeRows<3> DrawerBoxRows;     // quantity; box height, box width, box depth
    SizeRows<2> DrawerSideRows;    // quantity 2 x boxes; side height, side length
    SizeRows<2> DrawerEndRows;     // quantity 2 x boxes; end height, end length
    SizeRows<2> DrawerBottomRows;  // quantity all boxes of a cabinet; bottom width, bottom length
};

// Takes one cabinet into the lists: the first base cabinet seeds them with
// its own groups (the top group always, the middle and bottom groups when
// they have boxes, joined to a group of the same side height); every later
// base cabinet is merged, ten entries each, groups of 0 boxes included.
// Other orientations pass.
void TakeDrawerBoxes(DrawerBoxLists& lists, const CabStrRow& cabinet, const DrawerBoxesRow& boxes);

// Every cabinet of the tables taken in list order.
DrawerBoxLists CollectDrawerBoxes(const JobTables& tables);

}  // namespace trevano::tallybook
