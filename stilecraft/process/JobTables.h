#pragma once
// The job tables that PROCESS fills and the parts lists read: one row per
// entry of the job list, in list order (the row index is the cabinet index).
// They grow with the job; there is no fixed number of rows.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace trevano::stilecraft {

// The frame-and-panel parts of all the doors (or fronts) of one size of one
// cabinet; counts are for the whole group.
struct PartGroup {
    float StileCount = 0;
    float StileLength = 0;
    float CtrStileCount = 0;
    float CtrStileLength = 0;
    float TopRailCount = 0;
    float BottomRailCount = 0;
    float RailLength = 0;
    float CtrRailCount = 0;
    float CtrRailLength = 0;
    float PanelCount = 0;
    float PanelWidth = 0;
    float PanelHeight = 0;

    bool operator==(const PartGroup&) const = default;
};

// The cabinet's identification (columns 0 to 2 of the old table).
struct CabInfoRow {
    std::string CabinetID;    // all 12 characters as stored, padding kept (UTF-8)
    std::string CabinetType;  // trimmed; "IND" for an extra-door entry
    std::string Orientation;  // trimmed; empty for an extra-door entry
};

// Counts and sizes of the cabinet's doors and fronts (columns 1 to 12). A
// count is a whole number held as a single. Doors are width by height,
// fronts height by width; the three front groups share FrontWidth.
struct CabSizesRow {
    float DoorCount = 0;
    float Front1Count = 0;
    float DoorWidth = 0;
    float DoorHeight = 0;
    float FrontWidth = 0;
    float Front1Height = 0;
    float Front2Count = 0;
    float Front2Height = 0;
    float Front3Count = 0;
    float Front3Height = 0;
    float OCSize1 = 0;  // the two widths of a cabinet of type "OC"; no file carries them
    float OCSize2 = 0;

    bool operator==(const CabSizesRow&) const = default;
};

// Doors: [0] the cabinet's doors, [1] the second door size of an "OC".
using DoorPartsRow = std::array<PartGroup, 2>;
// Fronts: groups 1, 2 and 3.
using FrontPartsRow = std::array<PartGroup, 3>;

struct JobTables {
    std::vector<CabInfoRow> CabInfo;
    std::vector<CabSizesRow> CabSizes;
    std::vector<DoorPartsRow> DoorParts;
    std::vector<FrontPartsRow> FrontParts;
    // Whether the row's file was read: a row left out (a file that could not
    // be read, a path with another ending) stays empty and is not listed.
    std::vector<bool> Read;

    explicit JobTables(std::size_t rows = 0)
        : CabInfo(rows), CabSizes(rows), DoorParts(rows), FrontParts(rows), Read(rows, false) {}

    std::size_t Rows() const { return CabInfo.size(); }
};

}  // namespace trevano::stilecraft
