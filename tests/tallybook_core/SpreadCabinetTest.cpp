// One cabinet spread into its row of the job tables, for each kind of
// cabinet and each chosen list.

#include "tallybook/process/INPUTTOARRAYS.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <stdexcept>

namespace trevano::tallybook {
namespace {

namespace BP = BoxPartsColumn;
namespace DB = DrawerBoxesColumn;
namespace DF = DoorsFrontsColumn;

// Sizes a computation might leave, each one distinct so a wrong column shows.
PartSizes Sizes() {
    PartSizes s;
    s.EndWidth = 23.25f;
    s.EndLength = 34.5f;
    s.FloorWidth = 23.0f;
    s.InsideWidth = 28.5f;
    s.PartitionWidth = 22.5f;
    s.TopSupportLength = 21.75f;
    s.DrawerSideHeight = 4.5f;
    s.MiddleDrawerSideHeight = 6.5f;
    s.BottomDrawerSideHeight = 9.5f;
    s.DrawerEndLength = 26.0f;
    s.DrawerSideLength = 21.0f;
    s.DrawerBottomWidth = 26.375f;
    s.DrawerBottomLength = 20.625f;
    s.BackHeight = 30.0f;
    s.BackWidth = 29.0f;
    s.ShelfLength = 28.25f;
    s.ShelfDepth = 22.5f;
    s.ShelfCount = 2;
    s.OHInsideWidth = 34.5f;
    s.FixedShelfDepth = 11.5f;
    s.OHBottomDepth = 11.75f;
    s.OHTopDepth = 11.25f;
    s.SinkRailHeight = 7.25f;
    return s;
}

CabinetRecord Cabinet(const char* orientation, const char* type) {
    CabinetRecord c{};
    ClearCabinetRecord(c);
    SetText(c.Orientation, orientation);
    SetText(c.CabinetType, type);
    SetText(c.FullTop, "Y");
    SetText(c.SinkBox, "N");
    c.CabinetLength = 30;
    c.KickHeight = 4;
    c.KickExtension = 1.5f;
    c.NailerHeight = 3.5f;
    c.TopSupportWidth = 4;
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.75f;
    c.EndThickness = 0.75f;
    c.PartitionThickness = 0.5f;
    c.DrawerSideClearance = 1.0f;
    c.DrawerOpeningHeight = 5;
    c.BottomOpeningHeight = 0;
    c.RemainingDrawers = 4;
    c.OHUpperNailerHeight = 3;
    c.OHLowerNailerHeight = 2;
    c.OHDoorCount = 1;
    c.DoorHeight = 29.5f;
    c.DoorWidth = 14.875f;
    c.FrontHeight = 5.875f;
    c.MiddleFrontHeight = 7.0f;
    c.BottomFrontHeight = 10.25f;
    c.FrontWidth = 29.75f;
    return c;
}

JobTables Spread(const CabinetRecord& c, ListKind kind, const PartSizes& sizes = Sizes()) {
    JobTables t = MakeJobTables(1);
    INPUTTOARRAYS(t, 0, c, sizes, kind);
    return t;
}

// Only the columns named hold values; every other column is 0.
template <std::size_t N>
void ExpectRow(const std::array<float, N>& row, const std::map<std::size_t, float>& cells, const char* what) {
    for (std::size_t col = 0; col < N; ++col) {
        const auto it = cells.find(col);
        EXPECT_EQ(row[col], it == cells.end() ? 0.0f : it->second) << what << ", column " << col;
    }
}

TEST(SpreadCabinet, BaseBoxPartsByFullTopAndSink) {
    struct Case {
        const char* type;
        const char* fullTop;
        const char* sink;
        std::map<std::size_t, float> differences;  // from the full-top, no-sink B2D1D row below
    };
    const std::map<std::size_t, float> b2d1d = {
        {BP::EndCount, 2},          {BP::EndWidth, 23.25f},     {BP::EndLength, 34.5f},   {BP::FloorWidth, 23.0f},
        {BP::InsideWidth, 28.5f},   {BP::KickHeight, 4},        {BP::KickLength, 31.5f},  {BP::TopSupportLength, 21.75f},
        {BP::TopSupportWidth, 4},   {BP::RailWidth, 1.75f},     {BP::RailCount, 1},       {BP::NailerHeight, 3.5f},
        {BP::BackWidth, 29},        {BP::BackHeight, 30},       {BP::ShelfCount, 2},      {BP::ShelfDepth, 22.5f},
        {BP::ShelfLength, 28.25f},  {BP::TopCount, 1},
    };
    const std::vector<Case> cases = {
        {"B2D1D", "Y", "N", {}},
        {"B2D1D", " ", "N", {}},  // a blank full top counts as a full top
        // No full top: a top rail and one top support across the inside
        // width, the length the cabinet's own cut list gives it.
        {"B2D1D", "N", "N", {{BP::TopSupportCount, 1}, {BP::TopSupportLength, 28.5f}, {BP::TopRailWidth, 2.5f},
                             {BP::TopCount, 0}, {BP::TopRailCount, 1}}},
        // A sink box: two top supports, no top rail, the sink rail; its
        // shelves as the computation gave them, as for any other box.
        {"B2D1D", "Y", "Y", {{BP::TopSupportCount, 2}, {BP::RailWidth, 7.25f}}},
        {"B2D1D", "N", "Y", {{BP::TopSupportCount, 2}, {BP::RailWidth, 7.25f}, {BP::TopCount, 0}, {BP::TopRailCount, 1}}},
        // No rail in the door-only types, even as a sink box.
        {"B1D", "Y", "N", {{BP::RailWidth, 0}, {BP::RailCount, 0}}},
        {"B2D", "Y", "Y", {{BP::RailWidth, 0}, {BP::RailCount, 0}, {BP::TopSupportCount, 2}}},
        // The short partition: the drawer opening by the partition width.
        {"B2D2D", "Y", "N", {{BP::PartitionHeight, 5}, {BP::PartitionWidth, 22.5f}}},
    };
    for (const Case& c : cases) {
        CabinetRecord cab = Cabinet("B", c.type);
        SetText(cab.FullTop, c.fullTop);
        SetText(cab.SinkBox, c.sink);
        std::map<std::size_t, float> expected = b2d1d;
        for (const auto& [col, value] : c.differences) expected[col] = value;
        const std::string what = std::string(c.type) + " full top '" + c.fullTop + "' sink '" + c.sink + "'";
        ExpectRow(Spread(cab, ListKind::BoxParts).BoxParts[0], expected, what.c_str());
    }
}

TEST(SpreadCabinet, StackOfDrawersBoxParts) {
    CabinetRecord sd = Cabinet("B", "SD");
    const std::map<std::size_t, float> fullTop = {
        {BP::EndCount, 2},        {BP::EndWidth, 23.25f},   {BP::EndLength, 34.5f},  {BP::FloorWidth, 23.0f},
        {BP::InsideWidth, 28.5f}, {BP::KickHeight, 4},      {BP::KickLength, 31.5f}, {BP::TopSupportLength, 21.75f},
        {BP::TopSupportWidth, 4}, {BP::TopRailWidth, 2.5f}, {BP::RailWidth, 1.75f},  {BP::RailCount, 4},
        {BP::NailerHeight, 3.5f}, {BP::BackWidth, 29},      {BP::BackHeight, 30},    {BP::TopCount, 1},
    };
    // A full top keeps the record's top rail width (its top rail count is 0).
    ExpectRow(Spread(sd, ListKind::BoxParts).BoxParts[0], fullTop, "SD, top opening");
    // Without a top opening one rail fewer; without a full top a top support and a top rail.
    sd.DrawerOpeningHeight = 0;
    SetText(sd.FullTop, "N");
    std::map<std::size_t, float> noTop = fullTop;
    noTop[BP::RailCount] = 3;
    noTop[BP::TopSupportCount] = 1;
    noTop[BP::TopCount] = 0;
    noTop[BP::TopRailCount] = 1;
    ExpectRow(Spread(sd, ListKind::BoxParts).BoxParts[0], noTop, "SD, no top opening, no full top");
}

TEST(SpreadCabinet, OverheadBoxPartsUseTheirOwnColumns) {
    for (const char* orientation : {"O", " ", "X"}) {
        ExpectRow(Spread(Cabinet(orientation, "OHM"), ListKind::BoxParts).BoxParts[0],
                  {{0, 2}, {1, 23.25f}, {2, 34.5f}, {3, 11.25f}, {4, 34.5f}, {5, 11.75f}, {6, 3}, {7, 2}, {8, 29}, {9, 30},
                   {10, 2}, {11, 22.5f}, {12, 28.25f}, {13, 11.5f}},
                  orientation);
    }
}

TEST(SpreadCabinet, DrawerBoxesByType) {
    // B1D1D and B2D1D: one box the full width less both ends and the clearance.
    const std::map<std::size_t, float> oneBox = {{DB::TopBoxCount, 1},         {DB::TopBoxSideHeight, 4.5f},
                                                 {DB::DrawerEndLength, 26},    {DB::DrawerSideLength, 21},
                                                 {DB::DrawerBottomWidth, 26.375f}, {DB::DrawerBottomLength, 20.625f},
                                                 {DB::DrawerBoxWidth, 27.5f}};
    ExpectRow(Spread(Cabinet("B", "B1D1D"), ListKind::DrawerBoxes).DrawerBoxes[0], oneBox, "B1D1D");
    ExpectRow(Spread(Cabinet("B", "B2D1D"), ListKind::DrawerBoxes).DrawerBoxes[0], oneBox, "B2D1D");
    // B2D2D: two boxes each half the length less an end, half the partition and the clearance.
    std::map<std::size_t, float> twoBoxes = oneBox;
    twoBoxes[DB::TopBoxCount] = 2;
    twoBoxes[DB::DrawerBoxWidth] = 13.0f;
    ExpectRow(Spread(Cabinet("B", "B2D2D"), ListKind::DrawerBoxes).DrawerBoxes[0], twoBoxes, "B2D2D");
    // No drawer box: the door-only types, a sink box, a type no table knows, an overhead cabinet.
    CabinetRecord sink = Cabinet("B", "B2D1D");
    SetText(sink.SinkBox, "Y");
    for (const CabinetRecord& c : {Cabinet("B", "B1D"), Cabinet("B", "B2D"), sink, Cabinet("B", "XYZ"), Cabinet("O", "B2D1D")})
        ExpectRow(Spread(c, ListKind::DrawerBoxes).DrawerBoxes[0], {}, Trimmed(c.CabinetType).c_str());
}

TEST(SpreadCabinet, StacksOfDrawersByTheirOpenings) {
    struct Case {
        float top, bottom;
        std::int16_t drawers;
        float boxes[3];   // top, middle, bottom box counts
        float fronts[3];  // front groups 1, 2, 3
    };
    const std::vector<Case> cases = {
        {5, 8, 4, {1, 3, 1}, {1, 3, 1}},
        // Without a bottom opening the lowest box, lower than the middle
        // ones, is a group of its own; its front has the middle height.
        {0, 0, 4, {0, 3, 1}, {0, 4, 0}},
        {5, 0, 4, {1, 3, 1}, {1, 4, 0}},
        {5, 0, 1, {1, 0, 1}, {1, 1, 0}},
        {0, 8, 4, {0, 3, 1}, {0, 3, 1}},
        {5, 8, 1, {1, 0, 1}, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        CabinetRecord sd = Cabinet("B", "SD");
        sd.DrawerOpeningHeight = c.top;
        sd.BottomOpeningHeight = c.bottom;
        sd.RemainingDrawers = c.drawers;
        const DrawerBoxesRow boxes = Spread(sd, ListKind::DrawerBoxes).DrawerBoxes[0];
        std::map<std::size_t, float> expectedBoxes = {
            {DB::TopBoxCount, c.boxes[0]},          {DB::MiddleBoxCount, c.boxes[1]},
            {DB::MiddleBoxSideHeight, 6.5f},        // written even when no middle box
            {DB::BottomBoxCount, c.boxes[2]},       {DB::DrawerEndLength, 26},
            {DB::DrawerSideLength, 21},             {DB::DrawerBottomWidth, 26.375f},
            {DB::DrawerBottomLength, 20.625f},      {DB::DrawerBoxWidth, 27.5f}};
        if (c.boxes[0] > 0) expectedBoxes[DB::TopBoxSideHeight] = 4.5f;
        if (c.boxes[2] > 0) expectedBoxes[DB::BottomBoxSideHeight] = 9.5f;
        ExpectRow(boxes, expectedBoxes, "stack drawer boxes");

        const DoorsFrontsRow fronts = Spread(sd, ListKind::DoorsFronts).DoorsFronts[0];
        std::map<std::size_t, float> expectedFronts = {{DF::OrientationMark, 1}};
        if (c.fronts[0] > 0) expectedFronts.insert({{DF::Front1Count, 1}, {DF::Front1Height, 5.875f}, {DF::Front1Width, 29.75f}});
        if (c.fronts[1] > 0)
            expectedFronts.insert({{DF::Front2Count, c.fronts[1]}, {DF::Front2Height, 7}, {DF::Front2Width, 29.75f}});
        if (c.fronts[2] > 0) expectedFronts.insert({{DF::Front3Count, 1}, {DF::Front3Height, 10.25f}, {DF::Front3Width, 29.75f}});
        ExpectRow(fronts, expectedFronts, "stack fronts");
    }
    // Without a bottom opening, a lowest box of no height is no group of its
    // own: every remaining drawer counts at the middle height.
    PartSizes noLowestBox = Sizes();
    noLowestBox.BottomDrawerSideHeight = 0;
    ExpectRow(Spread(Cabinet("B", "SD"), ListKind::DrawerBoxes, noLowestBox).DrawerBoxes[0],
              {{DB::TopBoxCount, 1}, {DB::TopBoxSideHeight, 4.5f}, {DB::MiddleBoxCount, 4},
               {DB::MiddleBoxSideHeight, 6.5f}, {DB::DrawerEndLength, 26}, {DB::DrawerSideLength, 21},
               {DB::DrawerBottomWidth, 26.375f}, {DB::DrawerBottomLength, 20.625f}, {DB::DrawerBoxWidth, 27.5f}},
              "no lowest box");
    // A negative opening: no counts, heights or fronts; the bottom and width still.
    CabinetRecord sd = Cabinet("B", "SD");
    sd.BottomOpeningHeight = -1;
    ExpectRow(Spread(sd, ListKind::DrawerBoxes).DrawerBoxes[0],
              {{DB::DrawerBottomWidth, 26.375f}, {DB::DrawerBottomLength, 20.625f}, {DB::DrawerBoxWidth, 27.5f}},
              "negative opening");
    ExpectRow(Spread(sd, ListKind::DoorsFronts).DoorsFronts[0], {{DF::OrientationMark, 1}}, "negative opening");
}

TEST(SpreadCabinet, DoorsAndFrontsByType) {
    struct Case {
        const char* orientation;
        const char* type;
        std::int16_t ohDoors;
        std::map<std::size_t, float> cells;
    };
    const std::map<std::size_t, float> door = {{DF::BaseDoorWidth, 14.875f}, {DF::BaseDoorHeight, 29.5f}};
    const std::map<std::size_t, float> front = {{DF::Front1Height, 5.875f}, {DF::Front1Width, 29.75f}};
    const std::map<std::size_t, float> ohDoor = {{DF::OHDoorWidth, 14.875f}, {DF::OHDoorHeight, 29.5f}};
    const auto with = [](std::map<std::size_t, float> a, const std::map<std::size_t, float>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    const std::vector<Case> cases = {
        {"B", "B1D", 1, with({{DF::BaseDoorCount, 1}, {DF::OrientationMark, 1}}, door)},
        {"B", "B2D", 1, with({{DF::BaseDoorCount, 2}, {DF::OrientationMark, 1}}, door)},
        {"B", "B1D1D", 1, with(with({{DF::BaseDoorCount, 1}, {DF::Front1Count, 1}, {DF::OrientationMark, 1}}, door), front)},
        // Two doors each of the door width beside one front of the front width.
        {"B", "B2D1D", 1, with(with({{DF::BaseDoorCount, 2}, {DF::Front1Count, 1}, {DF::OrientationMark, 1}}, door), front)},
        {"B", "B2D2D", 1, with(with({{DF::BaseDoorCount, 2}, {DF::Front1Count, 2}, {DF::OrientationMark, 1}}, door), front)},
        {"O", "OH1D", 1, with({{DF::OHDoorCount, 1}, {DF::OrientationMark, 2}}, ohDoor)},
        {"O", "OH2D", 1, with({{DF::OHDoorCount, 2}, {DF::OrientationMark, 2}}, ohDoor)},
        {"O", "OHM", 1, with({{DF::OHDoorCount, 1}, {DF::OrientationMark, 2}}, ohDoor)},
        {"O", "OHM", 2, with({{DF::OHDoorCount, 2}, {DF::OrientationMark, 2}}, ohDoor)},
        {"O", "OHM", 0, with({{DF::OHDoorCount, 2}, {DF::OrientationMark, 2}}, ohDoor)},
        // The type decides the doors, the orientation alone the mark.
        {"X", "B1D", 1, with({{DF::BaseDoorCount, 1}}, door)},
        {"B", "OH1D", 1, with({{DF::OHDoorCount, 1}, {DF::OrientationMark, 1}}, ohDoor)},
        {"B", "", 1, {{DF::OrientationMark, 1}}},
    };
    for (const Case& c : cases) {
        CabinetRecord cab = Cabinet(c.orientation, c.type);
        cab.OHDoorCount = c.ohDoors;
        ExpectRow(Spread(cab, ListKind::DoorsFronts).DoorsFronts[0], c.cells, c.type);
    }
}

TEST(SpreadCabinet, OnlyTheChosenListsTableIsFilled) {
    CabinetRecord cab = Cabinet("B", "B2D1D");
    SetText(cab.FullTop, "N");
    SetText(cab.SinkBox, "Y");
    for (ListKind kind : {ListKind::BoxParts, ListKind::DrawerBoxes, ListKind::DoorsFronts}) {
        const JobTables t = Spread(cab, kind);
        EXPECT_EQ(t.CabStr[0].Orientation, "B");
        EXPECT_EQ(t.CabStr[0].CabinetType, "B2D1D");
        EXPECT_EQ(t.CabStr[0].FullTop, "N");
        EXPECT_EQ(t.CabStr[0].SinkBox, "Y");
        EXPECT_EQ(t.BoxParts[0] != BoxPartsRow{}, kind == ListKind::BoxParts);
        EXPECT_EQ(t.DoorsFronts[0] != DoorsFrontsRow{}, kind == ListKind::DoorsFronts);
        EXPECT_EQ(t.DrawerBoxes[0], DrawerBoxesRow{});  // a sink box has no drawer box
    }
}

// The row must be one of the tables: a row past their end is refused, never
// answered as finite nor as damaged, and nothing of the tables is written.
TEST(SpreadCabinet, ARowPastTheTablesIsRefused) {
    for (ListKind kind : {ListKind::BoxParts, ListKind::DrawerBoxes, ListKind::DoorsFronts}) {
        JobTables t = Spread(Cabinet("B", "B2D1D"), kind);
        const JobTables before = t;
        for (std::size_t row : {std::size_t{1}, std::size_t{7}, std::numeric_limits<std::size_t>::max()})
            EXPECT_THROW(INPUTTOARRAYS(t, row, Cabinet("O", "OH2D"), Sizes(), kind), std::out_of_range) << row;
        ASSERT_EQ(t.rowCount(), 1u);
        EXPECT_EQ(t.CabStr[0].CabinetType, before.CabStr[0].CabinetType);
        EXPECT_EQ(t.BoxParts, before.BoxParts);
        EXPECT_EQ(t.DrawerBoxes, before.DrawerBoxes);
        EXPECT_EQ(t.DoorsFronts, before.DoorsFronts);
    }
    JobTables none = MakeJobTables(0);
    EXPECT_THROW(INPUTTOARRAYS(none, 0, Cabinet("B", "B1D"), Sizes(), ListKind::BoxParts), std::out_of_range);
    EXPECT_EQ(none.rowCount(), 0u);
}

TEST(SpreadCabinet, ValuesThatAreNoFiniteSingleAreStoredAsZero) {
    // A damaged file: an undefined kick height, a length that overflows
    // with its extension.
    CabinetRecord cab = Cabinet("B", "B1D");
    cab.KickHeight = std::numeric_limits<float>::quiet_NaN();
    cab.CabinetLength = std::numeric_limits<float>::max();
    cab.KickExtension = std::numeric_limits<float>::max();
    cab.NailerHeight = std::numeric_limits<float>::infinity();
    const BoxPartsRow row = Spread(cab, ListKind::BoxParts).BoxParts[0];
    EXPECT_EQ(row[BP::KickHeight], 0.0f);
    EXPECT_EQ(row[BP::KickLength], 0.0f);
    EXPECT_EQ(row[BP::NailerHeight], 0.0f);
    // The spreading says so: such a row cannot be listed; a sound one can.
    JobTables t = MakeJobTables(1);
    EXPECT_FALSE(INPUTTOARRAYS(t, 0, cab, Sizes(), ListKind::BoxParts));
    EXPECT_TRUE(INPUTTOARRAYS(t, 0, Cabinet("B", "B1D"), Sizes(), ListKind::BoxParts));
    // The kick length is the single-precision sum of length and extension.
    CabinetRecord odd = Cabinet("B", "B1D");
    odd.CabinetLength = 16777216.0f;
    odd.KickExtension = 1.0f;
    EXPECT_EQ(Spread(odd, ListKind::BoxParts).BoxParts[0][BP::KickLength], 16777216.0f);
}

}  // namespace
}  // namespace trevano::tallybook
