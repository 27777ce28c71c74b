#pragma once
// PRODUCE CUTLIST: the listed cabinet files read, recomputed with the same
// computations as Boxdesk and spread into the job tables.
//
// The job screen calls, in this order:
//   1. ProcessRefusal(entries, kind): when it names a message, show it with
//      kEmptyJobTitle ("DATA ERROR"), put the focus on the list and stop;
//   2. stamp the date and the job name on the master cut list screen;
//   3. ProcessJob(entries, kind);
//   4. the builder of the kind on job.tables: MPARTSLIST (box parts),
//      DBCUTLIST (drawer boxes) or DFCUTLIST (doors and fronts);
//   5. when job.leftOut is not empty, UnreadableFilesMessage(job.leftOut)
//      (common/JobFiles.h) titled kUnreadableFilesTitle, before the list
//      appears; then the list.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"
#include "tallybook/process/JobTables.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trevano::tallybook {

inline constexpr std::string_view kNoListKindMessage = "YOU MUST SELECT A CUTLIST TYPE.";

// The refusal of PRODUCE CUTLIST, the empty list first: kEmptyJobMessage
// (common/JobFiles.h) when the list is empty, kNoListKindMessage when no
// kind is chosen; none when the job can be processed. Both are titled
// kEmptyJobTitle.
std::optional<std::string_view> ProcessRefusal(const std::vector<std::string>& entries,
                                               std::optional<ListKind> kind);

struct ProcessedJob {
    JobTables tables;                  // one row per cabinet read, in list order; counters 0
    std::vector<std::string> leftOut;  // the entries (trimmed) not read, in list order
};

// Every entry is a full path, opened as listed (trimmed of blanks, case
// kept); only its ending ".CBE" is tested without regard to case, and no
// file is ever created. An entry with another ending, a file that does not
// hold a whole cabinet record, and a stack of drawers with fewer than one
// remaining drawer are left out of the tables and named in leftOut. Each
// cabinet read is computed afresh (its orientation and type choose the
// computation) and spread into the tables the kind reads.
ProcessedJob ProcessJob(const std::vector<std::string>& entries, ListKind kind);

// The computation of one cabinet as the job runs it, on a cleared work
// area: OHComputations when the orientation is not "B" (a blank one too),
// SDComputations for "B" with the type "SD", BaseComputations otherwise.
void ComputeCabinet(CabinetRecord& cabinet, PartSizes& sizes);

}  // namespace trevano::tallybook
