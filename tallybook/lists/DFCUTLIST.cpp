/*
 * Builds the doors and drawer fronts master cut list. CollectDoorsFronts runs each DoorsFronts row
 * through TakeDoorsFronts into three size lists and recounts the base and overhead cabinets into
 * the tables. DFCUTLIST prints a section only for the kinds those counts show, then all three
 * square-foot totals. DoorsFrontsListIsFinite checks a collection made on a copy of the tables.
 * LeftOutOfDoorsFronts finds the rows to drop by taking them one at a time into watched lists.
 * Doors and fronts are rounded differently for their totals.
 */
#include "tallybook/lists/DFCUTLIST.h"

#include "tallybook/process/MasterListText.h"
#include "tallybook/process/WatchSizeRows.h"

#include <algorithm>

namespace trevano::tallybook {
namespace {

namespace C = DoorsFrontsColumn;

// One part kind of one cabinet: how many, and the two sizes in the order the list keeps them.
struct Entry {
    float quantity;
    std::array<float, 2> sizes;
};

Entry BaseDoorOf(const DoorsFrontsRow& r) { return {r[C::BaseDoorCount], {r[C::BaseDoorWidth], r[C::BaseDoorHeight]}}; }
Entry OverheadDoorOf(const DoorsFrontsRow& r) { return {r[C::OHDoorCount], {r[C::OHDoorWidth], r[C::OHDoorHeight]}}; }
// Front group 1, 2 or 3: quantity, height, width.
Entry FrontOf(const DoorsFrontsRow& r, std::size_t group) {
    // Each front group has three columns: count, height, width. Group 3, for example, has its
    // count at Front1Count + 6 and its sizes at + 7 and + 8.
    const std::size_t count = C::Front1Count + 3 * (group - 1);
    return {r[count], {r[count + 1], r[count + 2]}};
}

void Count(JobTables& tables, const DoorsFrontsRow& r) {
    // Only the marks 1 and 2 are counted; a row with any other mark adds to neither count.
    if (r[C::OrientationMark] == 1) ++tables.BaseCount;
    if (r[C::OrientationMark] == 2) ++tables.OverheadCount;
}

}  // namespace

void TakeDoorsFronts(DoorLists& lists, const DoorsFrontsRow& row) {
    // The first row seeds: the base doors always have their row 0 then.
    if (lists.BaseDoors.size() == 0) {
        // The seed adds without comparing, so the first cabinet's base door, overhead door and
        // first front each get a row even at quantity 0.
        const Entry door = BaseDoorOf(row);
        lists.BaseDoors.Add(door.quantity, door.sizes);
        const Entry overhead = OverheadDoorOf(row);
        lists.OverheadDoors.Add(overhead.quantity, overhead.sizes);
        const Entry front = FrontOf(row, 1);
        lists.DrawerFronts.Add(front.quantity, front.sizes);
        // The first cabinet's further front groups take rows of their own.
        for (std::size_t group = 2; group <= 3; ++group) {
            const Entry e = FrontOf(row, group);
            // A further group with no fronts makes no row. Otherwise the seed's own groups are
            // never merged together, even at equal sizes.
            if (e.quantity > 0) lists.DrawerFronts.Add(e.quantity, e.sizes);
        }
        return;
    }
    const Entry d = BaseDoorOf(row);
    // Later rows go through Enter for every group, quantity 0 included. It is the list's own Enter
    // that decides whether a row merges or is listed.
    lists.BaseDoors.Enter(d.quantity, d.sizes);
    const Entry o = OverheadDoorOf(row);
    lists.OverheadDoors.Enter(o.quantity, o.sizes);
    for (std::size_t group = 1; group <= 3; ++group) {
        const Entry e = FrontOf(row, group);
        lists.DrawerFronts.Enter(e.quantity, e.sizes);
    }
}

DoorLists CollectDoorsFronts(JobTables& tables) {
    DoorLists lists;
    // The counts are reset before counting, so a second collection on the same tables does not add
    // to the first.
    tables.BaseCount = 0;
    tables.OverheadCount = 0;
    for (const DoorsFrontsRow& row : tables.DoorsFronts) {
        Count(tables, row);
        TakeDoorsFronts(lists, row);
    }
    return lists;
}

namespace {

// How each list's products are rounded for its total.
constexpr ProductRounding kDoorRounding = ProductRounding::EachMultiplication;
constexpr ProductRounding kFrontRounding = ProductRounding::OnceAfterBoth;

}  // namespace

std::vector<std::string> DFCUTLIST(JobTables& tables) {
    const DoorLists lists = CollectDoorsFronts(tables);
    std::vector<std::string> lines;
    lines.reserve(lists.BaseDoors.size() + lists.DrawerFronts.size() + lists.OverheadDoors.size() + 32);
    // Every heading is underlined for exactly its own length.
    const auto heading = [&](std::string_view title) { AddHeading(lines, 7, title, title.size()); };
    // With no base cabinets counted, the base doors and drawer fronts are not listed, though their
    // totals are still printed below.
    if (tables.BaseCount > 0) {
        heading("MASTER CUTLIST FOR BASE DOORS AND DRAWER FRONTS");
        AddListedPartLines(lines, lists.BaseDoors.rows(), "Doors");
        AddBlankLines(lines, 2);
        AddListedPartLines(lines, lists.DrawerFronts.rows(), "Drawer Fronts");
        AddBlankLines(lines, 2);
    }
    if (tables.OverheadCount > 0) {
        // The "*" separator appears only between the two sections, when both are printed.
        if (tables.BaseCount > 0) lines.push_back("*");
        heading("MASTER CUTLIST FOR OVERHEAD DOORS");
        AddListedPartLines(lines, lists.OverheadDoors.rows(), "Doors");
        AddBlankLines(lines, 2);
    }
    lines.push_back("**");
    AddBlankLines(lines, 3);
    // The totals are always printed for all three lists, whatever the counts.
    heading("TOTAL SQUARE FEET OF MATERIAL FOR DOORS AND DRAWER FRONTS");
    AddSquareFeetLine(lines, lists.BaseDoors.rows(), kDoorRounding, " Square Feet for BASE DOORS");
    AddBlankLines(lines, 1);
    AddSquareFeetLine(lines, lists.OverheadDoors.rows(), kDoorRounding, " Square Feet for OVERHEAD DOORS");
    AddBlankLines(lines, 1);
    // Drawer fronts use kFrontRounding, so their products are rounded once after both sizes. Doors
    // are rounded after each multiplication.
    AddSquareFeetLine(lines, lists.DrawerFronts.rows(), kFrontRounding, " Square Feet for DRAWER FRONTS");
    AddBlankLines(lines, 1);
    // Ends the list with two blank lines.
    AddBlankLines(lines, 1);
    return lines;
}

bool DoorsFrontsListIsFinite(const JobTables& tables) {
    // The copy keeps the caller's BaseCount and OverheadCount as they were.
    JobTables counted = tables;  // the collection counts the cabinets into the tables
    const DoorLists lists = CollectDoorsFronts(counted);
    return SquareFeetAreFinite(lists.BaseDoors.rows(), kDoorRounding) &&
           SquareFeetAreFinite(lists.OverheadDoors.rows(), kDoorRounding) &&
           SquareFeetAreFinite(lists.DrawerFronts.rows(), kFrontRounding);
}

// Only the three square-foot totals are watched; the door lists get no separate row check,
// matching DoorsFrontsListIsFinite.
std::vector<std::size_t> LeftOutOfDoorsFronts(const JobTables& tables, const std::vector<std::size_t>& rows) {
    if (DoorsFrontsListIsFinite(tables)) return {};
    DoorLists lists;
    std::vector<std::unique_ptr<WatchedList>> watched;
    watched.push_back(WatchSquareInches(lists.BaseDoors, kDoorRounding));
    watched.push_back(WatchSquareInches(lists.OverheadDoors, kDoorRounding));
    watched.push_back(WatchSquareInches(lists.DrawerFronts, kFrontRounding));
    // Row indices refer to tables.DoorsFronts.
    return LeftOutInOnePass(rows, watched, [&](std::size_t row) { TakeDoorsFronts(lists, tables.DoorsFronts[row]); });
}

}  // namespace trevano::tallybook
