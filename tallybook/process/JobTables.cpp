/*
 * Adds, copies and removes rows of the job tables, each function touching all four tables together
 * so that they keep one common row count.
 */
#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

JobTables MakeJobTables(std::size_t rows) {
    JobTables tables;
    for (std::size_t r = 0; r < rows; ++r) AddJobRow(tables);
    return tables;
}

std::size_t AddJobRow(JobTables& tables) {
    tables.CabStr.emplace_back();
    tables.BoxParts.push_back(BoxPartsRow{});
    tables.DrawerBoxes.push_back(DrawerBoxesRow{});
    tables.DoorsFronts.push_back(DoorsFrontsRow{});
    // The index is read from CabStr alone, which holds for every table because each just grew by
    // one row.
    return tables.CabStr.size() - 1;
}

void CopyRow(const JobTables& from, std::size_t row, JobTables& to) {
    const std::size_t r = AddJobRow(to);
    to.CabStr[r] = from.CabStr[row];
    to.BoxParts[r] = from.BoxParts[row];
    to.DrawerBoxes[r] = from.DrawerBoxes[row];
    to.DoorsFronts[r] = from.DoorsFronts[row];
}

// The tables must hold at least one row.
void RemoveLastRow(JobTables& t) {
    t.CabStr.pop_back();
    t.BoxParts.pop_back();
    t.DrawerBoxes.pop_back();
    t.DoorsFronts.pop_back();
}

}  // namespace trevano::tallybook
