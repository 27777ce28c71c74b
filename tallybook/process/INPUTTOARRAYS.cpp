// One cabinet into its row of the job tables. Base rows are those with
// orientation "B" and a type other than "SD", stack-of-drawers rows "B" with
// "SD", overhead rows every other orientation (a blank one too). Type codes
// are compared trimmed and exactly, the orientation and the sink box as
// stored, the full top trimmed (a blank full top counts as a full top).
// Every value goes through the row's one SingleStore, so nothing infinite or
// undefined from a damaged file reaches a list; a value that was no finite
// single is noted there.

#include "tallybook/process/INPUTTOARRAYS.h"

#include "computations/ComputationRules.h"

#include <stdexcept>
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
                    SingleStore& stored) {
    namespace C = BoxPartsColumn;
    using D = double;
    if (!k.base) {
        row[C::EndCount] = 2;
        row[C::EndWidth] = stored(s.EndWidth);
        row[C::EndLength] = stored(s.EndLength);
        row[C::OHTopDepth] = stored(s.OHTopDepth);
        row[C::OHInsideWidth] = stored(s.OHInsideWidth);
        row[C::OHBottomDepth] = stored(s.OHBottomDepth);
        row[C::OHUpperNailerHeight] = stored(c.OHUpperNailerHeight);
        row[C::OHLowerNailerHeight] = stored(c.OHLowerNailerHeight);
        row[C::OHBackWidth] = stored(s.BackWidth);
        row[C::OHBackHeight] = stored(s.BackHeight);
        row[C::OHShelfCount] = stored(s.ShelfCount);
        row[C::OHShelfDepth] = stored(s.ShelfDepth);
        row[C::OHShelfLength] = stored(s.ShelfLength);
        row[C::OHFixedShelfDepth] = stored(s.FixedShelfDepth);
        return;
    }
    // What base and stack-of-drawers rows share.
    row[C::EndCount] = 2;
    row[C::EndWidth] = stored(s.EndWidth);
    row[C::EndLength] = stored(s.EndLength);
    row[C::FloorWidth] = stored(s.FloorWidth);
    row[C::InsideWidth] = stored(s.InsideWidth);
    row[C::KickHeight] = stored(c.KickHeight);
    row[C::KickLength] = stored(D(c.CabinetLength) + D(c.KickExtension));
    row[C::TopSupportLength] = stored(s.TopSupportLength);
    row[C::TopSupportWidth] = stored(c.TopSupportWidth);
    row[C::NailerHeight] = stored(c.NailerHeight);
    row[C::BackWidth] = stored(s.BackWidth);
    row[C::BackHeight] = stored(s.BackHeight);
    row[C::TopCount] = k.noFullTop ? 0 : 1;
    row[C::TopRailCount] = k.noFullTop ? 1 : 0;

    if (k.drawers) {
        row[C::TopSupportCount] = k.noFullTop ? 1 : 0;
        row[C::TopRailWidth] = stored(c.TopRailWidth);
        row[C::RailWidth] = stored(c.RailWidth);
        // One rail under every drawer but the last, and one under the top
        // opening when there is one (the count is taken as a whole number).
        const int rails = c.DrawerOpeningHeight > 0 ? c.RemainingDrawers : c.RemainingDrawers - 1;
        row[C::RailCount] = stored(rails);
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
        if (k.noFullTop) row[C::TopSupportLength] = stored(s.InsideWidth);
        row[C::TopRailWidth] = k.noFullTop ? stored(c.TopRailWidth) : 0.0f;
    }
    // The shelves the computation gave, a sink box's as any other's (none
    // when the cabinet has no shelves), as the cabinet's own cut list lists
    // them.
    row[C::ShelfCount] = stored(s.ShelfCount);
    row[C::ShelfDepth] = stored(s.ShelfDepth);
    row[C::ShelfLength] = stored(s.ShelfLength);
    row[C::RailWidth] = noRails ? 0.0f : k.sink ? stored(s.SinkRailHeight) : stored(c.RailWidth);
    row[C::RailCount] = noRails ? 0 : 1;
    if (k.type == "B2D2D") {
        row[C::PartitionHeight] = stored(c.DrawerOpeningHeight);
        row[C::PartitionWidth] = stored(s.PartitionWidth);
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
                       SingleStore& stored) {
    namespace C = DrawerBoxesColumn;
    using D = double;
    const D fullWidth = D(c.CabinetLength) - 2 * D(c.EndThickness) - D(c.DrawerSideClearance);
    if (k.drawers) {
        row[C::DrawerBottomWidth] = stored(s.DrawerBottomWidth);
        row[C::DrawerBottomLength] = stored(s.DrawerBottomLength);
        row[C::DrawerBoxWidth] = stored(fullWidth);
        const StackGroups g = GroupsOf(c);
        if (!g.valid) return;
        // Without a bottom opening the lowest box is lower than the middle
        // ones (its front laps the floor): a group of its own whenever its
        // height is above 0, as the cabinet's own cut list lists it. Its
        // front keeps the middle fronts' height.
        const bool lowestBox = g.bottom || s.BottomDrawerSideHeight > 0;
        const int middle = lowestBox && !g.bottom ? g.middle - 1 : g.middle;
        row[C::TopBoxCount] = g.top ? 1 : 0;
        row[C::TopBoxSideHeight] = g.top ? stored(s.DrawerSideHeight) : 0.0f;
        row[C::MiddleBoxCount] = stored(middle);
        row[C::MiddleBoxSideHeight] = stored(s.MiddleDrawerSideHeight);
        row[C::BottomBoxCount] = lowestBox ? 1 : 0;
        row[C::BottomBoxSideHeight] = lowestBox ? stored(s.BottomDrawerSideHeight) : 0.0f;
        row[C::DrawerEndLength] = stored(s.DrawerEndLength);
        row[C::DrawerSideLength] = stored(s.DrawerSideLength);
        return;
    }
    // The other base types: a sink box and the door-only types have no
    // drawer box (their row is all 0), nor has a type no table knows.
    if (k.sink || k.type == "B1D" || k.type == "B2D") return;
    if (k.type == "B1D1D" || k.type == "B2D1D") {
        row[C::TopBoxCount] = 1;
        row[C::DrawerBoxWidth] = stored(fullWidth);
    } else if (k.type == "B2D2D") {
        row[C::TopBoxCount] = 2;
        row[C::DrawerBoxWidth] = stored(D(c.CabinetLength) / 2 - D(c.EndThickness) - D(c.PartitionThickness) / 2 -
                                      D(c.DrawerSideClearance));
    } else {
        return;
    }
    row[C::TopBoxSideHeight] = stored(s.DrawerSideHeight);
    row[C::DrawerEndLength] = stored(s.DrawerEndLength);
    row[C::DrawerSideLength] = stored(s.DrawerSideLength);
    row[C::DrawerBottomWidth] = stored(s.DrawerBottomWidth);
    row[C::DrawerBottomLength] = stored(s.DrawerBottomLength);
}

void SpreadDoorsFronts(DoorsFrontsRow& row, const CabinetRecord& c, const CabinetKind& k, SingleStore& stored) {
    namespace C = DoorsFrontsColumn;
    row[C::OrientationMark] = c.Orientation[0] == 'B' ? 1.0f : c.Orientation[0] == 'O' ? 2.0f : 0.0f;
    const auto baseDoors = [&](float count) {
        row[C::BaseDoorCount] = count;
        row[C::BaseDoorWidth] = stored(c.DoorWidth);
        row[C::BaseDoorHeight] = stored(c.DoorHeight);
    };
    const auto firstFronts = [&](float count) {
        row[C::Front1Count] = count;
        row[C::Front1Height] = stored(c.FrontHeight);
        row[C::Front1Width] = stored(c.FrontWidth);
    };
    const auto overheadDoors = [&](float count) {
        row[C::OHDoorCount] = count;
        row[C::OHDoorWidth] = stored(c.DoorWidth);
        row[C::OHDoorHeight] = stored(c.DoorHeight);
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
            row[C::Front2Count] = stored(g.middle);
            row[C::Front2Height] = stored(c.MiddleFrontHeight);
            row[C::Front2Width] = stored(c.FrontWidth);
        }
        if (g.bottom) {
            row[C::Front3Count] = 1;
            row[C::Front3Height] = stored(c.BottomFrontHeight);
            row[C::Front3Width] = stored(c.FrontWidth);
        }
    }
}

}  // namespace

