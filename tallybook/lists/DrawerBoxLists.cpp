/*
 * Collects the drawer boxes of a job's base cabinets into four size lists: boxes, sides, ends and
 * bottoms. TakeDrawerBoxes takes one cabinet. It seeds the lists from the first base cabinet and
 * merges every later one through Enter. CollectDrawerBoxes feeds it the paired CabStr and
 * DrawerBoxes rows in order. Each drawer counts two sides, two ends and one bottom.
 */
#include "tallybook/lists/DrawerBoxLists.h"

#include "common/CabinetRecord.h"

#include <algorithm>
#include <optional>

namespace trevano::tallybook {
namespace {

// One drawer group of a cabinet: how many drawers, and the side height they share.
struct Group {
    float count;
    float sideHeight;
};

struct CabinetDrawers {
    Group groups[3];  // top, middle, bottom
    // Width and lengths are per cabinet, so its three groups differ only in count and side height.
    float boxWidth, sideLength, endLength, bottomWidth, bottomLength;
    // One bottom per drawer, over all three groups.
    float bottoms() const { return groups[0].count + groups[1].count + groups[2].count; }
};

CabinetDrawers DrawersOf(const DrawerBoxesRow& r) {
    namespace C = DrawerBoxesColumn;
    return {{{r[C::TopBoxCount], r[C::TopBoxSideHeight]},
             {r[C::MiddleBoxCount], r[C::MiddleBoxSideHeight]},
             {r[C::BottomBoxCount], r[C::BottomBoxSideHeight]}},
            r[C::DrawerBoxWidth],
            r[C::DrawerSideLength],
            r[C::DrawerEndLength],
            r[C::DrawerBottomWidth],
            r[C::DrawerBottomLength]};
}

// Only cabinets whose trimmed orientation is exactly "B" have their drawers listed.
bool IsBase(const CabStrRow& row) { return TrimmedView(row.Orientation) == "B"; }

// The seed cabinet's group g: added to row `into` when given, else a new row.
void SeedGroup(DrawerBoxLists& lists, const CabinetDrawers& d, const Group& g, std::optional<std::size_t> into) {
    if (into) {
        lists.DrawerBoxRows.AddTo(*into, g.count);
        // Each box has two sides and two ends, so adding 3 boxes to a row adds 6 sides and 6 ends.
        lists.DrawerSideRows.AddTo(*into, 2 * g.count);
        lists.DrawerEndRows.AddTo(*into, 2 * g.count);
        return;
    }
    lists.DrawerBoxRows.Add(g.count, {g.sideHeight, d.boxWidth, d.sideLength});
    lists.DrawerSideRows.Add(2 * g.count, {g.sideHeight, d.sideLength});
    lists.DrawerEndRows.Add(2 * g.count, {g.sideHeight, d.endLength});
}

void Seed(DrawerBoxLists& lists, const CabinetDrawers& d) {
    // Bottoms are added first and always, so DrawerBottomRows is non-empty once any base cabinet
    // has been taken.
    lists.DrawerBottomRows.Add(d.bottoms(), {d.bottomWidth, d.bottomLength});
    const Group& top = d.groups[0];
    const Group& middle = d.groups[1];
    const Group& bottom = d.groups[2];
    // The top group always gets row 0, even with no drawers; the groups below are matched against
    // it by side height alone.
    SeedGroup(lists, d, top, std::nullopt);
    bool middleRow = false;
    if (middle.count > 0) {
        if (middle.sideHeight == top.sideHeight) {
            // For example, top at height 4 with middle and bottom at height 6 makes row 0 for the
            // top and row 1 for the middle. The bottom then joins row 1.
            SeedGroup(lists, d, middle, 0);
        } else {
            SeedGroup(lists, d, middle, std::nullopt);
            middleRow = true;
        }
    }
    if (bottom.count > 0) {
        if (bottom.sideHeight == top.sideHeight) SeedGroup(lists, d, bottom, 0);
        else if (middleRow && bottom.sideHeight == middle.sideHeight) SeedGroup(lists, d, bottom, 1);
        else SeedGroup(lists, d, bottom, std::nullopt);
    }
}

void Merge(DrawerBoxLists& lists, const CabinetDrawers& d) {
    // Every group is entered, count 0 included; what Enter does with equal sizes or a zero
    // quantity is the list's own rule.
    for (const Group& g : d.groups) lists.DrawerBoxRows.Enter(g.count, {g.sideHeight, d.boxWidth, d.sideLength});
    for (const Group& g : d.groups) lists.DrawerSideRows.Enter(2 * g.count, {g.sideHeight, d.sideLength});
    for (const Group& g : d.groups) lists.DrawerEndRows.Enter(2 * g.count, {g.sideHeight, d.endLength});
    lists.DrawerBottomRows.Enter(d.bottoms(), {d.bottomWidth, d.bottomLength});
}

}  // namespace

void TakeDrawerBoxes(DrawerBoxLists& lists, const CabStrRow& cabinet, const DrawerBoxesRow& boxes) {
    // A non-base cabinet changes nothing, so it does not count as the seed.
    if (!IsBase(cabinet)) return;
    // Seeding always gives the bottoms their row 0.
    if (lists.DrawerBottomRows.size() == 0) Seed(lists, DrawersOf(boxes));
    else Merge(lists, DrawersOf(boxes));
}

DrawerBoxLists CollectDrawerBoxes(const JobTables& tables) {
    DrawerBoxLists lists;
    // Rows are paired by index up to the shorter table; any extra rows of the longer one are
    // ignored.
    const std::size_t rows = std::min(tables.CabStr.size(), tables.DrawerBoxes.size());
    for (std::size_t c = 0; c < rows; ++c) TakeDrawerBoxes(lists, tables.CabStr[c], tables.DrawerBoxes[c]);
    return lists;
}

}  // namespace trevano::tallybook
