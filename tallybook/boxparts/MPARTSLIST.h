#pragma once
// The master cut list of cabinet box parts: the base and overhead box parts
// of the job merged by size, with their square-foot totals.

#include "tallybook/process/JobTables.h"
#include "tallybook/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::tallybook {

// The lines of the list, in order, for the master cut list screen. Reads
// CabStr and BoxParts; sets BaseFlag, BaseCount, OverheadFlag and
// OverheadCount, which the print then reads for its section headings.
std::vector<std::string> MPARTSLIST(JobTables& tables);

// Whether every quantity, size and square-foot sum of the list is finite:
// the check PRODUCE CUTLIST hands ProcessJob for this kind of list.
class BoxPartsListCheck final : public JobListCheck {
public:
    bool operator()(const JobTables& tables) const override;
    std::unique_ptr<ListKeeper> Keeper(const JobTables& tables) const override;
};
extern const BoxPartsListCheck BoxPartsListIsFinite;

}  // namespace trevano::tallybook
