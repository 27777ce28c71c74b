#pragma once
// IPARTSLIST: the per-cabinet door and drawer-front parts list. For every
// cabinet read, in job order: a heading with its id, a size line for its
// doors and for each front group it has, the part lines of each panel
// group, and two blank lines. Sizes print as inch fractions whatever the
// units of the standards.

#include "stilecraft/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::stilecraft {

// The lines of the list, first to last; rows left out of the job (files
// that could not be read) are not listed.
std::vector<std::string> IPARTSLIST(const ProcessedJob& job);

}  // namespace trevano::stilecraft
