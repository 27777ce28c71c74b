#pragma once
// The master cut list of cabinet box parts: the base and overhead box parts
// of the job merged by size, with their square-foot totals.

#include "tallybook/process/JobTables.h"

#include <cstddef>
#include <string>
#include <vector>

namespace trevano::tallybook {

// The lines of the list, in order, for the master cut list screen. Reads
// CabStr and BoxParts; sets BaseFlag, BaseCount, OverheadFlag and
// OverheadCount, which the print then reads for its section headings.
std::vector<std::string> MPARTSLIST(JobTables& tables);

// Whether every quantity, size and square-foot sum of the list built from
// the tables is finite.
bool BoxPartsListIsFinite(const JobTables& tables);
// The rows that would make the list not finite, left out by the rule of
// common/KeepListFinite.h: what PRODUCE CUTLIST hands ProcessJob for this
// kind of list.
std::vector<std::size_t> LeftOutOfBoxParts(const JobTables& tables, const std::vector<std::size_t>& rows);

}  // namespace trevano::tallybook
