// The box parts list: seeding and merging the twenty lists, their lines and
// their square-foot totals.

#include "tallybook/boxparts/BoxPartLists.h"
#include "tallybook/boxparts/MPARTSLIST.h"
#include "tests/tallybook_core/JobTablesFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trevano::tallybook {
namespace {

using testing::AddRow;
using testing::B;
constexpr auto Line = testing::PartLineAt;
namespace BP = BoxPartsColumn;
using Lines = std::vector<std::string>;

// A base cabinet's row as a B2D1D with a kick, a full top and two shelves.
std::size_t AddBase(JobTables& t, const char* type = "B2D1D") {
    const std::size_t r = AddRow(t, "B", type);
    BoxPartsRow& row = t.BoxParts[r];
    row[BP::EndCount] = 2;
    row[BP::EndWidth] = 23.25f;
    row[BP::EndLength] = 34.5f;
    row[BP::FloorWidth] = 23;
    row[BP::InsideWidth] = 28.5f;
    row[BP::KickHeight] = 4;
    row[BP::KickLength] = 30;
    row[BP::TopSupportLength] = 21.5f;
    row[BP::TopSupportWidth] = 4;
    row[BP::RailWidth] = 1.5f;
    row[BP::RailCount] = 1;
    row[BP::NailerHeight] = 4;
    row[BP::BackWidth] = 29;
    row[BP::BackHeight] = 30;
    row[BP::ShelfCount] = 2;
    row[BP::ShelfDepth] = 22.5f;
    row[BP::ShelfLength] = 28.25f;
    row[BP::TopCount] = 1;
    if (std::string(type) == "B2D2D") {
        row[BP::PartitionHeight] = 5;
        row[BP::PartitionWidth] = 22.25f;
    }
    return r;
}

std::size_t AddOverhead(JobTables& t, const char* type = "OH2D") {
    const std::size_t r = AddRow(t, "O", type);
    BoxPartsRow& row = t.BoxParts[r];
    row[BP::EndCount] = 2;
    row[BP::EndWidth] = 12;
    row[BP::EndLength] = 30;
    row[BP::OHTopDepth] = 11.25f;
    row[BP::OHInsideWidth] = 34.5f;
    row[BP::OHBottomDepth] = 11.5f;
    row[BP::OHUpperNailerHeight] = 3;
    row[BP::OHLowerNailerHeight] = 2;
    row[BP::OHBackWidth] = 35;
    row[BP::OHBackHeight] = 29.5f;
    row[BP::OHShelfCount] = 1;
    row[BP::OHShelfDepth] = 10.75f;
    row[BP::OHShelfLength] = 34.25f;
    row[BP::OHFixedShelfDepth] = std::string(type) == "OHM" ? 11.0f : 0.0f;
    return r;
}


// Kind index by orientation and item name.
std::size_t Kind(bool overhead, std::string_view item) {
    for (std::size_t k = 0; k < kBoxPartKindCount; ++k)
        if (kBoxPartKinds[k].overhead == overhead && kBoxPartKinds[k].item == item) return k;
    ADD_FAILURE() << item;
    return 0;
}

struct Row3 {
    float q, a, b;
    bool operator==(const Row3&) const = default;
};
std::vector<Row3> RowsOf(const BoxPartLists& lists, bool overhead, std::string_view item) {
    std::vector<Row3> rows;
    for (const auto& r : lists.lists[Kind(overhead, item)].rows()) rows.push_back({r.quantity, r.sizes[0], r.sizes[1]});
    return rows;
}
std::ostream& operator<<(std::ostream& os, const Row3& r) { return os << "(" << r.q << ", " << r.a << ", " << r.b << ")"; }

TEST(BoxPartLists, TheFirstCabinetOfEachOrientationSeedsRowZero) {
    JobTables t;
    AddRow(t, " ");                            // a blank row: taken into no list
    const std::size_t first = AddBase(t, "B1D");
    t.BoxParts[first][BP::KickHeight] = 0;     // no kick
    t.BoxParts[first][BP::TopCount] = 0;       // no full top
    t.BoxParts[first][BP::TopRailCount] = 1;
    t.BoxParts[first][BP::TopRailWidth] = 2.5f;
    AddOverhead(t, "OH1D");
    AddBase(t, "B2D2D");
    AddBase(t, "SD");
    const BoxPartLists lists = CollectBoxParts(t);
    EXPECT_EQ(t.BaseFlag, 1);
    EXPECT_EQ(t.BaseCount, 3);
    EXPECT_EQ(t.OverheadFlag, 1);
    EXPECT_EQ(t.OverheadCount, 1);
    // The B1D has no partition; the B2D2D's comes by merging, in row 1.
    EXPECT_EQ(RowsOf(lists, false, "Short Partitions"), (std::vector<Row3>{{0, 0, 0}, {1, 5, 22.25f}}));
    // No kick: rows 0 are 0, 0, 0; the later kicks merge.
    EXPECT_EQ(RowsOf(lists, false, "Kicks"), (std::vector<Row3>{{0, 0, 0}, {2, 4, 30}}));
    EXPECT_EQ(RowsOf(lists, false, "Bottom Braces"), (std::vector<Row3>{{0, 0, 0}, {2, 4, 28.5f}}));
    // No full top: quantity 0 beside its widths, raised by the later full tops.
    EXPECT_EQ(RowsOf(lists, false, "Tops"), (std::vector<Row3>{{2, 23, 28.5f}}));
    EXPECT_EQ(RowsOf(lists, false, "TopRails"), (std::vector<Row3>{{1, 2.5f, 28.5f}, {0, 0, 28.5f}}));
    EXPECT_EQ(RowsOf(lists, false, "Ends"), (std::vector<Row3>{{6, 23.25f, 34.5f}}));
    // An OH1D has no microwave shelf.
    EXPECT_EQ(RowsOf(lists, true, "Micro Shelf"), (std::vector<Row3>{{0, 0, 0}}));
    EXPECT_EQ(RowsOf(lists, true, "Ends"), (std::vector<Row3>{{2, 12, 30}}));
    // Running it again starts afresh.
    const BoxPartLists again = CollectBoxParts(t);
    EXPECT_EQ(RowsOf(again, false, "Ends"), RowsOf(lists, false, "Ends"));
    EXPECT_EQ(t.BaseCount, 3);
}

TEST(BoxPartLists, LaterCabinetsMergeByExactSizeInOrderOfFirstAppearance) {
    JobTables t;
    AddBase(t);
    const std::size_t second = AddBase(t);
    t.BoxParts[second][BP::EndLength] = 30;  // ends that differ only in length
    const std::size_t third = AddBase(t);
    t.BoxParts[third][BP::BackWidth] = 17;
    AddBase(t);
    const std::size_t fifth = AddBase(t);
    t.BoxParts[fifth][BP::BackWidth] = 17;  // first seen in the third
    const std::size_t sixth = AddBase(t);
    t.BoxParts[sixth][BP::BackWidth] = std::nextafter(29.0f, 30.0f);  // one step apart
    t.BoxParts[sixth][BP::KickHeight] = 0;                            // kick 0 still merges
    t.BoxParts[sixth][BP::ShelfCount] = 0;                            // no shelves: left alone
    t.BoxParts[sixth][BP::ShelfDepth] = 99;
    const BoxPartLists lists = CollectBoxParts(t);
    EXPECT_EQ(RowsOf(lists, false, "Ends"), (std::vector<Row3>{{10, 23.25f, 34.5f}, {2, 23.25f, 30}}));
    EXPECT_EQ(RowsOf(lists, false, "Backs"),
              (std::vector<Row3>{{3, 29, 30}, {2, 17, 30}, {1, std::nextafter(29.0f, 30.0f), 30}}));
    EXPECT_EQ(RowsOf(lists, false, "Kicks"), (std::vector<Row3>{{5, 4, 30}, {1, 0, 30}}));
    EXPECT_EQ(RowsOf(lists, false, "Floors"), (std::vector<Row3>{{6, 23, 28.5f}}));
    ASSERT_EQ(lists.baseShelves.rows().size(), 1u);
    EXPECT_EQ(lists.baseShelves.rows()[0], (DecimalTextRows::Row{"10", "22.5", "28.25"}));
}

TEST(BoxPartLists, ShelfSizesOfMoreThanSevenDigitsNeverMerge) {
    JobTables t;
    for (int i = 0; i < 3; ++i) {
        const std::size_t r = AddBase(t);
        t.BoxParts[r][BP::ShelfLength] = 34.984375f;  // 34 63/64
    }
    const BoxPartLists lists = CollectBoxParts(t);
    ASSERT_EQ(lists.baseShelves.rows().size(), 3u);
    for (const auto& row : lists.baseShelves.rows()) EXPECT_EQ(row, (DecimalTextRows::Row{"2", "22.5", "34.98438"}));
    const Lines lines = MPARTSLIST(t);
    const std::string shelf = Line(" 2", " 22 1/2 ", " 34 63/64 ", "Shelves");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), shelf), 3);
}

