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
    else if (TrimmedView(cabinet.CabinetType) == "SD") SDComputations(cabinet, sizes);
    else BaseComputations(cabinet, sizes);
}

ProcessedJob ProcessJob(const std::vector<std::string>& entries, ListKind kind) {
    ProcessedJob job;
    // Every file is read first, then every cabinet computed and spread: the
    // same rows in the same order, and the reading runs without the
    // computing in between (a job of a thousand files reads markedly faster).
    std::vector<CabinetRecord> cabinets;
    cabinets.reserve(entries.size());
    for (const std::string& entry : entries) {
        if (std::optional<CabinetRecord> cabinet = ReadJobCabinet(entry)) cabinets.push_back(*cabinet);
        else job.leftOut.push_back(JobEntryPath(entry));
    }
    job.tables = MakeJobTables(0);
    job.tables.CabStr.reserve(cabinets.size());
    job.tables.BoxParts.reserve(cabinets.size());
    job.tables.DrawerBoxes.reserve(cabinets.size());
    job.tables.DoorsFronts.reserve(cabinets.size());
    for (CabinetRecord& cabinet : cabinets) {
        PartSizes sizes;
        ComputeCabinet(cabinet, sizes);
        INPUTTOARRAYS(job.tables, AddJobRow(job.tables), cabinet, sizes, kind);
    }
    return job;
}

}  // namespace trevano::tallybook
