#pragma once
// PROCESS: the job list, the panel-door standards and the job screen's
// options into the job tables, every listed file read and every frame-and-
// panel part computed.
//
// The job screen calls, in this order:
//   1. JobListIsEmpty(entries) (common/JobFiles.h): show kEmptyJobMessage
//      with kEmptyJobTitle and stop;
//   2. ReadPanelDoorStandardsFile(programFolder / kPanelDoorStandardsFileName);
//      when it is Unreadable, show kStandardsUnreadableMessage (title
//      "DATA ERROR") and stop;
//   3. ProcessJob(entries, standards, options);
//   4. when leftOut is not empty, UnreadableFilesMessage(leftOut)
//      (common/JobFiles.h) with kUnreadableFilesTitle, before the list
//      appears; then the per-cabinet list.

#include "common/JobFiles.h"

#include "JobStyles.h"
#include "JobTables.h"
#include "PanelDoorStandards.h"

#include <string>
#include <string_view>
#include <vector>

namespace trevano::stilecraft {

inline constexpr std::string_view kStandardsUnreadableMessage =
    "THE PANEL DOOR STANDARDS FILE PDSTDS.DAT COULD NOT BE READ.";

struct ProcessedJob {
    PanelDoorStandards standards;  // the working values of this run
    StyleFlags styles;
    JobTables tables;               // one row per entry, in list order
    std::vector<std::string> leftOut;  // the entries (trimmed) not read, in list order
};

// Each entry is a full path, opened as listed; its ending (".CBE" or
// ".CDD") is tested without regard to case. An entry with another ending,
// a file that cannot be read as its record, and a stack of drawers with no
// remaining drawer keep an empty row and are named in leftOut.
ProcessedJob ProcessJob(const std::vector<std::string>& entries, const PanelDoorStandards& standards,
                        const JobOptions& options);

// The parts loop of ProcessJob: the frame-and-panel parts of every row read,
// with the job's standards and styles.
void ComputeJobParts(ProcessedJob& job);

}  // namespace trevano::stilecraft