TEST(MPARTSLIST, BaseAndOverheadListsWithTheirTotals) {
    JobTables t;
    AddBase(t);
    AddBase(t, "B2D2D");
    AddOverhead(t, "OH2D");
    AddOverhead(t, "OHM");
    const Lines expected = {
        B(13) + "MASTER CUTLIST FOR BASE CABINET BOXES",
        B(13) + std::string(37, '='),
        Line(" 4", " 23 1/4 ", " 34 1/2 ", "Ends"),
        "",
        Line(" 2", " 23", " 28 1/2 ", "Tops"),
        "",
        Line(" 2", " 23", " 28 1/2 ", "Floors"),
        "",
        Line(" 1", " 5", " 22 1/4 ", "Short Partitions"),
        "",
        Line(" 2", " 4", " 30", "Kicks"),
        "",
        Line(" 2", " 4", " 28 1/2 ", "Bottom Braces"),
        "",
        Line(" 2", " 4", " 28 1/2 ", "Nailers"),
        "",  // full tops: no top rails
        "",
        Line(" 2", " 1 1/2 ", " 28 1/2 ", "Rails"),
        "",  // no top supports
        "",
        Line(" 2", " 29", " 30", "Backs"),
        "",
        Line(" 4", " 22 1/2 ", " 28 1/4 ", "Shelves"),
        "", "", "",
        "*",
        B(11) + "MASTER CUTLIST FOR OVERHEAD CABINET BOXES",
        B(11) + std::string(41, '='),
        "",
        Line(" 4", " 12", " 30", "Ends"),
        "",
        Line(" 2", " 11 1/4 ", " 34 1/2 ", "Tops"),
        "",
        Line(" 2", " 11 1/2 ", " 34 1/2 ", "Bottoms"),
        // The first overhead is no OHM: its row 0 is not listed, and no blank
        // line opens the Micro Shelf line.
        Line(" 1", " 11", " 34 1/2 ", "Micro Shelf"),
        "",
        Line(" 2", " 3", " 34 1/2 ", "Upper Nailers"),
        "",
        Line(" 2", " 2", " 34 1/2 ", "Lower Nailers"),
        "",
        Line(" 2", " 35", " 29 1/2 ", "Backs"),
        "",
        Line(" 2", " 10 3/4 ", " 34 1/4 ", "Shelves"),
        "", "", "",
        "**",
        B(11) + "TOTAL SQUARE FEET OF MATERIAL FOR BASE PARTS",
        B(11) + std::string(43, '='),
        "       22    Square Feet for ENDS",           // 4 x 23.25 x 34.5 = 3208.5
        "       9     Square Feet for TOPS",           // 2 x 23 x 28.5 = 1311
        "       9     Square Feet for FLOORS",
        "       1     Square Feet for SHORT PARTITIONS",
        "       1     Square Feet for KICKS",          // 240
        "       1     Square Feet for BOTTOM BRACES",  // 228
        "       1     Square Feet for NAILERS",
        "       1     Square Feet for RAILS",          // 85.5: counts as 1
        "       12    Square Feet for BACKS",          // 1740
        "       17    Square Feet for SHELVES",        // 2542.5
        "", "",
        B(7) + "TOTAL SQUARE FEET OF MATERIAL FOR OVERHEAD PARTS",
        B(7) + std::string(47, '='),
        "       10    Square Feet for ENDS",           // 1440
        "       5     Square Feet for TOPS",           // 776.25
        "       5     Square Feet for BOTTOMS",
        "       2     Square Feet for MICROWAVE FIXED SHELVES",
        "       1     Square Feet for UPPER NAILERS",  // 207
        "       1     Square Feet for LOWER NAILERS",
        "       14    Square Feet for BACKS",          // 2065
        "       5     Square Feet for SHELVES",        // 736.4
        "", "", "",
    };
    const Lines lines = MPARTSLIST(t);
    EXPECT_EQ(lines, expected);
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}

