// One cabinet into its row of the job tables. Base rows are those with
// orientation "B" and a type other than "SD", stack-of-drawers rows "B" with
// "SD", overhead rows every other orientation (a blank one too). Type codes
// are compared trimmed and exactly, the orientation and the sink box as
// stored, the full top trimmed (a blank full top counts as a full top).
// Every value goes through Stored, so nothing infinite or undefined from a
// damaged file reaches a list; a value that was no finite single is noted.

#include "tallybook/process/INPUTTOARRAYS.h"

#include "computations/ComputationRules.h"

#include <string>

namespace trevano::tallybook {
namespace {

struct CabinetKind {
    std::string_view type;  // trimmed type code, a view into the record
    bool base = false;    // orientation "B"
    bool drawers = false; // "B" and "SD"
    bool sink = false;    // SinkBox "Y" as stored
    bool noFullTop = false;
};

CabinetKind KindOf(const CabinetRecord& c) {
    CabinetKind k;
    k.type = TrimmedView(c.CabinetType);
    k.base = c.Orientation[0] == 'B';
    k.drawers = k.base && k.type == "SD";
    k.sink = c.SinkBox[0] == 'Y';
    k.noFullTop = TrimmedView(c.FullTop) == "N";
    return k;
}

void SpreadBoxParts(BoxPartsRow& row, const CabinetRecord& c, const PartSizes& s, const CabinetKind& k,
                    bool& notFinite) {
    namespace C = BoxPartsColumn;
    using D = double;
    if (!k.base) {
        row[C::EndCount] = 2;
        row[C::EndWidth] = Stored(s.EndWidth, notFinite);
        row[C::EndLength] = Stored(s.EndLength, notFinite);
        row[C::OHTopDepth] = Stored(s.OHTopDepth, notFinite);
        row[C::OHInsideWidth] = Stored(s.OHInsideWidth, notFinite);
        row[C::OHBottomDepth] = Stored(s.OHBottomDepth, notFinite);
        row[C::OHUpperNailerHeight] = Stored(c.OHUpperNailerHeight, notFinite);
        row[C::OHLowerNailerHeight] = Stored(c.OHLowerNailerHeight, notFinite);
        row[C::OHBackWidth] = Stored(s.BackWidth, notFinite);
        row[C::OHBackHeight] = Stored(s.BackHeight, notFinite);
        row[C::OHShelfCount] = Stored(s.ShelfCount, notFinite);
        row[C::OHShelfDepth] = Stored(s.ShelfDepth, notFinite);
        row[C::OHShelfLength] = Stored(s.ShelfLength, notFinite);
        row[C::OHFixedShelfDepth] = Stored(s.FixedShelfDepth, notFinite);
        return;
    }
    // What base and stack-of-drawers rows share.
    row[C::EndCount] = 2;
    row[C::EndWidth] = Stored(s.EndWidth, notFinite);
    row[C::EndLength] = Stored(s.EndLength, notFinite);
    row[C::FloorWidth] = Stored(s.FloorWidth, notFinite);
    row[C::InsideWidth] = Stored(s.InsideWidth, notFinite);
    row[C::KickHeight] = Stored(c.KickHeight, notFinite);
    row[C::KickLength] = Stored(D(c.CabinetLength) + D(c.KickExtension), notFinite);
    row[C::TopSupportLength] = Stored(s.TopSupportLength, notFinite);
    row[C::TopSupportWidth] = Stored(c.TopSupportWidth, notFinite);
    row[C::NailerHeight] = Stored(c.NailerHeight, notFinite);
    row[C::BackWidth] = Stored(s.BackWidth, notFinite);
    row[C::BackHeight] = Stored(s.BackHeight, notFinite);
    row[C::TopCount] = k.noFullTop ? 0 : 1;
    row[C::TopRailCount] = k.noFullTop ? 1 : 0;

    if (k.drawers) {
        row[C::TopSupportCount] = k.noFullTop ? 1 : 0;
        row[C::TopRailWidth] = Stored(c.TopRailWidth, notFinite);
        row[C::RailWidth] = Stored(c.RailWidth, notFinite);
        // One rail under every drawer but the last, and one under the top
        // opening when there is one (the count is taken as a whole number).
        const int rails = c.DrawerOpeningHeight > 0 ? c.RemainingDrawers : c.RemainingDrawers - 1;
        row[C::RailCount] = Stored(rails, notFinite);
        return;  // no shelves, no partition
    }

    const bool noRails = k.type == "B1D" || k.type == "B2D";
    if (k.sink) {
        row[C::TopSupportCount] = 2;
        row[C::TopRailWidth] = 0;
    } else {
        row[C::TopSupportCount] = k.noFullTop ? 1 : 0;
        // Without a sink the one top support runs across the box between
        // the ends, as the cabinet's own cut list lists it; the computed top
        // support length is the sink box's front-to-back support.
        if (k.noFullTop) row[C::TopSupportLength] = Stored(s.InsideWidth, notFinite);
        row[C::TopRailWidth] = k.noFullTop ? Stored(c.TopRailWidth, notFinite) : 0.0f;
    }
    // The shelves the computation gave, a sink box's as any other's (none
    // when the cabinet has no shelves), as the cabinet's own cut list lists
    // them.
    row[C::ShelfCount] = Stored(s.ShelfCount, notFinite);
    row[C::ShelfDepth] = Stored(s.ShelfDepth, notFinite);
    row[C::ShelfLength] = Stored(s.ShelfLength, notFinite);
    row[C::RailWidth] = noRails ? 0.0f : k.sink ? Stored(s.SinkRailHeight, notFinite) : Stored(c.RailWidth, notFinite);
    row[C::RailCount] = noRails ? 0 : 1;
    if (k.type == "B2D2D") {
        row[C::PartitionHeight] = Stored(c.DrawerOpeningHeight, notFinite);
        row[C::PartitionWidth] = Stored(s.PartitionWidth, notFinite);
    }
}

// The drawer counts of a stack: top box when there is a top opening, bottom
// box when there is a bottom opening, the other remaining drawers between.
struct StackGroups {
    bool valid = false;  // neither opening negative
    bool top = false;
    bool bottom = false;
    int middle = 0;
};

StackGroups GroupsOf(const CabinetRecord& c) {
    StackGroups g;
    const float doh = c.DrawerOpeningHeight;
    const float boh = c.BottomOpeningHeight;
    g.valid = (doh == 0 || doh > 0) && (boh == 0 || boh > 0);
    g.top = doh > 0;
    g.bottom = boh > 0;
    g.middle = g.bottom ? c.RemainingDrawers - 1 : c.RemainingDrawers;
    return g;
}

void SpreadDrawerBoxes(DrawerBoxesRow& row, const CabinetRecord& c, const PartSizes& s, const CabinetKind& k,
                       bool& notFinite) {
    namespace C = DrawerBoxesColumn;
    using D = double;
    const D fullWidth = D(c.CabinetLength) - 2 * D(c.EndThickness) - D(c.DrawerSideClearance);
    if (k.drawers) {
        row[C::DrawerBottomWidth] = Stored(s.DrawerBottomWidth, notFinite);
        row[C::DrawerBottomLength] = Stored(s.DrawerBottomLength, notFinite);
        row[C::DrawerBoxWidth] = Stored(fullWidth, notFinite);
        const StackGroups g = GroupsOf(c);
        if (!g.valid) return;
        // Without a bottom opening the lowest box is lower than the middle
        // ones (its front laps the floor): a group of its own whenever its
        // height is above 0, as the cabinet's own cut list lists it. Its
        // front keeps the middle fronts' height.
        const bool lowestBox = g.bottom || s.BottomDrawerSideHeight > 0;
        const int middle = lowestBox && !g.bottom ? g.middle - 1 : g.middle;
        row[C::TopBoxCount] = g.top ? 1 : 0;
        row[C::TopBoxSideHeight] = g.top ? Stored(s.DrawerSideHeight, notFinite) : 0.0f;
        row[C::MiddleBoxCount] = Stored(middle, notFinite);
        row[C::MiddleBoxSideHeight] = Stored(s.MiddleDrawerSideHeight, notFinite);
        row[C::BottomBoxCount] = lowestBox ? 1 : 0;
        row[C::BottomBoxSideHeight] = lowestBox ? Stored(s.BottomDrawerSideHeight, notFinite) : 0.0f;
        row[C::DrawerEndLength] = Stored(s.DrawerEndLength, notFinite);
        row[C::DrawerSideLength] = Stored(s.DrawerSideLength, notFinite);
        return;
    }
    // The other base types: a sink box and the door-only types have no
    // drawer box (their row is all 0), nor has a type no table knows.
    if (k.sink || k.type == "B1D" || k.type == "B2D") return;
    if (k.type == "B1D1D" || k.type == "B2D1D") {
        row[C::TopBoxCount] = 1;
        row[C::DrawerBoxWidth] = Stored(fullWidth, notFinite);
    } else if (k.type == "B2D2D") {
        row[C::TopBoxCount] = 2;
        row[C::DrawerBoxWidth] = Stored(D(c.CabinetLength) / 2 - D(c.EndThickness) - D(c.PartitionThickness) / 2 -
                                      D(c.DrawerSideClearance), notFinite);
    } else {
        return;
    }
    row[C::TopBoxSideHeight] = Stored(s.DrawerSideHeight, notFinite);
    row[C::DrawerEndLength] = Stored(s.DrawerEndLength, notFinite);
    row[C::DrawerSideLength] = Stored(s.DrawerSideLength, notFinite);
    row[C::DrawerBottomWidth] = Stored(s.DrawerBottomWidth, notFinite);
    row[C::DrawerBottomLength] = Stored(s.DrawerBottomLength, notFinite);
}

void SpreadDoorsFronts(DoorsFrontsRow& row, const CabinetRecord& c, const CabinetKind& k, bool& notFinite) {
    namespace C = DoorsFrontsColumn;
    row[C::OrientationMark] = c.Orientation[0] == 'B' ? 1.0f : c.Orientation[0] == 'O' ? 2.0f : 0.0f;
    const auto baseDoors = [&](float count) {
        row[C::BaseDoorCount] = count;
        row[C::BaseDoorWidth] = Stored(c.DoorWidth, notFinite);
        row[C::BaseDoorHeight] = Stored(c.DoorHeight, notFinite);
    };
    const auto firstFronts = [&](float count) {
        row[C::Front1Count] = count;
        row[C::Front1Height] = Stored(c.FrontHeight, notFinite);
        row[C::Front1Width] = Stored(c.FrontWidth, notFinite);
    };
    const auto overheadDoors = [&](float count) {
        row[C::OHDoorCount] = count;
        row[C::OHDoorWidth] = Stored(c.DoorWidth, notFinite);
        row[C::OHDoorHeight] = Stored(c.DoorHeight, notFinite);
    };
    const std::string_view t = k.type;
    if (t == "B1D") baseDoors(1);
    else if (t == "B2D") baseDoors(2);
    else if (t == "B1D1D") baseDoors(1), firstFronts(1);
    else if (t == "B2D1D") baseDoors(2), firstFronts(1);
    else if (t == "B2D2D") baseDoors(2), firstFronts(2);
    else if (t == "OH1D") overheadDoors(1);
    else if (t == "OH2D") overheadDoors(2);
    else if (t == "OHM") overheadDoors(c.OHDoorCount == 1 ? 1.0f : 2.0f);
    else if (t == "SD") {
        const StackGroups g = GroupsOf(c);
        if (!g.valid) return;
        if (g.top) firstFronts(1);
        if (g.middle > 0) {
            row[C::Front2Count] = Stored(g.middle, notFinite);
            row[C::Front2Height] = Stored(c.MiddleFrontHeight, notFinite);
            row[C::Front2Width] = Stored(c.FrontWidth, notFinite);
        }
        if (g.bottom) {
            row[C::Front3Count] = 1;
            row[C::Front3Height] = Stored(c.BottomFrontHeight, notFinite);
            row[C::Front3Width] = Stored(c.FrontWidth, notFinite);
        }
    }
}

}  // namespace

bool INPUTTOARRAYS(JobTables& tables, std::size_t cabRow, const CabinetRecord& cabinet, const PartSizes& sizes,
                   ListKind kind) {
    if (cabRow >= tables.rowCount()) return true;
    bool notFinite = false;
    tables.CabStr[cabRow] = CabStrRow{TextOf(cabinet.Orientation), TextOf(cabinet.CabinetType),
                                      TextOf(cabinet.FullTop), TextOf(cabinet.SinkBox)};
    const CabinetKind k = KindOf(cabinet);
    switch (kind) {
    case ListKind::BoxParts:
        tables.BoxParts[cabRow] = BoxPartsRow{};
        SpreadBoxParts(tables.BoxParts[cabRow], cabinet, sizes, k, notFinite);
        break;
    case ListKind::DrawerBoxes:
        tables.DrawerBoxes[cabRow] = DrawerBoxesRow{};
        if (k.base) SpreadDrawerBoxes(tables.DrawerBoxes[cabRow], cabinet, sizes, k, notFinite);
        break;
    case ListKind::DoorsFronts:
        tables.DoorsFronts[cabRow] = DoorsFrontsRow{};
        SpreadDoorsFronts(tables.DoorsFronts[cabRow], cabinet, k, notFinite);
        break;
    }
    return !notFinite;
}

}  // namespace trevano::tallybook
