#pragma once
// The builder of the chosen kind on the job's tables: box parts
// (MPARTSLIST, which sets the four counters), drawer boxes (DBCUTLIST) or
// doors and drawer fronts (DFCUTLIST, which counts the base and overhead
// cabinets afresh).

#include <string>
#include <vector>

#include "tallybook/process/JobTables.h"
#include "tallybook/process/ProcessJob.h"

namespace trevano::tallybook {

std::vector<std::string> BuildMasterList(ListKind kind, JobTables& tables);

// The rule that leaves out of the kind's list the cabinets that would make
// a quantity, size or square-foot total of it not finite
// (LeftOutOfBoxParts, LeftOutOfDrawerBoxes or LeftOutOfDoorsFronts), which
// PRODUCE CUTLIST hands ProcessJob. A value that is none of the three kinds
// ends the program: no screen can choose it.
LeftOutOfList<JobTables> LeftOutOfListRule(ListKind kind);

}  // namespace trevano::tallybook