TEST(MPARTSLIST, OneOrientationOnly) {
    JobTables base;
    AddBase(base, "B1D");
    const Lines b = MPARTSLIST(base);
    EXPECT_EQ(b[0], B(13) + "MASTER CUTLIST FOR BASE CABINET BOXES");
    EXPECT_EQ(b[2], Line(" 2", " 23 1/4 ", " 34 1/2 ", "Ends"));  // no blank line before the Ends
    // No partition in the job: its blank line and nothing else.
    EXPECT_EQ(Lines(b.begin() + 7, b.begin() + 10), (Lines{"", "", Line(" 1", " 4", " 30", "Kicks")}));
    const auto totals = std::find(b.begin(), b.end(), "**");
    ASSERT_NE(totals, b.end());
    EXPECT_EQ(Lines(totals - 6, totals), Lines(6, ""));  // the base part's three and the closing three
    EXPECT_EQ(*(totals + 1), B(11) + "TOTAL SQUARE FEET OF MATERIAL FOR BASE PARTS");
    // Two ends of 23 1/4 by 34 1/2: a little over 11 square feet.
    EXPECT_EQ(*(totals + 3), "       11    Square Feet for ENDS");
    EXPECT_EQ(std::count(b.begin(), b.end(), "*"), 0);
    EXPECT_EQ(Lines(b.end() - 3, b.end()), Lines(3, ""));

    JobTables overhead;
    AddOverhead(overhead);
    const Lines o = MPARTSLIST(overhead);
    EXPECT_EQ(o[0], B(11) + "MASTER CUTLIST FOR OVERHEAD CABINET BOXES");
    EXPECT_EQ(o[2], "");  // the Ends row 0 is listed: one blank line opens it
    EXPECT_EQ(o[3], Line(" 2", " 12", " 30", "Ends"));
    const auto ohTotals = std::find(o.begin(), o.end(), "**");
    ASSERT_NE(ohTotals, o.end());
    EXPECT_EQ(Lines(ohTotals + 1, ohTotals + 4),
              (Lines{"", "", B(7) + "TOTAL SQUARE FEET OF MATERIAL FOR OVERHEAD PARTS"}));
    EXPECT_EQ(std::count(o.begin(), o.end(), "*"), 0);
    EXPECT_EQ(overhead.BaseFlag + overhead.BaseCount, 0);

    // No cabinet of either orientation: the three closing blank lines only.
    JobTables blank;
    AddRow(blank, "");
    AddRow(blank, "X");
    EXPECT_EQ(MPARTSLIST(blank), Lines(3, ""));
    JobTables none;
    EXPECT_EQ(MPARTSLIST(none), Lines(3, ""));
}

