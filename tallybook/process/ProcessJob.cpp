#include "tallybook/process/ProcessJob.h"

#include "common/JobFiles.h"
#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"
#include "tallybook/process/INPUTTOARRAYS.h"

namespace trevano::tallybook {

std::optional<std::string_view> ProcessRefusal(const std::vector<std::string>& entries,
                                               std::optional<ListKind> kind) {
    if (JobListIsEmpty(entries)) return kEmptyJobMessage;
    if (!kind) return kNoListKindMessage;
    return std::nullopt;
}

void ComputeCabinet(CabinetRecord& cabinet, PartSizes& sizes) {
    // A fresh work area for every cabinet: nothing of the one before (the
    // sink rail included) can reach this one's row.
    sizes = PartSizes{};
    if (cabinet.Orientation[0] != 'B') OHComputations(cabinet, sizes);
    else if (Trimmed(cabinet.CabinetType) == "SD") SDComputations(cabinet, sizes);
    else BaseComputations(cabinet, sizes);
}

ProcessedJob ProcessJob(const std::vector<std::string>& entries, ListKind kind) {
    ProcessedJob job;
    job.tables = MakeJobTables(0);
    job.tables.CabStr.reserve(entries.size());
    job.tables.BoxParts.reserve(entries.size());
    job.tables.DrawerBoxes.reserve(entries.size());
    job.tables.DoorsFronts.reserve(entries.size());
    for (const std::string& entry : entries) {
        std::optional<CabinetRecord> cabinet = ReadJobCabinet(entry);
        if (!cabinet) {
            job.leftOut.push_back(JobEntryPath(entry));
            continue;
        }
        PartSizes sizes;
        ComputeCabinet(*cabinet, sizes);
        INPUTTOARRAYS(job.tables, AddJobRow(job.tables), *cabinet, sizes, kind);
    }
    return job;
}

}  // namespace trevano::tallybook
