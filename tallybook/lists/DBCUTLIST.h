#pragma once
// The master cut list of drawer boxes: boxes, sides, ends and bottoms of the
// job with the square-foot totals of sides, ends and bottoms.

#include "tallybook/process/JobTables.h"
#include "tallybook/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::tallybook {

// The lines of the list, in order, for the master cut list screen. Reads
// CabStr and DrawerBoxes; the four counters are not used.
std::vector<std::string> DBCUTLIST(const JobTables& tables);

// Whether every quantity, size and square-foot sum of the list is finite:
// the check PRODUCE CUTLIST hands ProcessJob for this kind of list.
class DrawerBoxListCheck final : public JobListCheck {
public:
    bool operator()(const JobTables& tables) const override;
    std::unique_ptr<ListKeeper> Keeper(const JobTables& tables) const override;
};
extern const DrawerBoxListCheck DrawerBoxListIsFinite;

}  // namespace trevano::tallybook