TEST(MPARTSLIST, OverheadShelvesOpenWithABlankLineEvenWhenNoneIsListed) {
    JobTables t;
    const std::size_t r = AddOverhead(t);
    t.BoxParts[r][BP::OHShelfCount] = 0;
    t.BoxParts[r][BP::OHBackHeight] = 0;  // listed with a blank second size
    const Lines lines = MPARTSLIST(t);
    const auto totals = std::find(lines.begin(), lines.end(), "**");
    ASSERT_NE(totals, lines.end());
    EXPECT_EQ(Lines(totals - 6, totals),
              (Lines{"", Line(" 1", " 35", "", "Backs"), "", "", "", ""}));
    EXPECT_EQ(Line(" 1", " 35", "", "Backs")[31], 'X');
}

// The last lines of the totals page, without the three closing blank lines.
Lines TotalLines(const Lines& lines) {
    const auto totals = std::find(lines.begin(), lines.end(), "**");
    Lines found;
    for (auto it = totals; it != lines.end(); ++it)
        if (it->find("Square Feet") != std::string::npos) found.push_back(*it);
    return found;
}

TEST(MPARTSLIST, EachKindRoundsItsProductsByItsOwnRule) {
    // Three equal cabinets of floors and tops of 19.2 less a step by 5:
    // 3 x 19.19999886 x 5 is exactly 288 when each multiplication is rounded
    // (2 square feet), just below it when rounded once after both (1).
    const float a = std::nextafter(19.2f, 0.0f);
    JobTables t;
    for (int i = 0; i < 3; ++i) {
        const std::size_t r = AddRow(t, "B", "B1D");
        BoxPartsRow& row = t.BoxParts[r];
        row[BP::FloorWidth] = a;
        row[BP::InsideWidth] = 5;
        row[BP::TopCount] = 1;
        // Shelves: 2 x 11.99999 x 12.00001 in double is just below 288 (1),
        // in single precision 288 (2).
        row[BP::ShelfCount] = i == 0 ? 2 : 0;
        row[BP::ShelfDepth] = 11.99999f;
        row[BP::ShelfLength] = 12.00001f;
        const std::size_t o = AddRow(t, "O", "OH1D");
        t.BoxParts[o][BP::OHTopDepth] = a;
        t.BoxParts[o][BP::OHInsideWidth] = 5;
        t.BoxParts[o][BP::OHShelfCount] = i == 0 ? 2 : 0;
        t.BoxParts[o][BP::OHShelfDepth] = 11.99999f;
        t.BoxParts[o][BP::OHShelfLength] = 12.00001f;
    }
    EXPECT_EQ(TotalLines(MPARTSLIST(t)), (Lines{
                                             "       2     Square Feet for TOPS",
                                             "       1     Square Feet for FLOORS",
                                             "       1     Square Feet for SHELVES",
                                             "       2     Square Feet for TOPS",
                                             "       2     Square Feet for SHELVES",
                                         }));
}

