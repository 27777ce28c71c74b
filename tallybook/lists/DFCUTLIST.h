#pragma once
// The master cut list of doors and drawer fronts: base doors, drawer fronts
// and overhead doors of the job, with their square-foot totals.

#include "tallybook/process/JobTables.h"
#include "tallybook/process/SizeRows.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trevano::tallybook {

struct DoorLists {
    SizeRows<2> BaseDoors;     // quantity; width, height
    SizeRows<2> DrawerFronts;  // quantity; height, width
    SizeRows<2> OverheadDoors; // quantity; width, height
};

// Takes one cabinet row into the lists: the first seeds each list with a
// row of its own (its quantity may be 0) and its further front groups
// without comparing; every later row is merged.
void TakeDoorsFronts(DoorLists& lists, const DoorsFrontsRow& row);

// Every cabinet row taken in list order. Also counts the base and overhead
// rows afresh into tables.BaseCount and tables.OverheadCount (by
// DoorsFronts.OrientationMark).
DoorLists CollectDoorsFronts(JobTables& tables);

// The lines of the list, in order, for the master cut list screen; sets the
// two counts as CollectDoorsFronts does.
std::vector<std::string> DFCUTLIST(JobTables& tables);

// Whether every quantity, size and square-foot sum of the list built from
// the tables is finite.
bool DoorsFrontsListIsFinite(const JobTables& tables);
// The rows that would make the list not finite, left out by the rule of
// common/KeepListFinite.h: what PRODUCE CUTLIST hands ProcessJob for this
// kind of list.
std::vector<std::size_t> LeftOutOfDoorsFronts(const JobTables& tables, const std::vector<std::size_t>& rows);

}  // namespace trevano::tallybook
