#pragma once
// The job tables: one row per processed cabinet, in the order of the list of
// files, spread by INPUTTOARRAYS and read by the three master list builders.
// Cells of the number tables are singles, indexed by the named columns below;
// a cell nobody writes stays 0.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace trevano::tallybook {

// The kind of master list chosen on the job screen (DOOROPT, AUTOOPT,
// Option1). Only the tables its builder reads are filled.
enum class ListKind { BoxParts, DrawerBoxes, DoorsFronts };

// The record's texts as stored (blank padding included); readers trim.
struct CabStrRow {
    std::string Orientation;  // 1 character
    std::string CabinetType;  // 5 characters
    std::string FullTop;      // 1 character
    std::string SinkBox;      // 1 character
};

// BoxParts columns. Base and stack-of-drawers rows use the names; an
// overhead row keeps its own sizes in columns 0 to 13 (the OH names).
namespace BoxPartsColumn {
enum : std::size_t {
    EndCount = 0,
    EndWidth = 1,
    EndLength = 2,
    FloorWidth = 3,
    InsideWidth = 4,
    KickHeight = 5,
    KickLength = 6,
    TopSupportLength = 7,
    TopSupportWidth = 8,
    TopSupportCount = 9,
    TopRailWidth = 10,
    RailWidth = 11,
    RailCount = 12,
    NailerHeight = 13,
    BackWidth = 14,
    BackHeight = 15,
    ShelfCount = 16,
    ShelfDepth = 17,
    ShelfLength = 18,
    PartitionHeight = 19,
    PartitionWidth = 20,
    TopCount = 21,
    TopRailCount = 22,
    // An overhead row.
    OHTopDepth = 3,
    OHInsideWidth = 4,
    OHBottomDepth = 5,
    OHUpperNailerHeight = 6,
    OHLowerNailerHeight = 7,
    OHBackWidth = 8,
    OHBackHeight = 9,
    OHShelfCount = 10,
    OHShelfDepth = 11,
    OHShelfLength = 12,
    OHFixedShelfDepth = 13,
};
}  // namespace BoxPartsColumn

namespace DrawerBoxesColumn {
enum : std::size_t {
    TopBoxCount = 0,
    TopBoxSideHeight = 1,
    MiddleBoxCount = 2,
    MiddleBoxSideHeight = 3,
    BottomBoxCount = 4,
    BottomBoxSideHeight = 5,
    DrawerEndLength = 6,
    DrawerSideLength = 7,
    DrawerBottomWidth = 8,
    DrawerBottomLength = 9,
    DrawerBoxWidth = 10,
};
}  // namespace DrawerBoxesColumn

namespace DoorsFrontsColumn {
enum : std::size_t {
    BaseDoorCount = 0,
    BaseDoorWidth = 1,
    BaseDoorHeight = 2,
    Front1Count = 3,
    Front1Height = 4,
    Front1Width = 5,
    Front2Count = 6,
    Front2Height = 7,
    Front2Width = 8,
    Front3Count = 9,
    Front3Height = 10,
    Front3Width = 11,
    OHDoorCount = 12,
    OHDoorWidth = 13,
    OHDoorHeight = 14,
    OrientationMark = 15,  // 1 base ("B"), 2 overhead ("O"), else 0
};
}  // namespace DoorsFrontsColumn

using BoxPartsRow = std::array<float, 24>;
using DrawerBoxesRow = std::array<float, 12>;
using DoorsFrontsRow = std::array<float, 17>;

struct JobTables {
    std::vector<CabStrRow> CabStr;
    std::vector<BoxPartsRow> BoxParts;
    std::vector<DrawerBoxesRow> DrawerBoxes;
    std::vector<DoorsFrontsRow> DoorsFronts;
    // Zeroed by every processing run; MPARTSLIST sets and counts all four,
    // DFCUTLIST counts the two counts afresh; the print reads the counts.
    int BaseFlag = 0;
    int BaseCount = 0;
    int OverheadFlag = 0;
    int OverheadCount = 0;

    // CabLast + 1: rows 0 to CabLast.
    std::size_t rowCount() const { return CabStr.size(); }
};

// Tables of the given number of rows, every text empty and every number 0,
// the four counters 0.
JobTables MakeJobTables(std::size_t rows);

// One more row of every table, empty; its index.
std::size_t AddJobRow(JobTables& tables);
// One more row of every table, a copy of row `row` of `from`.
void CopyRow(const JobTables& from, std::size_t row, JobTables& to);
// The last row of every table taken away.
void RemoveLastRow(JobTables& tables);

}  // namespace trevano::tallybook
