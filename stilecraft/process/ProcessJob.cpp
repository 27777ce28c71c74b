/*
 * Builds a processed job from the job list. It copies the standards, chooses the styles, reads
 * each entry into its own row, computes every row's parts, and then lets the list rule drop
 * cabinets. Finally it names each row that is no longer read. Read[i] marks the rows that are
 * kept. Each stage that rejects a row calls LeaveOut, so a rejected row never holds values from an
 * earlier stage.
 */
#include "ProcessJob.h"

#include "AddedDoorRecord.h"
#include "ComputeCabinetParts.h"
#include "JobRows.h"
#include "common/JobFiles.h"

#include <algorithm>

namespace trevano::stilecraft {
namespace {

// Reads one entry into row i; false when it cannot be read or is damaged.
bool ReadEntry(const std::string& entry, JobTables& tables, std::size_t i) {
    // Only the added-door ending is tested here; any other entry goes to ReadJobCabinet.
    if (HasEnding(TrimmedJobEntry(entry), kAddedDoorFileEnding)) {
        AddedDoorRecordBytes bytes{};
        if (!ReadWholeRecord(entry, bytes)) return false;
        const AddedDoorRecord record = DecodeAddedDoorRecord(bytes);
        // Only these four sizes are checked for finiteness before the row is filled.
        if (!AllFinite({record.DoorHeight, record.DoorWidth, record.FrontHeight, record.FrontWidth})) return false;
        FillAddedDoorRow(record, tables.CabInfo[i], tables.CabSizes[i]);
        return true;
    }
    const std::optional<CabinetRecord> record = ReadJobCabinet(entry, kCabinetFieldsUsed);
    if (!record) return false;
    FillCabinetRow(*record, tables.CabInfo[i], tables.CabSizes[i]);
    return true;
}

// A row left out of the job: not read, and empty.
void LeaveOut(JobTables& t, std::size_t i) {
    // Every table of row i is reset, so later loops and lists see an empty row.
    t.Read[i] = false;
    t.CabInfo[i] = CabInfoRow{};
    t.CabSizes[i] = CabSizesRow{};
    t.DoorParts[i] = DoorPartsRow{};
    t.FrontParts[i] = FrontPartsRow{};
}

// Keeps the job's lists finite (common/KeepListFinite.h): the cabinets
// that would break them are left out.
void KeepListsFinite(ProcessedJob& job, LeftOutOfList<ProcessedJob> leftOutOfList) {
    JobTables& t = job.tables;
    // The indices of the rows still read, in ascending order; the callback returns the ones to
    // leave out.
    std::vector<std::size_t> read;
    for (std::size_t i = 0; i < t.Rows(); ++i)
        if (t.Read[i]) read.push_back(i);
    for (std::size_t i : leftOutOfList(job, read)) LeaveOut(t, i);
}

}  // namespace

ProcessedJob ProcessJob(const std::vector<std::string>& entries, const PanelDoorStandards& standards,
                        const JobOptions& options, LeftOutOfList<ProcessedJob> leftOutOfList) {
    ProcessedJob job;
    job.standards = standards;
    job.styles = ChooseStyles(standards, options);
    job.tables = JobTables(entries.size());
    JobTables& t = job.tables;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!ReadEntry(entries[i], t, i)) LeaveOut(t, i);
        else t.Read[i] = true;
    // This runs before KeepListsFinite, so the list rule is handed a job whose parts are already
    // computed.
    ComputeJobParts(job);
    KeepListsFinite(job, leftOutOfList);
    // leftOut is gathered last, so it names rows dropped at any of the three stages, still in list
    // order.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!t.Read[i]) job.leftOut.push_back(JobEntryPath(entries[i]));
    return job;
}

void ComputeJobParts(ProcessedJob& job) {
    JobTables& t = job.tables;
    for (std::size_t i = 0; i < t.Rows(); ++i) {
        if (!t.Read[i]) continue;
        if (!ComputeCabinetParts(t.CabInfo[i], t.CabSizes[i], job.standards, job.styles, t.DoorParts[i],
                                 t.FrontParts[i]))
            LeaveOut(t, i);
    }
}

}  // namespace trevano::stilecraft
