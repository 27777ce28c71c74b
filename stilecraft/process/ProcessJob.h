#pragma once
// PROCESS: the job list, the panel-door standards and the job screen's
// options into the job tables, every listed file read and every frame-and-
// panel part computed.
//
// The job screen calls, in this order:
//   1. JobListIsEmpty(entries) (common/JobFiles.h): show kEmptyJobMessage
//      with kEmptyJobTitle and stop;
//   2. ReadPanelDoorStandardsFile(programFolder / kPanelDoorStandardsFileName);
//      when it is Unreadable (a damaged file too), show
//      kStandardsUnreadableMessage titled kStandardsUnreadableTitle and stop;
//   3. ProcessJob(entries, standards, options, LeftOutOfMasterPartsList);
//   4. when leftOut is not empty, UnreadableFilesMessage(leftOut)
//      (common/JobFiles.h) with kUnreadableFilesTitle, before the list
//      appears; then the per-cabinet list.

#include "common/JobFiles.h"
#include "common/KeepListFinite.h"

#include "JobStyles.h"
#include "JobTables.h"
#include "PanelDoorStandards.h"

#include <string>
#include <string_view>
#include <vector>

namespace trevano::stilecraft {

inline constexpr std::string_view kStandardsUnreadableMessage =
    "THE PANEL DOOR STANDARDS FILE PDSTDS.DAT COULD NOT BE READ.";
inline constexpr std::string_view kStandardsUnreadableTitle = "DATA ERROR";

// The single-precision fields of a saved cabinet that PROCESS uses: the
// opening heights of a stack of drawers and the door and front sizes.
inline constexpr CabinetSingleField kCabinetFieldsUsed[] = {
    &CabinetRecord::DrawerOpeningHeight, &CabinetRecord::BottomOpeningHeight, &CabinetRecord::DoorHeight,
    &CabinetRecord::DoorWidth,           &CabinetRecord::FrontHeight,         &CabinetRecord::MiddleFrontHeight,
    &CabinetRecord::BottomFrontHeight,   &CabinetRecord::FrontWidth};

struct ProcessedJob {
    PanelDoorStandards standards;  // the working values of this run
    StyleFlags styles;
    JobTables tables;               // one row per entry, in list order
    std::vector<std::string> leftOut;  // the entries (trimmed) not read, in list order
};

// Each entry is a full path, opened as listed; its ending (".CBE" or
// ".CDD") is tested without regard to case. An entry with another ending,
// a file that cannot be read as its record, a damaged one (a used size that
// is no finite number), a stack of drawers with no remaining drawer, and a
// cabinet whose parts would not be finite keep an empty row and are named in
// leftOut, in list order. With the rule of the master parts list
// (partslists' LeftOutOfMasterPartsList), a cabinet that would make a value
// of the job's lists not finite (a sum over the cabinets kept before it) is
// left out and named too, by the rule of common/KeepListFinite.h; with
// KeepEveryCabinet every list is taken as finite.
ProcessedJob ProcessJob(const std::vector<std::string>& entries, const PanelDoorStandards& standards,
                        const JobOptions& options, LeftOutOfList<ProcessedJob> leftOutOfList);

// The parts loop of ProcessJob: the frame-and-panel parts of every row read,
// with the job's standards and styles; a row whose parts are not finite is
// left out (Read false, the row emptied).
void ComputeJobParts(ProcessedJob& job);

}  // namespace trevano::stilecraft
