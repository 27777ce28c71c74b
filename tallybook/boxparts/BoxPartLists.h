#pragma once
// The job's box parts gathered by kind and size: the first base and the
// first overhead cabinet seed row 0 of the lists of their orientation, every
// later cabinet of an orientation is merged.

#include "tallybook/boxparts/BoxPartKinds.h"
#include "tallybook/boxparts/DecimalTextRows.h"
#include "tallybook/process/JobTables.h"

#include <array>

namespace trevano::tallybook {

struct BoxPartLists {
    // One list per kind of kBoxPartKinds; the base Shelves kind uses
    // baseShelves instead of its entry here.
    std::array<SizeRows<2>, kBoxPartKindCount> lists;
    DecimalTextRows baseShelves;
};

// Also zeroes and sets tables.BaseFlag, BaseCount, OverheadFlag and
// OverheadCount: a flag is 1 once its orientation has seeded its lists, a
// count the number of cabinets of that orientation taken in. Orientations
// are "B" (stacks of drawers included) and "O", trimmed; any other row is
// taken into no list.
BoxPartLists CollectBoxParts(JobTables& tables);

}  // namespace trevano::tallybook
