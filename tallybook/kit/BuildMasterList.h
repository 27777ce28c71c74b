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

// The check of the kind's list (whether it shows only finite quantities,
// sizes and square feet) that PRODUCE CUTLIST hands ProcessJob, which
// leaves out the cabinets that would break it. A value that is none of the
// three kinds ends the program: no screen can choose it.
LeftOutOfList<JobTables> MasterListCheck(ListKind kind);

}  // namespace trevano::tallybook
