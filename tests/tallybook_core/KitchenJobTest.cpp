// One small kitchen designed in Boxdesk and listed by Tallybook: every part
// of each cabinet's own cut list is in the master lists at the same sizes
// and in the same numbers (summed over the cabinets that share a size), and
// no master list holds a part that no cut list has.
//
// The kitchen: a two-door sink base 36 long, a one-drawer-over-one-door
// base 18, a two-door overhead 30 by 30, and a stack of drawers 18 with a
// top opening of 6 over three drawers, no bottom opening and a kick
// extension of 3/4. Their standards set apart what a formula could confuse:
// the doors lap the floor by 5/8, the fronts their rail by 3/8; dovetails
// 3/8 and dadoes 1/4 with inset drawer bottoms; rails 1 3/4 wide and 1 1/2
// high.

#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/logic/ComputedPartsCheck.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"
#include "tallybook/process/ProcessJob.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace trevano {
namespace {

using Lines = std::vector<std::string>;

// The shop's standards, the same for every cabinet of the kitchen: the
// example base cabinet's (units "F", no full top, shelves every 12, inset
// drawer bottoms, dovetails 3/8, 1/16 edging), with the overlays at the
// floor, the dadoes, the rail width and the shelf clip clearance set apart.
CabinetRecord KitchenStandards(const char* type, const char* id) {
    CabinetRecord c = testing::ExampleBaseCabinet({.type = type, .id = id});
    c.DoorOverlayBottom = 0.625f;
    c.FrontOverlayBottom = 0.375f;
    c.DrawerDadoDepth = 0.25f;
    c.RailWidth = 1.75f;
    c.ShelfClipClearance = 0.125f;
    return c;
}

std::vector<CabinetRecord> Kitchen() {
    CabinetRecord sink = KitchenStandards("B2D", "SINK 36");
    sink.CabinetLength = 36;
    SetText(sink.SinkBox, "Y");
    CabinetRecord drawer = KitchenStandards("B1D1D", "DRAWER 18");
    drawer.CabinetLength = 18;
    drawer.DrawerOpeningHeight = 6;
    CabinetRecord stack = KitchenStandards("SD", "STACK 18");
    stack.CabinetLength = 18;
    stack.DrawerOpeningHeight = 6;
    stack.BottomOpeningHeight = 0;
    stack.RemainingDrawers = 3;
    stack.KickExtension = 0.75f;
    SetText(stack.KickExtensionSide, "L");
    // The overhead standards of the examples, and the shop's shelf spacing.
    CabinetRecord wall = testing::ExampleOverheadCabinet({.type = "OH2D", .id = "WALL 30"});
    wall.CabinetLength = 30;
    wall.OHCabinetHeight = 30;
    wall.ShelfSpacing = sink.ShelfSpacing;
    return {sink, drawer, wall, stack};
}

// Produce Cutlist as Boxdesk runs it: the computation, the refusal (none
// for these cabinets), the cabinet's cut list. The record keeps what the
// computation stored, as Save Cabinet writes it.
Lines BoxdeskCutlist(CabinetRecord& cabinet) {
    PartSizes sizes;
    testing::ComputeItsKind(cabinet, sizes);
    EXPECT_FALSE(CheckComputedParts(cabinet, sizes)) << TextOf(cabinet.CabinetID);
    const std::string type = Trimmed(cabinet.CabinetType);
    if (cabinet.Orientation[0] == 'O') return OHCutlistLines(cabinet, sizes);
    return type == "SD" ? SDCutlistLines(cabinet, sizes) : BaseCutlistLines(cabinet, sizes);
}

std::string TrimmedText(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A part of a master list: the list, its section ("base", "overhead"), the
// item and the two size texts. Drawer boxes are keyed by their height.
using Part = std::tuple<std::string, std::string, std::string, std::string, std::string>;
using Parts = std::map<Part, int>;

// Where a line of a cabinet's cut list belongs in the master lists.
struct Destination {
    const char* list;
    const char* item;
};

const std::map<std::string, Destination> kBaseItems = {
    {"Ends", {"box parts", "Ends"}},          {"Top", {"box parts", "Tops"}},
    {"Floor", {"box parts", "Floors"}},       {"Short Partition(s)", {"box parts", "Short Partitions"}},
    {"Kick", {"box parts", "Kicks"}},         {"Bottom Brace", {"box parts", "Bottom Braces"}},
    {"Nailer", {"box parts", "Nailers"}},     {"Top Rail", {"box parts", "TopRails"}},
    {"Rail", {"box parts", "Rails"}},         {"Top Support", {"box parts", "Top Supports"}},
    {"Top Supports", {"box parts", "Top Supports"}}, {"Back", {"box parts", "Backs"}},
    {"Shelves", {"box parts", "Shelves"}},    {"Drawer Sides", {"drawer boxes", "Sides"}},
    {"Drawer Ends", {"drawer boxes", "Ends"}}, {"Drawer Bottom(s)", {"drawer boxes", "Bottoms"}},
    {"Door(s)", {"doors", "Doors"}},          {"Drawer Front", {"doors", "Drawer Fronts"}},
    {"Drawer Front(s)", {"doors", "Drawer Fronts"}},
};
const std::map<std::string, Destination> kOverheadItems = {
    {"Ends", {"box parts", "Ends"}},          {"Top", {"box parts", "Tops"}},
    {"Bottom", {"box parts", "Bottoms"}},     {"Fixed Shelf", {"box parts", "Micro Shelf"}},
    {"Upper Nailer", {"box parts", "Upper Nailers"}}, {"Lower Nailer", {"box parts", "Lower Nailers"}},
    {"Back", {"box parts", "Backs"}},         {"Shelves", {"box parts", "Shelves"}},
    {"Door", {"doors", "Doors"}},             {"Door(s)", {"doors", "Doors"}},
};

// The parts of the cabinets' cut lists (quantity in columns 8 to 17, sizes
// from 18 and 40, item from 56), as the master lists should hold them: a
// pair of drawer sides is also one box of that height.
Parts PartsOfCutlists(const std::vector<CabinetRecord>& cabinets, const std::vector<Lines>& cutlists) {
    Parts parts;
    for (std::size_t i = 0; i < cabinets.size(); ++i) {
        const bool overhead = cabinets[i].Orientation[0] == 'O';
        const std::string section = overhead ? "overhead" : "base";
        for (const std::string& line : cutlists[i]) {
            if (line.empty()) continue;
            const int quantity = std::stoi(TrimmedText(line.substr(7, 10)));
            const std::string first = TrimmedText(line.substr(17, 11)), second = TrimmedText(line.substr(39, 11));
            const Destination to = (overhead ? kOverheadItems : kBaseItems).at(line.substr(55));
            parts[{to.list, section, to.item, first, second}] += quantity;
            if (std::string(to.item) == "Sides") parts[{"drawer boxes", section, "BOXES", first, ""}] += quantity / 2;
        }
    }
    return parts;
}

// The parts of a master list: part lines (quantity in columns 10 to 15,
// sizes from 16 and 38, the "X" in 32, item from 52) and box lines (count,
// then height, width and depth joined by " X ", then "BOXES"), up to the
// totals; the section changes at the "*" line.
void AddPartsOfMasterList(const Lines& lines, const std::string& list, Parts& parts) {
    std::string section = "base";
    for (const std::string& line : lines) {
        if (line == "**") break;
        if (line == "*") section = "overhead";
        if (line.size() > 51 && line.compare(26, 11, "     X     ") == 0) {
            parts[{list, section, line.substr(51), TrimmedText(line.substr(15, 11)),
                   TrimmedText(line.substr(37, 11))}] += std::stoi(TrimmedText(line.substr(9, 6)));
        } else if (line.size() == 56 && line.ends_with("  BOXES")) {
            parts[{list, section, "BOXES", TrimmedText(line.substr(13, 10)), ""}] +=
                std::stoi(TrimmedText(line.substr(9, 4)));
        }
    }
}

TEST(KitchenJob, MasterListsHoldEachCabinetsOwnParts) {
    std::vector<CabinetRecord> kitchen = Kitchen();
    std::vector<Lines> cutlists;
    testing::TempFolder folder;
    std::vector<std::string> files;
    for (CabinetRecord& cabinet : kitchen) {
        cutlists.push_back(BoxdeskCutlist(cabinet));
        files.push_back((folder / (TrimmedText(TextOf(cabinet.CabinetID)) + ".cbe")).string());
        ASSERT_TRUE(WriteRecordFile(files.back(), cabinet));
    }

    // What each cabinet's own cut list holds, worked by hand from the
    // standards where a formula is most easily got wrong:
    // the sink base's two shelves 24 - 1/4 - 1/4 by 34 1/2 - 1/8; the
    // stack's kick 18 + 3/4 and a rail under each of its four drawers but
    // the lowest; its boxes: top 6 - 1/2, middle fronts (5/8 + 29 + 1/2 -
    // 6 7/8 - 3/8) / 3 = 7 5/8 with boxes 7 5/8 - 3/8 - 1/2 - 1/2 = 6 1/4,
    // the lowest 6 1/4 - 5/8 + 3/8 = 6; the base drawer's inset bottom its
    // end 18 - 1 1/2 - 1 1/16 - 1 + 3/4 = 15 3/16 less both dovetails plus
    // the dadoes.
    const auto has = [](const Lines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has(cutlists[0], "       2         23 1/2          X     34 3/8          Shelves"));
    EXPECT_TRUE(has(cutlists[3], "       1         4               X     18 3/4          Kick"));
    EXPECT_TRUE(has(cutlists[3], "       3         1 3/4           X     16 1/2          Rail"));
    EXPECT_TRUE(has(cutlists[3], "       2         5 1/2           X     21              Drawer Sides"));
    EXPECT_TRUE(has(cutlists[3], "       4         6 1/4           X     21              Drawer Sides"));
    EXPECT_TRUE(has(cutlists[3], "       2         6               X     21              Drawer Sides"));
    EXPECT_TRUE(has(cutlists[3], "       3         7 1/2           X     17 5/8          Drawer Front"));
    EXPECT_TRUE(has(cutlists[1], "       1         14 15/16        X     20 1/2          Drawer Bottom(s)"));

    Parts listed;
    const auto listOf = [&](tallybook::ListKind kind, auto build, const std::string& name) {
        tallybook::ProcessedJob job = tallybook::ProcessJob(files, kind, KeepEveryCabinet);
        EXPECT_TRUE(job.leftOut.empty()) << name;
        AddPartsOfMasterList(build(job.tables), name, listed);
    };
    listOf(tallybook::ListKind::BoxParts, tallybook::MPARTSLIST, "box parts");
    listOf(tallybook::ListKind::DrawerBoxes, tallybook::DBCUTLIST, "drawer boxes");
    listOf(tallybook::ListKind::DoorsFronts, tallybook::DFCUTLIST, "doors");

    // Each part in both, by the same count; what one holds and the other
    // lacks is named.
    const Parts expected = PartsOfCutlists(kitchen, cutlists);
    ASSERT_FALSE(expected.empty());
    Parts all = expected;
    all.insert(listed.begin(), listed.end());
    for (const auto& [part, count] : all) {
        const auto [list, section, item, first, second] = part;
        const auto countIn = [&part](const Parts& parts) { return parts.contains(part) ? parts.at(part) : 0; };
        EXPECT_EQ(countIn(listed), countIn(expected))
            << list << ", " << section << ": " << item << " " << first << " X " << second
            << " (master list, cut lists)";
    }
    // Whatever the two share, the master lists hold at least these, worked
    // by hand: the sink base's shelves beside the drawer base's; boxes of
    // the drawer base and the stack's top (5 1/2), the stack's two middle
    // ones and its lowest.
    const std::map<std::string, int> boxes = {{"5 1/2", 2}, {"6 1/4", 2}, {"6", 1}};
    for (const auto& [height, count] : boxes)
        EXPECT_EQ((listed[{"drawer boxes", "base", "BOXES", height, ""}]), count) << height;
    EXPECT_EQ((listed[{"box parts", "base", "Shelves", "23 1/2", "34 3/8"}]), 2);
    EXPECT_EQ((listed[{"box parts", "base", "Shelves", "23 1/2", "16 3/8"}]), 1);
}

}  // namespace
}  // namespace trevano
