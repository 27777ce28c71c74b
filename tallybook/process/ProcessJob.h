#pragma once
// PRODUCE CUTLIST: the listed cabinet files read, recomputed with the same
// computations as Boxdesk and spread into the job tables.
//
// The job screen calls, in this order:
//   1. ProcessRefusal(entries, kind): when it names a message, show it with
//      kEmptyJobTitle ("DATA ERROR"), put the focus on the list and stop;
//   2. stamp the date and the job name on the master cut list screen;
//   3. ProcessJob(entries, kind, leftOutOfList), with the rule of the kind's
//      list (kit/BuildMasterList's LeftOutOfListRule);
//   4. the builder of the kind on job.tables: MPARTSLIST (box parts),
//      DBCUTLIST (drawer boxes) or DFCUTLIST (doors and fronts);
//   5. when job.leftOut is not empty, UnreadableFilesMessage(job.leftOut)
//      (common/JobFiles.h) titled kUnreadableFilesTitle, before the list
//      appears; then the list.

#include "common/CabinetRecord.h"
#include "common/KeepListFinite.h"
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
// hold a whole cabinet record, a damaged one (a field the computations or
// the tables read that is no finite number), a stack of drawers with fewer
// than one remaining drawer, and a cabinet whose computed sizes are not
// finite singles are left out of the tables and named in leftOut, in list
// order. Each cabinet read is computed afresh (its orientation and type
// choose the computation) and spread into the tables the kind reads. With
// the rule of the kind's list (each builder's own: LeftOutOfBoxParts,
// LeftOutOfDrawerBoxes, LeftOutOfDoorsFronts), a cabinet that would make a
// value of the list not finite (a square-foot sum over the cabinets kept
// before it) is left out and named too, by the rule of
// common/KeepListFinite.h; with KeepEveryCabinet every list is taken as
// finite.
ProcessedJob ProcessJob(const std::vector<std::string>& entries, ListKind kind, LeftOutOfList<JobTables> leftOutOfList);

// The computation of one cabinet as the job runs it, on a cleared work
// area: OHComputations when the orientation is not "B" (a blank one too),
// SDComputations for "B" with the type "SD", BaseComputations otherwise.
void ComputeCabinet(CabinetRecord& cabinet, PartSizes& sizes);

}  // namespace trevano::tallybook
