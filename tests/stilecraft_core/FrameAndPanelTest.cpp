// The plain and automatic rules of one group, every worked case with all its
// inputs, and how a cabinet's groups are chosen.

#include "stilecraft/process/ComputeCabinetParts.h"
#include "stilecraft/process/FrameAndPanelGroup.h"
#include "ShopStandards.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace trevano::stilecraft {

void PrintTo(const PartGroup& p, std::ostream* os) {
    *os << "{" << p.StileCount << ", " << p.StileLength << ", " << p.CtrStileCount << ", " << p.CtrStileLength
        << ", " << p.TopRailCount << ", " << p.BottomRailCount << ", " << p.RailLength << ", " << p.CtrRailCount
        << ", " << p.CtrRailLength << ", " << p.PanelCount << ", " << p.PanelWidth << ", " << p.PanelHeight << "}";
}

namespace {

using testing::DistinctStandards;
using testing::ShopStandards;

// The two rules where a case has nothing to say of finiteness.
PartGroup PlainRule(const GroupInputs& g) {
    SingleStore stored;
    return stilecraft::PlainRule(g, stored);
}
PartGroup AutomaticRule(const GroupInputs& g) {
    SingleStore stored;
    return stilecraft::AutomaticRule(g, stored);
}

// The shop of the worked cases: stiles and rails 2 1/4, centre parts 3,
// cutter depth 3/8, panel clearance 1/8, no centre stile up to 18 wide, no
// centre rail up to 30 high.
GroupInputs Shop(float N, float W, float H, char construction) {
    return {N, W, H, 2.25f, 2.25f, 2.25f, 3, 3, 18, 30, 0.375f, 0.125f, construction};
}

// A shop whose every width differs from every other, so that a formula that
// takes one for another (the top rail for the bottom rail, a centre stile for
// a centre rail, the stile for a rail) gives another size: stiles 2, top
// rail 2 1/2, bottom rail 3 1/4, centre stiles 2 3/4, centre rails 3 1/2,
// cutter depth 3/8, panel clearance 1/8, the same maxima.
GroupInputs Distinct(float N, float W, float H, char construction) {
    return {N, W, H, 2, 2.5f, 3.25f, 2.75f, 3.5f, 18, 30, 0.375f, 0.125f, construction};
}

PartGroup Group(float stiles, float stileLength, float ctrStiles, float ctrStileLength, float topRails,
                float bottomRails, float railLength, float ctrRails, float ctrRailLength, float panels,
                float panelWidth, float panelHeight) {
    return {stiles, stileLength, ctrStiles, ctrStileLength, topRails, bottomRails,
            railLength, ctrRails, ctrRailLength, panels, panelWidth, panelHeight};
}

struct RuleCase {
    const char* name;
    bool automatic;
    GroupInputs in;
    PartGroup expected;
};

class WorkedCase : public ::testing::TestWithParam<RuleCase> {};

TEST_P(WorkedCase, GivesEveryCell) {
    const RuleCase& c = GetParam();
    EXPECT_EQ(c.automatic ? AutomaticRule(c.in) : PlainRule(c.in), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    FrameAndPanel, WorkedCase,
    ::testing::Values(
        RuleCase{"PlainRTwoDoors16By30", false, Shop(2, 16, 30, 'R'),
                 Group(4, 30, 0, 0, 2, 2, 12.25f, 0, 0, 2, 12.125f, 26.125f)},
        RuleCase{"PlainSTwoDoors16By30", false, Shop(2, 16, 30, 'S'),
                 Group(4, 26.25f, 0, 0, 2, 2, 16, 0, 0, 2, 12.125f, 26.125f)},
        // 36 / 18 = 2 is whole, so one centre stile; 40 / 30 gives one centre rail.
        RuleCase{"AutomaticROneDoor36By40", true, Shop(1, 36, 40, 'R'),
                 Group(2, 40, 1, 36.25f, 1, 1, 32.25f, 2, 15, 4, 14.875f, 16.875f)},
        RuleCase{"AutomaticSOneDoor36By40", true, Shop(1, 36, 40, 'S'),
                 Group(2, 36.25f, 2, 17, 1, 1, 36, 1, 32.25f, 4, 14.875f, 16.875f)},
        RuleCase{"AutomaticROneDoor39By63", true, Shop(1, 39, 63, 'R'),
                 Group(2, 63, 2, 59.25f, 1, 1, 35.25f, 6, 10.25f, 9, 10.125f, 18.125f)},
        RuleCase{"AutomaticSOneDoor39By63", true, Shop(1, 39, 63, 'S'),
                 Group(2, 59.25f, 6, 18.25f, 1, 1, 39, 2, 35.25f, 9, 10.125f, 18.125f)},
        // A width equal to the maximum gets no centre stile.
        RuleCase{"AutomaticRWidthEqualToMaximum", true, Shop(2, 18, 24, 'R'),
                 Group(4, 24, 0, 0, 2, 2, 14.25f, 0, 0, 2, 14.125f, 20.125f)},
        RuleCase{"AutomaticSTwoFronts18By40", true, Shop(2, 18, 40, 'S'),
                 Group(4, 36.25f, 0, 0, 2, 2, 18, 2, 14.25f, 4, 14.125f, 16.875f)},
        // A code that is neither: the plain rule leaves the lengths at 0, the
        // automatic rule builds the group as "S".
        RuleCase{"PlainUnknownCode", false, Shop(2, 16, 30, ' '),
                 Group(4, 0, 0, 0, 2, 2, 0, 0, 0, 2, 12.125f, 26.125f)},
        RuleCase{"AutomaticUnknownCodeBuildsAsS", true, Shop(1, 36, 40, '\0'),
                 Group(2, 36.25f, 2, 17, 1, 1, 36, 1, 32.25f, 4, 14.875f, 16.875f)},
        // Zero width: negative lengths, no centre parts, nothing stops.
        RuleCase{"AutomaticRZeroWidth", true, Shop(1, 0, 30, 'R'),
                 Group(2, 30, 0, 0, 1, 1, -3.75f, 0, 0, 1, -3.875f, 26.125f)},
        // No doors (a type outside the table): counts 0, sizes still filled.
        RuleCase{"AutomaticRNoDoors", true, Shop(0, 16, 30, 'R'),
                 Group(0, 30, 0, 0, 0, 0, 12.25f, 0, 0, 0, 12.125f, 26.125f)},
        // A negative count gives negative centre counts: no panel row.
        RuleCase{"AutomaticRNegativeCount", true, Shop(-1, 36, 40, 'R'),
                 Group(-2, 40, -1, 36.25f, -1, -1, 32.25f, -2, 15, 0, 0, 0)},
        // The shop of distinct widths. Between the stiles: 16 - 2 (2 - 3/8)
        // = 12 3/4; between the rails: 30 - 2 1/2 - 3 1/4 + 3/4 = 25.
        RuleCase{"DistinctWidthsPlainR", false, Distinct(2, 16, 30, 'R'),
                 Group(4, 30, 0, 0, 2, 2, 12.75f, 0, 0, 2, 12.625f, 24.875f)},
        RuleCase{"DistinctWidthsPlainS", false, Distinct(2, 16, 30, 'S'),
                 Group(4, 25, 0, 0, 2, 2, 16, 0, 0, 2, 12.625f, 24.875f)},
        // 36 by 40, one centre stile and one centre rail: openings
        // (36 - 4 - 2 3/4) / 2 = 14 5/8 across and (40 - 2 1/2 - 3 1/4 -
        // 3 1/2) / 2 = 15 3/8 down; between the rails 40 - 5 3/4 + 3/4 = 35.
        RuleCase{"DistinctWidthsAutomaticR36By40", true, Distinct(1, 36, 40, 'R'),
                 Group(2, 40, 1, 35, 1, 1, 32.75f, 2, 15.375f, 4, 15.25f, 16)},
        RuleCase{"DistinctWidthsAutomaticS36By40", true, Distinct(1, 36, 40, 'S'),
                 Group(2, 35, 2, 16.125f, 1, 1, 36, 1, 32.75f, 4, 15.25f, 16)},
        // Centre rails only (16 is not above 18): 16 - 4 + 3/4 = 12 3/4 long.
        RuleCase{"DistinctWidthsAutomaticRCentreRailsOnly", true, Distinct(2, 16, 40, 'R'),
                 Group(4, 40, 0, 0, 2, 2, 12.75f, 2, 12.75f, 4, 12.625f, 16)},
        // Centre stiles only (24 is not above 30): stiles and centre stile
        // 24 - 5 3/4 + 3/4 = 19 between the rails.
        RuleCase{"DistinctWidthsAutomaticSCentreStilesOnly", true, Distinct(1, 36, 24, 'S'),
                 Group(2, 19, 1, 19, 1, 1, 36, 0, 0, 2, 15.25f, 18.875f)}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

// Above MaxW up to twice MaxW one centre stile a door, up to three times two.
TEST(FrameAndPanel, CentreStilesPerDoorByWidth) {
    const struct {
        float width;
        float perDoor;
    } cases[] = {{18, 0}, {18.015625f, 1}, {36, 1}, {36.015625f, 2}, {54, 2}, {54.015625f, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(AutomaticRule(Shop(2, c.width, 24, 'R')).CtrStileCount, 2 * c.perDoor) << c.width;
        // The same steps down, at 30 / 18 of the width.
        EXPECT_EQ(AutomaticRule(Shop(2, 16, c.width * 5 / 3, 'S')).CtrRailCount, 2 * c.perDoor) << c.width;
    }
}

// A centre rail (R) fits between stiles like a panel opening; a centre stile
// (S) between rails likewise.
TEST(FrameAndPanel, CentrePartsMatchTheirPanelsPlusClearance) {
    for (auto shop : {Shop, Distinct}) {
        for (float w : {39.0f, 40.5f, 55.25f}) {
            const PartGroup r = AutomaticRule(shop(1, w, 73.5f, 'R'));
            EXPECT_EQ(r.CtrRailLength, r.PanelWidth + 0.125f) << w;
            const PartGroup s = AutomaticRule(shop(1, w, 73.5f, 'S'));
            EXPECT_EQ(s.CtrStileLength, s.PanelHeight + 0.125f) << w;
        }
    }
}

// The quotient is compared with its whole part in single precision:
// 0.3f / 0.1f is 3.0000000745 exactly but 3 as a single, so two centre
// stiles, not three.
TEST(FrameAndPanel, QuotientIsWholeInSinglePrecision) {
    GroupInputs g = Shop(1, 0.3f, 1, 'R');
    g.MaxW = 0.1f;
    g.MaxH = 2;
    g.SW = g.CSW = g.CD = g.PC = 0;
    EXPECT_EQ(AutomaticRule(g).CtrStileCount, 2);
}

// The panel width W - 2 (SW - CD) - PC evaluated in double and rounded once:
// 16777216 - 0.5 - 0.5 is 16777215, where single steps would give 16777216.
TEST(FrameAndPanel, FormulaRoundsOnceWhereStored) {
    GroupInputs g = Shop(1, 16777216, 30, 'R');
    g.SW = 0.75f;
    g.CD = 0.5f;
    g.PC = 0.5f;
    EXPECT_EQ(PlainRule(g).PanelWidth, 16777215.0f);
}

// Damaged input: infinities and NaN and a maximum so small that the split
// overflows are stored as 0, never as an infinity, and nothing crashes.
TEST(FrameAndPanel, ValuesBeyondSingleRangeAreStoredAsZero) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GroupInputs tiny = Shop(1, 36, 40, 'R');
    tiny.MaxW = std::numeric_limits<float>::denorm_min();
    for (const GroupInputs& g : {Shop(1, inf, 40, 'R'), Shop(inf, 36, 40, 'S'), Shop(1, nan, nan, 'R'), tiny}) {
        for (const PartGroup& p : {AutomaticRule(g), PlainRule(g)}) {
            for (float cell : {p.StileCount, p.StileLength, p.CtrStileCount, p.CtrStileLength, p.TopRailCount,
                               p.BottomRailCount, p.RailLength, p.CtrRailCount, p.CtrRailLength, p.PanelCount,
                               p.PanelWidth, p.PanelHeight})
                EXPECT_TRUE(std::isfinite(cell));
        }
    }
}

// ---------------------------------------------------------------------------
// A cabinet: which groups are computed.

StyleFlags Panels(bool automatic) { return {kPanelStyle, kPanelStyle, automatic, automatic}; }

struct Computed {
    DoorPartsRow doors;
    FrontPartsRow fronts;
};
Computed Compute(const std::string& type, const CabSizesRow& sizes, const StyleFlags& styles,
                 const PanelDoorStandards& standards = ShopStandards('R', 'R')) {
    Computed c;
    c.doors[1].StileCount = 99;  // whatever was there is replaced
    ComputeCabinetParts(CabInfoRow{"X", type, "B"}, sizes, standards, styles, c.doors, c.fronts);
    return c;
}

TEST(CabinetParts, DoorsByTheirRuleAndFrontsByTheirs) {
    CabSizesRow s;
    s.DoorCount = 2;
    s.DoorWidth = 16;
    s.DoorHeight = 30;
    s.Front1Count = 2;
    s.FrontWidth = 18;
    s.Front1Height = 40;
    const Computed c = Compute("B2D1D", s, {kPanelStyle, kPanelStyle, false, true}, ShopStandards('R', 'S'));
    EXPECT_EQ(c.doors[0], PlainRule(Shop(2, 16, 30, 'R')));
    EXPECT_EQ(c.doors[1], PartGroup{});
    EXPECT_EQ(c.fronts[0], Group(4, 36.25f, 0, 0, 2, 2, 18, 2, 14.25f, 4, 14.125f, 16.875f));
    EXPECT_EQ(c.fronts[1], PartGroup{});
    EXPECT_EQ(c.fronts[2], PartGroup{});
}

// Doors by the door standards, fronts by the front standards, each width in
// its own place.
TEST(CabinetParts, EachKindByItsOwnStandards) {
    CabSizesRow s;
    s.DoorCount = 1;
    s.DoorWidth = 36;
    s.DoorHeight = 40;
    s.Front1Count = 1;
    s.FrontWidth = 24;
    s.Front1Height = 12;
    const Computed c = Compute("B1D1D", s, Panels(true), DistinctStandards('R', 'S'));
    // The door as the distinct shop's 36 by 40 "R" door above.
    EXPECT_EQ(c.doors[0], Group(2, 40, 1, 35, 1, 1, 32.75f, 2, 15.375f, 4, 15.25f, 16));
    // The front, "S": 24 / 11 gives two centre stiles, 12 / 10 one centre
    // rail. Between the rails 12 - 1 3/4 - 2 1/8 + 3/4 = 8 7/8; centre rail
    // 24 - 3 + 3/4 = 21 3/4; openings (24 - 3 - 2 x 2 1/4) / 3 = 5 1/2 across
    // and (12 - 1 3/4 - 2 1/8 - 2 3/8) / 2 = 2 7/8 down; centre stiles
    // 2 7/8 + 3/4 = 3 5/8, two in each of the two rows; six panels
    // 5 1/2 + 5/8 by 2 7/8 + 5/8.
    EXPECT_EQ(c.fronts[0], Group(2, 8.875f, 4, 3.625f, 1, 1, 24, 1, 21.75f, 6, 6.125f, 3.5f));
}

// A stack of drawers without a top drawer and three middle drawers: no door
// cells, the front section runs although the first front height is 0.
TEST(CabinetParts, StackOfDrawersWithoutTopDrawer) {
    CabSizesRow s;
    s.DoorCount = 1;  // never read for a stack of drawers
    s.DoorWidth = 16;
    s.DoorHeight = 30;
    s.FrontWidth = 15;
    s.Front2Count = 3;
    s.Front2Height = 7;
    const Computed c = Compute("SD", s, Panels(false));
    EXPECT_EQ(c.doors[0], PartGroup{});
    EXPECT_EQ(c.fronts[0], PartGroup{});
    EXPECT_EQ(c.fronts[1], Group(6, 7, 0, 0, 3, 3, 11.25f, 0, 0, 3, 11.125f, 3.125f));
    EXPECT_EQ(c.fronts[2], PartGroup{});
}

TEST(CabinetParts, WhatLeavesARowAtZero) {
    CabSizesRow doorsAndFront;
    doorsAndFront.DoorCount = 2;
    doorsAndFront.DoorWidth = 16;
    doorsAndFront.DoorHeight = 30;
    doorsAndFront.Front1Count = 1;
    doorsAndFront.FrontWidth = 16;
    doorsAndFront.Front1Height = 6;
    const PartGroup doorGroup = PlainRule(Shop(2, 16, 30, 'R'));
    const PartGroup frontGroup = PlainRule(Shop(1, 16, 6, 'R'));

    // Slab styles.
    Computed c = Compute("B2D1D", doorsAndFront, {kSlabStyle, kPanelStyle, false, false});
    EXPECT_EQ(c.doors, DoorPartsRow{});
    EXPECT_EQ(c.fronts[0], frontGroup);
    c = Compute("B2D1D", doorsAndFront, {kPanelStyle, kSlabStyle, false, false});
    EXPECT_EQ(c.doors[0], doorGroup);
    EXPECT_EQ(c.fronts, FrontPartsRow{});
    // Type "O" leaves the fronts at zero.
    c = Compute("O", doorsAndFront, Panels(false));
    EXPECT_EQ(c.doors[0], doorGroup);
    EXPECT_EQ(c.fronts, FrontPartsRow{});
    // A first front height of 0 skips every front group of any type but "SD".
    CabSizesRow noTopHeight = doorsAndFront;
    noTopHeight.Front1Height = 0;
    noTopHeight.Front2Count = 1;
    noTopHeight.Front2Height = 7;
    EXPECT_EQ(Compute("B2D1D", noTopHeight, Panels(false)).fronts, FrontPartsRow{});

    // An extra-door entry with no doors: its fronts are group 1; with no
    // fronts its front row stays zero.
    CabSizesRow fronts = doorsAndFront;
    fronts.DoorCount = 0;
    c = Compute("IND", fronts, Panels(false));
    EXPECT_EQ(c.doors, DoorPartsRow{});
    EXPECT_EQ(c.fronts[0], frontGroup);
    CabSizesRow doors = doorsAndFront;
    doors.Front1Count = 0;
    c = Compute("IND", doors, Panels(false));
    EXPECT_EQ(c.doors[0], doorGroup);
    EXPECT_EQ(c.fronts, FrontPartsRow{});
    // A type outside the table (no doors) still gets its door group, N = 0.
    CabSizesRow other = doorsAndFront;
    other.DoorCount = 0;
    other.Front1Count = 0;
    c = Compute("ZZ", other, Panels(false));
    EXPECT_EQ(c.doors[0], PlainRule(Shop(0, 16, 30, 'R')));
    EXPECT_EQ(c.fronts, FrontPartsRow{});
}

// An "OC" read from a file has both widths 0: two door groups of one door
// of width 0, never a centre stile; no front counts, so no fronts.
TEST(CabinetParts, OcFromAFileHasTwoZeroWidthDoors) {
    CabSizesRow s;
    s.DoorWidth = 16;
    s.DoorHeight = 30;
    s.FrontWidth = 16;
    s.Front1Height = 6;
    for (char code : {'R', 'S'}) {
        const Computed c = Compute("OC", s, Panels(true), ShopStandards(code, code));
        for (const PartGroup& door : c.doors) {
            EXPECT_EQ(door.StileCount, 2);
            EXPECT_EQ(door.TopRailCount, 1);
            EXPECT_EQ(door.BottomRailCount, 1);
            EXPECT_EQ(door.RailLength, code == 'R' ? -3.75f : 0.0f);
            EXPECT_EQ(door.CtrStileCount, 0);
        }
        EXPECT_EQ(c.fronts, FrontPartsRow{});
    }
}

// An "OC" with its widths set: each door size by its own width; fronts 1
// and 2 take the OC widths and front 3 the width that stands after them.
TEST(CabinetParts, OcWidthsReachDoorsAndFronts) {
    CabSizesRow s;
    s.DoorCount = 5;  // not read for an "OC"
    s.DoorHeight = 30;
    s.OCSize1 = 16;
    s.OCSize2 = 12;
    s.FrontWidth = 20;
    s.Front1Count = 1;
    s.Front1Height = 6;
    s.Front2Count = 1;
    s.Front2Height = 7;
    s.Front3Count = 1;
    s.Front3Height = 8;
    const Computed c = Compute("OC", s, Panels(false));
    EXPECT_EQ(c.doors[0], PlainRule(Shop(1, 16, 30, 'R')));
    EXPECT_EQ(c.doors[1], PlainRule(Shop(1, 12, 30, 'R')));
    EXPECT_EQ(c.fronts[0], PlainRule(Shop(1, 16, 6, 'R')));
    EXPECT_EQ(c.fronts[1], PlainRule(Shop(1, 12, 7, 'R')));
    EXPECT_EQ(c.fronts[2], PlainRule(Shop(1, 12, 8, 'R')));
}

}  // namespace
}  // namespace trevano::stilecraft
