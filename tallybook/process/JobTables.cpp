#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

JobTables MakeJobTables(std::size_t rows) {
    JobTables tables;
    tables.CabStr.resize(rows);
    tables.BoxParts.resize(rows, BoxPartsRow{});
    tables.DrawerBoxes.resize(rows, DrawerBoxesRow{});
    tables.DoorsFronts.resize(rows, DoorsFrontsRow{});
    return tables;
}

}  // namespace trevano::tallybook
