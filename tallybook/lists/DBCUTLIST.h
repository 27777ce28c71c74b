#pragma once
// The master cut list of drawer boxes: boxes, sides, ends and bottoms of the
// job with the square-foot totals of sides, ends and bottoms.

#include "tallybook/process/JobTables.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trevano::tallybook {

// The lines of the list, in order, for the master cut list screen. Reads
// CabStr and DrawerBoxes; the four counters are not used.
std::vector<std::string> DBCUTLIST(const JobTables& tables);

// Whether every quantity, size and square-foot sum of the list built from
// the tables is finite.
bool DrawerBoxListIsFinite(const JobTables& tables);
// The rows that would make the list not finite, left out by the rule of
// common/KeepListFinite.h: what PRODUCE CUTLIST hands ProcessJob for this
// kind of list.
std::vector<std::size_t> LeftOutOfDrawerBoxes(const JobTables& tables, const std::vector<std::size_t>& rows);

}  // namespace trevano::tallybook