bool INPUTTOARRAYS(JobTables& tables, std::size_t cabRow, const CabinetRecord& cabinet, const PartSizes& sizes,
                   ListKind kind) {
    if (cabRow >= tables.rowCount()) throw std::out_of_range("INPUTTOARRAYS: no such row of the job tables");
    SingleStore stored;
    tables.CabStr[cabRow] = CabStrRow{TextOf(cabinet.Orientation), TextOf(cabinet.CabinetType),
                                      TextOf(cabinet.FullTop), TextOf(cabinet.SinkBox)};
    const CabinetKind k = KindOf(cabinet);
    switch (kind) {
    case ListKind::BoxParts:
        tables.BoxParts[cabRow] = BoxPartsRow{};
        SpreadBoxParts(tables.BoxParts[cabRow], cabinet, sizes, k, stored);
        break;
    case ListKind::DrawerBoxes:
        tables.DrawerBoxes[cabRow] = DrawerBoxesRow{};
        if (k.base) SpreadDrawerBoxes(tables.DrawerBoxes[cabRow], cabinet, sizes, k, stored);
        break;
    case ListKind::DoorsFronts:
        tables.DoorsFronts[cabRow] = DoorsFrontsRow{};
        SpreadDoorsFronts(tables.DoorsFronts[cabRow], cabinet, k, stored);
        break;
    }
    return !stored.NotFinite();
}

}  // namespace trevano::tallybook
