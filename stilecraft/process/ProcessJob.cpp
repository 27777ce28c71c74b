#include "ProcessJob.h"

#include "AddedDoorRecord.h"
#include "ComputeCabinetParts.h"
#include "JobRows.h"
#include "common/JobFiles.h"

namespace trevano::stilecraft {
namespace {

// Reads one entry into row i; false when it cannot be read.
bool ReadEntry(const std::string& entry, JobTables& tables, std::size_t i) {
    if (HasEnding(TrimmedJobEntry(entry), kAddedDoorFileEnding)) {
        AddedDoorRecordBytes bytes{};
        if (!ReadWholeRecord(entry, bytes)) return false;
        FillAddedDoorRow(DecodeAddedDoorRecord(bytes), tables.CabInfo[i], tables.CabSizes[i]);
        return true;
    }
    const std::optional<CabinetRecord> record = ReadJobCabinet(entry);
    if (!record) return false;
    FillCabinetRow(*record, tables.CabInfo[i], tables.CabSizes[i]);
    return true;
}

}  // namespace

ProcessedJob ProcessJob(const std::vector<std::string>& entries, const PanelDoorStandards& standards,
                        const JobOptions& options) {
    ProcessedJob job;
    job.standards = standards;
    job.styles = ChooseStyles(standards, options);
    job.tables = JobTables(entries.size());
    JobTables& t = job.tables;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        t.Read[i] = ReadEntry(entries[i], t, i);
        if (!t.Read[i]) job.leftOut.push_back(JobEntryPath(entries[i]));
    }
    ComputeJobParts(job);
    return job;
}

void ComputeJobParts(ProcessedJob& job) {
    JobTables& t = job.tables;
    for (std::size_t i = 0; i < t.Rows(); ++i)
        if (t.Read[i])
            ComputeCabinetParts(t.CabInfo[i], t.CabSizes[i], job.standards, job.styles, t.DoorParts[i], t.FrontParts[i]);
}

}  // namespace trevano::stilecraft