TEST(MPARTSLIST, EveryKindTakesItsOwnColumnsAndRounding) {
    // Three equal cabinets, each with one part of the kind (two ends): the
    // sum q x a x 5 with a one step below 19.2 (9.6 for the ends, whose q is
    // 6) is exactly 288 square inches when each multiplication is rounded,
    // 2 square feet, and just below it when rounded once after both, 1. Only
    // the kind's own columns are set, so a wrong column writes no line.
    const float a = std::nextafter(19.2f, 0.0f);
    const float endA = std::nextafter(9.6f, 0.0f);
    struct Case {
        bool overhead;
        const char* label;
        int quantityColumn;  // -1: a fixed quantity
        std::size_t first, second;
        const char* total;
    };
    const char* two = "2";  // each multiplication rounded
    const char* one = "1";  // rounded once after both
    const std::vector<Case> cases = {
        {false, "ENDS", -1, BP::EndWidth, BP::EndLength, one},
        {false, "TOPS", BP::TopCount, BP::FloorWidth, BP::InsideWidth, two},
        {false, "FLOORS", -1, BP::FloorWidth, BP::InsideWidth, one},
        {false, "SHORT PARTITIONS", -1, BP::PartitionHeight, BP::PartitionWidth, one},
        {false, "KICKS", -1, BP::KickHeight, BP::KickLength, one},
        {false, "BOTTOM BRACES", -1, BP::KickHeight, BP::InsideWidth, one},
        {false, "NAILERS", -1, BP::NailerHeight, BP::InsideWidth, one},
        {false, "TOP RAILS", BP::TopRailCount, BP::TopRailWidth, BP::InsideWidth, two},
        {false, "RAILS", BP::RailCount, BP::RailWidth, BP::InsideWidth, one},
        {false, "TOP SUPPORTS", BP::TopSupportCount, BP::TopSupportWidth, BP::TopSupportLength, one},
        {false, "BACKS", -1, BP::BackWidth, BP::BackHeight, two},
        {true, "ENDS", -1, 1, 2, two},
        {true, "TOPS", -1, 3, 4, two},
        {true, "BOTTOMS", -1, 5, 4, two},
        {true, "MICROWAVE FIXED SHELVES", -1, 13, 4, two},
        {true, "UPPER NAILERS", -1, 6, 4, two},
        {true, "LOWER NAILERS", -1, 7, 4, two},
        {true, "BACKS", -1, 8, 9, two},
        {true, "SHELVES", 10, 11, 12, two},
    };
    for (const Case& c : cases) {
        JobTables t;
        const bool ends = std::string_view(c.label) == "ENDS";
        for (int i = 0; i < 3; ++i) {
            const std::size_t r = c.overhead ? AddRow(t, "O", "OHM") : AddRow(t, "B", "B2D2D");
            BoxPartsRow& row = t.BoxParts[r];
            if (c.quantityColumn >= 0) row[static_cast<std::size_t>(c.quantityColumn)] = 1;
            row[c.first] = ends ? endA : a;
            row[c.second] = 5;
        }
        const std::string wanted = std::string("Square Feet for ") + c.label;
        std::string found;
        for (const std::string& line : TotalLines(MPARTSLIST(t)))
            if (line.ends_with(" " + wanted)) found = line;
        EXPECT_EQ(found, B(7) + c.total + B(5) + wanted) << (c.overhead ? "overhead " : "base ") << c.label;
    }
}

