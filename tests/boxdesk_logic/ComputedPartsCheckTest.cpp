// The last check of Produce Cutlist and Save Cabinet: a cabinet whose
// computed sizes give a part of 0 or less is refused, naming the first such
// part; every sound cabinet passes.

#include "boxdesk/logic/ComputedPartsCheck.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace trevano {
namespace {

using testing::ExampleBaseCabinet;
using testing::ExampleDrawerStack;
using testing::ExampleOverheadCabinet;

// The cabinet computed as its screen computes it, then checked.
std::optional<InputCheckFailure> Checked(CabinetRecord cabinet) {
    PartSizes sizes;
    testing::ComputeItsKind(cabinet, sizes);
    return CheckComputedParts(cabinet, sizes);
}

struct SoundCabinet {
    std::string what;
    CabinetRecord cabinet;
};

// Every base type, with a sink or not, an overlay back, an inset back or
// none, shelves or not, inset or overlay drawer bottoms: the example base
// cabinet (30 long, 24 deep, drawer opening 5, nailer 3/4 thick and 4 high).
std::vector<SoundCabinet> SoundBaseCabinets() {
    std::vector<SoundCabinet> cabinets;
    for (const char* type : {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D"})
        for (const char* sink : {"N", "Y"})
            for (const auto& [back, thickness, construction] :
                 {std::tuple{"overlay back", 0.25f, 1}, {"inset back", 0.25f, 2}, {"no back", 0.0f, 2}})
                for (const char* shelves : {"Y", "N"})
                    for (const auto& [bottom, drawerConstruction] :
                         {std::pair{"inset bottoms", 2}, {"overlay bottoms", 1}}) {
                        CabinetRecord c = ExampleBaseCabinet({.type = type});
                        SetText(c.SinkBox, sink);
                        c.BackThickness = thickness;
                        c.BackConstruction = construction;
                        SetText(c.BaseShelves, shelves);
                        c.DrawerBoxConstruction = drawerConstruction;
                        cabinets.push_back({std::string(type) + ", sink " + sink + ", " + back + ", shelves " +
                                                shelves + ", " + bottom,
                                            c});
                    }
    return cabinets;
}

// The three overhead types with an overlay back, an inset back or none,
// shelves or not: the example overhead cabinet (an "OH2D" 30 long).
std::vector<SoundCabinet> SoundOverheadCabinets() {
    std::vector<SoundCabinet> cabinets;
    for (const char* type : {"OH1D", "OH2D", "OHM"})
        for (const auto& [back, thickness, construction] :
             {std::tuple{"overlay back", 0.25f, 1}, {"inset back", 0.25f, 2}, {"no back", 0.0f, 1}})
            for (const char* shelves : {"Y", "N"}) {
                CabinetRecord c = ExampleOverheadCabinet({.type = type});
                c.OHBackThickness = thickness;
                c.OHBackConstruction = construction;
                SetText(c.OHShelves, shelves);
                cabinets.push_back({std::string(type) + ", " + back + ", shelves " + shelves, c});
            }
    return cabinets;
}

// Stacks with and without a top opening (5) and a bottom opening (8), over
// one remaining drawer or three, with an inset back or none, inset or
// overlay drawer bottoms: the example stack (24 long, 34 1/2 high on a 4
// kick). One remaining drawer with a bottom opening is a drawer in that
// opening alone: no middle drawers, its front the bottom front.
std::vector<SoundCabinet> SoundDrawerStacks() {
    std::vector<SoundCabinet> cabinets;
    for (const float top : {5.0f, 0.0f})
        for (const float bottom : {8.0f, 0.0f})
            for (const std::int16_t remaining : {std::int16_t{1}, std::int16_t{3}})
                for (const auto& [back, thickness] : {std::pair{"inset back", 0.25f}, {"no back", 0.0f}})
                    for (const auto& [bottoms, drawerConstruction] :
                         {std::pair{"inset bottoms", 2}, {"overlay bottoms", 1}}) {
                        CabinetRecord c = ExampleDrawerStack();
                        c.DrawerOpeningHeight = top;
                        c.BottomOpeningHeight = bottom;
                        c.RemainingDrawers = remaining;
                        c.BackThickness = thickness;
                        c.DrawerBoxConstruction = drawerConstruction;
                        cabinets.push_back({"top opening " + std::to_string(int(top)) + ", bottom opening " +
                                                std::to_string(int(bottom)) + ", " + std::to_string(remaining) +
                                                " remaining, " + back + ", " + bottoms,
                                            c});
                    }
    return cabinets;
}

// Cabinets at the edge of the check that it must still pass.
std::vector<SoundCabinet> SoundEdgeCabinets() {
    std::vector<SoundCabinet> cabinets;
    // Door opening 34 1/2 - (3/4 + 28 3/8 + 1 1/2 + 4 + 3/4) = -7/8: doors
    // 1/2 - 7/8 + 1/2 - 1/8 = 0 high, not listed when they do not overlay
    // the ends (nor are the fronts).
    CabinetRecord doors = ExampleBaseCabinet();
    doors.DrawerOpeningHeight = 28.375f;
    doors.DoorOverlayEnds = 0;
    cabinets.push_back({"base: doors of no height that the list leaves out", doors});
    // A box 0.501 - 1/2, about 1/1000 high, is listed as 0, yet it is above 0.
    CabinetRecord thinBox = ExampleBaseCabinet();
    thinBox.DrawerOpeningHeight = 0.501f;
    cabinets.push_back({"base: a drawer box above 0 that reads 0", thinBox});
    CabinetRecord thinBottomBox = ExampleDrawerStack();
    thinBottomBox.BottomOpeningHeight = 0.505f;
    cabinets.push_back({"drawers: a bottom box above 0 that reads 0", thinBottomBox});
    // Sizes typed as standards are listed as they are.
    for (CabinetRecord c : {ExampleBaseCabinet(), ExampleDrawerStack()}) {
        c.NailerHeight = 0;
        c.TopRailWidth = 0;
        c.RailWidth = 0;
        cabinets.push_back({Trimmed(c.CabinetType) + ": typed standards of 0", c});
    }
    CabinetRecord nailers = ExampleOverheadCabinet();
    nailers.OHUpperNailerHeight = 0;
    nailers.OHLowerNailerHeight = 0;
    cabinets.push_back({"overhead: typed nailers of 0", nailers});
    return cabinets;
}

TEST(ComputedPartsCheck, PassesEverySoundCabinet) {
    for (auto* kind : {SoundBaseCabinets, SoundOverheadCabinets, SoundDrawerStacks, SoundEdgeCabinets})
        for (const SoundCabinet& c : kind()) {
            const auto failure = Checked(c.cabinet);
            EXPECT_FALSE(failure) << c.what << ": " << failure->message;
        }
}

struct RefusedCase {
    const char* what;
    CabinetRecord (*example)(const testing::CabinetOverrides&);
    void (*change)(CabinetRecord&);
    const char* part;  // as the refusal names it
};

const std::vector<RefusedCase> kRefused = {
    // Base cabinets (the example: a "B2D1D" 30 long, 24 deep, no full top).
    // Door opening 34 1/2 - (3/4 + 28 3/8 + 1 1/2 + 4 + 3/4) = -7/8: doors
    // 1/2 - 7/8 + 1/2 - 1/8 = 0 high; every line above them is sound.
    {"base: the drawer opening leaves the doors no height", ExampleBaseCabinet,
     [](CabinetRecord& c) { c.DrawerOpeningHeight = 28.375f; }, "Door(s)"},
    // Inside 0 - 1 1/2: the floor is the first line of that width, the top
    // before it when there is one.
    {"base: no length", ExampleBaseCabinet, [](CabinetRecord& c) { c.CabinetLength = 0; }, "Floor"},
    {"base: no length, a full top", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.CabinetLength = 0;
         SetText(c.FullTop, "Y");
     },
     "Top"},
    // No back: the partition 1/2 - 3/4 = -1/4 wide, listed second (the ends
    // are 1/2 - 1/16).
    {"base: a B2D2D without a back no deeper than its nailer", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = 0;
         c.CabinetDepth = 0.5f;
     },
     "Short Partition(s)"},
    // Drawer box 1/2 - 1/2 = 0 high: with drawer material its lines are
    // listed, and its sides, the first of them, are named before the drawer.
    {"base: a drawer box of no height, listed", ExampleBaseCabinet,
     [](CabinetRecord& c) { c.DrawerOpeningHeight = 0.5f; }, "Drawer Sides"},
    // Without drawer material its lines are left out, yet the cabinet has
    // the drawer (its front 1 1/2 - 1/8).
    {"base: a drawer box of no height, not listed", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0.5f;
         c.DrawerMaterialThickness = 0;
     },
     "Drawer Box"},
    // Front 1/2 + 5 + 1/2 - 2 x 3 = 0 high under a box of 4 1/2, not listed
    // when the doors do not overlay the ends.
    {"base: a drawer front of no height, not listed", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.FrontEdging = 3;
         c.DoorOverlayEnds = 0;
     },
     "Drawer Front"},
    // Both of no height: the front is named.
    {"base: a drawer box and front of no height, not listed", ExampleBaseCabinet,
     [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0.5f;
         c.DrawerMaterialThickness = 0;
         c.FrontEdging = 0.75f;
         c.DoorOverlayEnds = 0;
     },
     "Drawer Front"},

    // Overhead cabinets (the example: an "OH2D" 30 long).
    // Inside 1 - 1 1/2: the top is the first line of that width.
    {"overhead: one inch long", ExampleOverheadCabinet, [](CabinetRecord& c) { c.CabinetLength = 1; }, "Top"},
    {"overhead: no length", ExampleOverheadCabinet, [](CabinetRecord& c) { c.CabinetLength = 0; }, "Top"},
    // Door opening 30 - 1 1/2 - 3/4 - 28 5/8: doors 1 - 7/8 - 1/8 = 0 high.
    {"overhead: the microwave opening leaves the doors no height", ExampleOverheadCabinet,
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.MicrowaveOpening = 28.625f;
     },
     "Door(s)"},

    // Stacks of drawers (the example: 24 long, a top opening of 5 over three).
    // Middle fronts (1/2 + 29 + 1/2 - 6 - 30 x 1/8) / 30 = 27/40, boxes
    // 27/40 - 1 1/2: no box line lists them, the top box's lines are sound.
    {"drawers: thirty remaining drawers", ExampleDrawerStack, [](CabinetRecord& c) { c.RemainingDrawers = 30; },
     "Drawer Box"},
    // Inside 0 - 1 1/2, no full top.
    {"drawers: no length", ExampleDrawerStack, [](CabinetRecord& c) { c.CabinetLength = 0; }, "Floor"},
    // Inside 2 1/2 - 1 1/2 = 1: drawer ends 1 - (1 + 1 1/16) + 3/4 = -5/16,
    // listed after the top box's sides.
    {"drawers: drawer ends of no length", ExampleDrawerStack, [](CabinetRecord& c) { c.CabinetLength = 2.5f; },
     "Drawer Ends"},
    // A bottom box 1/2 - 1/2 = 0 high: its lines are left out, yet the
    // stack has the drawer; its front, made from the box, is 0 high too.
    {"drawers: a bottom opening no higher than its clearance", ExampleDrawerStack,
     [](CabinetRecord& c) { c.BottomOpeningHeight = 0.5f; }, "Drawer Front"},
    // Middle fronts (10 1/16 + 29 + 1/2 - 6 - 3/8) / 3 = 11 1/16, boxes
    // 9 9/16; the lowest box 9 9/16 - 10 1/16 + 1/2 = 0.
    {"drawers: the lowest box of no height under middle ones", ExampleDrawerStack,
     [](CabinetRecord& c) { c.DoorOverlayBottom = 10.0625f; }, "Drawer Box"},
};

// The part is named the same in fractional and in decimal units.
TEST(ComputedPartsCheck, RefusesACabinetWhosePartsCannotExistNamingTheFirstPart) {
    for (const RefusedCase& c : kRefused) {
        for (const char* units : {"F", "D"}) {
            SCOPED_TRACE(std::string(c.what) + ", units " + units);
            CabinetRecord cabinet = c.example({.units = units});
            c.change(cabinet);
            const auto failure = Checked(cabinet);
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->message, "THE SIZES GIVE A PART OF ZERO OR LESS: " + std::string(c.part) + ".");
            EXPECT_EQ(failure->focus, "");  // the focus stays where it is
        }
    }
}

}  // namespace
}  // namespace trevano
