#include "tallybook/process/ProcessJob.h"

#include "common/JobFiles.h"
#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"
#include "tallybook/process/INPUTTOARRAYS.h"

#include <algorithm>
#include <iterator>
#include <numeric>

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

namespace {

// The single-precision fields of a saved cabinet that the job reads: every
// one but those no computation reads and the door and front sizes, which
// every computation stores afresh.
const std::vector<CabinetSingleField>& FieldsUsed() {
    static const std::vector<CabinetSingleField> fields = [] {
        constexpr CabinetSingleField kNotRead[] = {
            &CabinetRecord::KickDepth,         &CabinetRecord::FrontVerticalSpacing, &CabinetRecord::ReservedSingle,
            &CabinetRecord::DoorHeight,        &CabinetRecord::DoorWidth,            &CabinetRecord::FrontHeight,
            &CabinetRecord::MiddleFrontHeight, &CabinetRecord::BottomFrontHeight,    &CabinetRecord::FrontWidth};
        std::vector<CabinetSingleField> used;
        for (CabinetSingleField field : kCabinetSingleFields)
            if (std::find(std::begin(kNotRead), std::end(kNotRead), field) == std::end(kNotRead))
                used.push_back(field);
        return used;
    }();
    return fields;
}

// Keeps the list finite (common/KeepListFinite.h): the rows that would
// break it are left out (kept false for their entries) and the tables hold
// the others.
void KeepListFinite(JobTables& tables, const std::vector<std::size_t>& rowEntry, std::vector<bool>& kept,
                    LeftOutOfList<JobTables> leftOutOfList) {
    std::vector<std::size_t> rows(tables.rowCount());
    std::iota(rows.begin(), rows.end(), std::size_t{0});
    const std::vector<std::size_t> leftOut = leftOutOfList(tables, rows);
    if (leftOut.empty()) return;
    const JobTables all = std::move(tables);
    tables = MakeJobTables(0);
    auto next = leftOut.begin();
    for (std::size_t row = 0; row < all.rowCount(); ++row) {
        if (next != leftOut.end() && *next == row) {
            kept[rowEntry[row]] = false;
            ++next;
        } else {
            CopyRow(all, row, tables);
        }
    }
}

}  // namespace

ProcessedJob ProcessJob(const std::vector<std::string>& entries, ListKind kind, LeftOutOfList<JobTables> leftOutOfList) {
    ProcessedJob job;
    // Every file is read first, then every cabinet computed and spread: the
    // same rows in the same order, and the reading runs without the
    // computing in between (a job of a thousand files reads markedly faster).
    std::vector<CabinetRecord> cabinets;
    std::vector<std::size_t> cabinetEntry;
    cabinets.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (std::optional<CabinetRecord> cabinet = ReadJobCabinet(entries[i], FieldsUsed())) {
            cabinets.push_back(*cabinet);
            cabinetEntry.push_back(i);
        }
    }
    std::vector<bool> kept(entries.size(), false);
    std::vector<std::size_t> rowEntry;
    job.tables = MakeJobTables(0);
    job.tables.CabStr.reserve(cabinets.size());
    job.tables.BoxParts.reserve(cabinets.size());
    job.tables.DrawerBoxes.reserve(cabinets.size());
    job.tables.DoorsFronts.reserve(cabinets.size());
    for (std::size_t c = 0; c < cabinets.size(); ++c) {
        PartSizes sizes;
        ComputeCabinet(cabinets[c], sizes);
        const bool finite = INPUTTOARRAYS(job.tables, AddJobRow(job.tables), cabinets[c], sizes, kind);
        // A cabinet whose sizes went beyond a single's range is left out,
        // not listed with those sizes as 0.
        if (!finite || sizes.NotFinite) {
            RemoveLastRow(job.tables);
            continue;
        }
        kept[cabinetEntry[c]] = true;
        rowEntry.push_back(cabinetEntry[c]);
    }
    KeepListFinite(job.tables, rowEntry, kept, leftOutOfList);
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!kept[i]) job.leftOut.push_back(JobEntryPath(entries[i]));
    return job;
}

}  // namespace trevano::tallybook