TEST(MPARTSLIST, SquareFeetCountAsOneBelowOneAndOtherwiseTheirWholePart) {
    struct Case {
        float width, height;  // one base back
        const char* total;
    };
    const std::vector<Case> cases = {
        {6, 6, "       1     Square Feet for BACKS"},          // 0.25
        {12, 12, "       1     Square Feet for BACKS"},        // exactly 1
        {14.4f, 19.9f, "       1     Square Feet for BACKS"},  // 1.99
        {100, 144, "       100   Square Feet for BACKS"},      // millimetres, unconverted
        {0, 30, ""},
        {-2, 30, ""},                                          // negative: no line
    };
    for (const Case& c : cases) {
        JobTables t;
        const std::size_t r = AddRow(t, "B", "B1D");
        t.BoxParts[r][BP::BackWidth] = c.width;
        t.BoxParts[r][BP::BackHeight] = c.height;
        const Lines totals = TotalLines(MPARTSLIST(t));
        EXPECT_EQ(totals, c.total[0] ? Lines{c.total} : Lines{}) << c.width << " x " << c.height;
    }
}

TEST(MPARTSLIST, GrowsPastAHundredSizes) {
    JobTables t;
    for (int i = 0; i < 130; ++i) {
        const std::size_t r = AddBase(t);
        t.BoxParts[r][BP::EndLength] = 20.0f + i;
        t.BoxParts[r][BP::ShelfLength] = 20.0f + i;
    }
    const BoxPartLists lists = CollectBoxParts(t);
    EXPECT_EQ(lists.lists[Kind(false, "Ends")].size(), 130u);
    EXPECT_EQ(lists.baseShelves.rows().size(), 130u);
    const Lines lines = MPARTSLIST(t);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with("Ends"); }), 130);
    EXPECT_NE(std::find(lines.begin(), lines.end(), Line(" 2", " 22 1/2 ", " 149", "Shelves")), lines.end());
}

}  // namespace
}  // namespace trevano::tallybook
