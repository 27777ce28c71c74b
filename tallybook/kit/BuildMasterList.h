#pragma once
// The builder of the chosen kind on the job's tables: box parts
// (MPARTSLIST, which sets the four counters), drawer boxes (DBCUTLIST) or
// doors and drawer fronts (DFCUTLIST, which counts the base and overhead
// cabinets afresh).

#include <string>
#include <vector>

#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

std::vector<std::string> BuildMasterList(ListKind kind, JobTables& tables);

// Whether the list of the kind, built from the tables, shows only finite
// quantities, sizes and square feet: the check PRODUCE CUTLIST hands
// ProcessJob, which leaves out the cabinets that would break it.
bool MasterListIsFinite(ListKind kind, const JobTables& tables);

}  // namespace trevano::tallybook
