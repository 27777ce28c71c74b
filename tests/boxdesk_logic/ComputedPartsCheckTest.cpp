// The last check of Produce Cutlist and Save Cabinet: a cabinet whose
// computed sizes give a part of 0 or less is refused, every other cabinet
// passes.

#include "boxdesk/logic/ComputedPartsCheck.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevano {
namespace {

using testing::ExampleBaseCabinet;
using testing::ExampleDrawerStack;
using testing::ExampleOverheadCabinet;

struct Case {
    const char* what;
    CabinetRecord (*example)(const testing::CabinetOverrides&);
    void (*change)(CabinetRecord&);
    bool refused;
};

// The cabinet computed as its screen computes it, then checked.
std::optional<InputCheckFailure> Checked(CabinetRecord cabinet) {
    PartSizes sizes;
    testing::ComputeItsKind(cabinet, sizes);
    return CheckComputedParts(cabinet, sizes);
}

const std::vector<Case> kCases = {
    // Base cabinets (the example: a "B2D1D" 30 long, inset drawer bottom).
    {"base: the example", ExampleBaseCabinet, [](CabinetRecord&) {}, false},
    {"base: B1D", ExampleBaseCabinet, [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); }, false},
    {"base: B2D sink box", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D");
         SetText(c.SinkBox, "Y");
     },
     false},
    // A sink box has a false front and no drawer box (its height is 0).
    {"base: B1D1D sink box", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B1D1D");
         SetText(c.SinkBox, "Y");
     },
     false},
    {"base: B2D2D", ExampleBaseCabinet, [](CabinetRecord& c) { SetText(c.CabinetType, "B2D2D"); }, false},
    // Door opening 34 1/2 - (3/4 + 28 3/8 + 1 1/2 + 4 + 3/4) = -7/8: doors
    // 1/2 - 7/8 + 1/2 - 1/8 = 0 high.
    {"base: the drawer opening leaves the doors no height", ExampleBaseCabinet,
     [](CabinetRecord& c) { c.DrawerOpeningHeight = 28.375f; }, true},
    // The same doors, not listed when they do not overlay the ends: no part.
    {"base: doors of no height that the list leaves out", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 28.375f;
         c.DoorOverlayEnds = 0;
     },
     false},
    {"base: no length", ExampleBaseCabinet, [](CabinetRecord& c) { c.CabinetLength = 0; }, true},
    // Drawer box 1/2 - 1/2 = 0 high; without drawer material its lines are
    // left out, yet the cabinet has the drawer.
    {"base: a drawer box of no height, not listed", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0.5f;
         c.DrawerMaterialThickness = 0;
     },
     true},
    // A box about 1/1000 high is listed as 0, yet it is above 0.
    {"base: a drawer box above 0 that reads 0", ExampleBaseCabinet,
     [](CabinetRecord& c) { c.DrawerOpeningHeight = 0.501f; }, false},
    {"base: typed standards of 0", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.NailerHeight = 0;
         c.TopRailWidth = 0;
         c.RailWidth = 0;
     },
     false},

    // Overhead cabinets (the example: an "OH2D" 30 long).
    {"overhead: the example", ExampleOverheadCabinet, [](CabinetRecord&) {}, false},
    {"overhead: OH1D", ExampleOverheadCabinet, [](CabinetRecord& c) { SetText(c.CabinetType, "OH1D"); }, false},
    {"overhead: OHM", ExampleOverheadCabinet, [](CabinetRecord& c) { SetText(c.CabinetType, "OHM"); }, false},
    // Inside 1 - 1 1/2.
    {"overhead: one inch long", ExampleOverheadCabinet, [](CabinetRecord& c) { c.CabinetLength = 1; }, true},
    {"overhead: no length", ExampleOverheadCabinet, [](CabinetRecord& c) { c.CabinetLength = 0; }, true},
    // Door opening 30 - 1 1/2 - 3/4 - 28 5/8: doors 1 - 7/8 - 1/8 = 0 high.
    {"overhead: the microwave opening leaves the doors no height", ExampleOverheadCabinet,
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.MicrowaveOpening = 28.625f;
     },
     true},
    {"overhead: typed nailers of 0", ExampleOverheadCabinet,
     [](CabinetRecord& c) {
         c.OHUpperNailerHeight = 0;
         c.OHLowerNailerHeight = 0;
     },
     false},

    // Stacks of drawers (the example: 24 long, a top opening of 5 over three).
    {"drawers: the example", ExampleDrawerStack, [](CabinetRecord&) {}, false},
    {"drawers: both openings", ExampleDrawerStack, [](CabinetRecord& c) { c.BottomOpeningHeight = 8; }, false},
    {"drawers: neither opening, one drawer", ExampleDrawerStack,
     [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0;
         c.RemainingDrawers = 1;
     },
     false},
    // Middle fronts (1/2 + 29 + 1/2 - 6 - 30 x 1/8) / 30, boxes 1 1/2 lower.
    {"drawers: thirty remaining drawers", ExampleDrawerStack, [](CabinetRecord& c) { c.RemainingDrawers = 30; },
     true},
    {"drawers: no length", ExampleDrawerStack, [](CabinetRecord& c) { c.CabinetLength = 0; }, true},
    // A bottom box 1/2 - 1/2 = 0 high: its lines are left out, yet the
    // stack has the drawer.
    {"drawers: a bottom opening no higher than its clearance", ExampleDrawerStack,
     [](CabinetRecord& c) { c.BottomOpeningHeight = 0.5f; }, true},
    // Middle fronts (10 1/16 + 29 + 1/2 - 6 - 3/8) / 3 = 11 1/16, boxes
    // 9 9/16; the lowest box 9 9/16 - 10 1/16 + 1/2 = 0.
    {"drawers: the lowest box of no height under middle ones", ExampleDrawerStack,
     [](CabinetRecord& c) { c.DoorOverlayBottom = 10.0625f; }, true},
    {"drawers: a bottom box above 0 that reads 0", ExampleDrawerStack,
     [](CabinetRecord& c) { c.BottomOpeningHeight = 0.505f; }, false},
    {"drawers: typed standards of 0", ExampleDrawerStack,
     [](CabinetRecord& c) {
         c.NailerHeight = 0;
         c.TopRailWidth = 0;
         c.RailWidth = 0;
     },
     false},
};

TEST(ComputedPartsCheck, RefusesACabinetWhosePartsCannotExist) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CabinetRecord cabinet = c.example({});
        c.change(cabinet);
        const auto failure = Checked(cabinet);
        ASSERT_EQ(failure.has_value(), c.refused);
        if (!failure) continue;
        EXPECT_EQ(failure->message, "THE SIZES GIVE A PART OF ZERO OR LESS.");
        EXPECT_EQ(failure->focus, "");  // the focus stays where it is
    }
}

}  // namespace
}  // namespace trevano
