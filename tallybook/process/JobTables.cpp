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
    return tables.CabStr.size() - 1;
}

}  // namespace trevano::tallybook
