// Stack-of-drawers computation: every size of every case compared to the bit
// of single precision, and every field of the cabinet that the computation
// must not touch compared too.

#include "computations/SDComputations.h"
#include "tests/computations/ComputationChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::ExampleDrawerStack;
using testing::ExpectSameRecord;
using testing::ExpectSameSizes;
using testing::GiveComputedFieldsLeftovers;
using testing::UsedPartSizes;

// The results of one computation: the work area and the four front fields.
struct Results {
    PartSizes sizes;
    float FrontHeight = 0, MiddleFrontHeight = 0, BottomFrontHeight = 0, FrontWidth = 0;
};

// The example: inside height 29, a top drawer over three of equal fronts.
Results ExampleResults() {
    Results r;
    PartSizes& s = r.sizes;
    s.EndWidth = 23.9375f;
    s.EndLength = 34.5f;
    s.FloorWidth = 23.9375f;
    s.InsideWidth = 22.5f;
    s.TopSupportLength = 22.5f;
    s.BackHeight = 26.5f;   // 34.5 - 4 - 4 - 3/4 + 3/8, plus the nailer rabbet
    s.BackWidth = 23.25f;   // 24 - 1 1/2 + 3/4
    s.DrawerEndLength = 21.1875f;
    s.DrawerSideLength = 21;
    s.DrawerBottomWidth = 21.15625f;
    s.DrawerBottomLength = 20.75f;
    s.DrawerSideHeight = 4.5f;
    s.MiddleDrawerSideHeight = 6.375f;
    s.BottomDrawerSideHeight = 6.375f;
    r.FrontHeight = 5.5f;
    r.MiddleFrontHeight = 7.375f;
    r.BottomFrontHeight = 7.375f;
    r.FrontWidth = 23.25f;  // 24 - 1 1/2 + 1 1/4 - 1/2
    return r;
}

// Computes the cabinet from a used work area and checks every slot and every
// field of the record: the four front fields hold the results, all others
// are as before.
void ExpectComputes(const CabinetRecord& input, const Results& expected) {
    CabinetRecord cabinet = input;
    PartSizes sizes = UsedPartSizes();
    SDComputations(cabinet, sizes);

    PartSizes expectedSizes = expected.sizes;
    expectedSizes.SinkRailHeight = 99;  // the clearing leaves it alone
    ExpectSameSizes(sizes, expectedSizes);
    CabinetRecord expectedRecord = input;
    expectedRecord.FrontHeight = expected.FrontHeight;
    expectedRecord.MiddleFrontHeight = expected.MiddleFrontHeight;
    expectedRecord.BottomFrontHeight = expected.BottomFrontHeight;
    expectedRecord.FrontWidth = expected.FrontWidth;
    ExpectSameRecord(cabinet, expectedRecord);
}

using Case = testing::Variant<Results>;

void NoDrawerBoxes(Results& r) {
    r.sizes.DrawerSideHeight = r.sizes.MiddleDrawerSideHeight = r.sizes.BottomDrawerSideHeight = 0;
    r.FrontHeight = r.MiddleFrontHeight = r.BottomFrontHeight = 0;
}

// The example changed in one respect, and what changes in its results.
const std::vector<Case> kExampleVariants = {
    {"the example itself (top opening over n drawers)", [](CabinetRecord&) {}, [](Results&) {}},
    {"the type code is not looked at", [](CabinetRecord& c) { SetText(c.CabinetType, "OH1D"); }, [](Results&) {}},
    // Bottom opening 8 with rails of 1 1/2: two middle drawers share the rest.
    {"top and bottom openings", [](CabinetRecord& c) { c.BottomOpeningHeight = 8; },
     [](Results& r) {
         r.sizes.MiddleDrawerSideHeight = 5.25f;  // (29 - (4 1/2 + 5 + 8)) / 2 - 1/2
         r.sizes.BottomDrawerSideHeight = 7.5f;
         r.MiddleFrontHeight = 6.25f;
         r.BottomFrontHeight = 8.5f;
     }},
    // No top opening: the top front is not part of the cabinet and holds 0.
    {"bottom opening only", [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0;
         c.BottomOpeningHeight = 8;
     },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 8.5f;  // (29 - (8 + 3)) / 2 - 1/2
         r.sizes.BottomDrawerSideHeight = 7.5f;
         r.FrontHeight = 0;
         r.MiddleFrontHeight = 9.5f;
         r.BottomFrontHeight = 8.5f;
     }},
    {"neither opening, four drawers", [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0;
         c.RemainingDrawers = 4;
     },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 5.90625f;
         r.sizes.BottomDrawerSideHeight = 5.90625f;
         r.FrontHeight = 0;
         r.MiddleFrontHeight = 6.90625f;  // 7 13/32 before the edging
         r.BottomFrontHeight = 6.90625f;
     }},
    // 29 3/4 / 3 has no exact single; the step that stores the middle front
    // rounds it, and the box and front heights follow from the stored value.
    {"neither opening, three drawers", [](CabinetRecord& c) { c.DrawerOpeningHeight = 0; },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 8.41666698f;
         r.sizes.BottomDrawerSideHeight = 8.41666698f;
         r.FrontHeight = 0;
         r.MiddleFrontHeight = 9.41666698f;
         r.BottomFrontHeight = 9.41666698f;
     }},
    // A bottom under the box: every box 3/8 lower, the fronts the same.
    {"drawer bottom under the box", [](CabinetRecord& c) { c.DrawerBoxConstruction = 1; },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 4.125f;
         r.sizes.MiddleDrawerSideHeight = 6;
         r.sizes.BottomDrawerSideHeight = 6;
         r.sizes.DrawerBottomWidth = 21.4375f;
         r.sizes.DrawerBottomLength = 21;
     }},
    {"drawer bottom under the box, neither opening, four drawers", [](CabinetRecord& c) {
         c.DrawerBoxConstruction = 0;
         c.DrawerOpeningHeight = 0;
         c.RemainingDrawers = 4;
     },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 5.53125f;
         r.sizes.BottomDrawerSideHeight = 5.53125f;
         r.sizes.DrawerBottomWidth = 21.4375f;
         r.sizes.DrawerBottomLength = 21;
         r.FrontHeight = 0;
         r.MiddleFrontHeight = 6.90625f;
         r.BottomFrontHeight = 6.90625f;
     }},
    {"no back", [](CabinetRecord& c) { c.BackThickness = 0; },
     [](Results& r) { r.sizes.BackHeight = r.sizes.BackWidth = 0; }},
    {"back laid over the box", [](CabinetRecord& c) { c.BackConstruction = 1; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.FloorWidth = 23.6875f;
         r.sizes.BackHeight = 30.5f;
         r.sizes.BackWidth = 24;
     }},
    {"back construction 0 is the rabbet branch", [](CabinetRecord& c) { c.BackConstruction = 0; }, [](Results&) {}},
    {"back construction 3 is the rabbet branch", [](CabinetRecord& c) { c.BackConstruction = 3; }, [](Results&) {}},
    // A rabbet as deep as its part is thick is no rabbet.
    {"end rabbet equal to the end thickness", [](CabinetRecord& c) { c.EndDado = 0.75f; },
     [](Results& r) {
         r.sizes.EndWidth = 23.6875f;
         r.sizes.BackWidth = 24;
     }},
    {"floor rabbet equal to the floor thickness", [](CabinetRecord& c) { c.FloorDado = 0.75f; },
     [](Results& r) {
         r.sizes.FloorWidth = 23.6875f;
         r.sizes.BackHeight = 26.875f;  // 34.5 - 4 - 4, plus the nailer rabbet
     }},
    {"nailer rabbet equal to the nailer height", [](CabinetRecord& c) { c.NailerDado = 4; },
     [](Results& r) { r.sizes.BackHeight = 30.125f; }},
    // One remaining drawer under a bottom opening of its own: no middle
    // drawers, and the middle front is not part of the cabinet: 0.
    {"one drawer in the bottom opening, under the top one", [](CabinetRecord& c) {
         c.BottomOpeningHeight = 8;
         c.RemainingDrawers = 1;
     },
     [](Results& r) {
         r.sizes.MiddleDrawerSideHeight = 0;
         r.sizes.BottomDrawerSideHeight = 7.5f;
         r.MiddleFrontHeight = 0;
         r.BottomFrontHeight = 8.5f;
     }},
    {"one drawer in the bottom opening alone", [](CabinetRecord& c) {
         c.DrawerOpeningHeight = 0;
         c.BottomOpeningHeight = 8;
         c.RemainingDrawers = 1;
     },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 0;
         r.sizes.BottomDrawerSideHeight = 7.5f;
         r.FrontHeight = 0;
         r.MiddleFrontHeight = 0;
         r.BottomFrontHeight = 8.5f;
     }},
    // A top opening no taller than the clearance: no top box, but its front
    // is still computed (1/2 + 1/2 + 1/2, less the edging).
    {"top opening as low as the clearance", [](CabinetRecord& c) { c.DrawerOpeningHeight = 0.5f; },
     [](Results& r) {
         r.sizes.DrawerSideHeight = 0;
         r.sizes.MiddleDrawerSideHeight = 7.875f;
         r.sizes.BottomDrawerSideHeight = 7.875f;
         r.FrontHeight = 1;
         r.MiddleFrontHeight = 8.875f;
         r.BottomFrontHeight = 8.875f;
     }},
    {"negative bottom opening: no drawer boxes", [](CabinetRecord& c) { c.BottomOpeningHeight = -1; },
     NoDrawerBoxes},
    {"negative top opening without a bottom one: no drawer boxes",
     [](CabinetRecord& c) { c.DrawerOpeningHeight = -1; }, NoDrawerBoxes},
    // Fewer than one remaining drawer (a damaged file): no drawers below the
    // top one, and nothing divided by the count.
    {"no remaining drawers under a top opening", [](CabinetRecord& c) { c.RemainingDrawers = 0; },
     [](Results& r) {
         r.sizes.MiddleDrawerSideHeight = r.sizes.BottomDrawerSideHeight = 0;
         r.MiddleFrontHeight = r.BottomFrontHeight = 0;
     }},
    {"no remaining drawers with both openings", [](CabinetRecord& c) {
         c.RemainingDrawers = 0;
         c.BottomOpeningHeight = 8;
     },
     [](Results& r) {
         r.sizes.MiddleDrawerSideHeight = r.sizes.BottomDrawerSideHeight = 0;
         r.MiddleFrontHeight = r.BottomFrontHeight = 0;
     }},
    {"no remaining drawers and no openings", [](CabinetRecord& c) {
         c.RemainingDrawers = 0;
         c.DrawerOpeningHeight = 0;
     },
     NoDrawerBoxes},
    {"negative remaining drawers and no openings", [](CabinetRecord& c) {
         c.RemainingDrawers = -2;
         c.DrawerOpeningHeight = 0;
     },
     NoDrawerBoxes},
};

TEST(SDComputations, ExampleAndItsVariants) {
    testing::ExpectEachVariant(kExampleVariants, ExampleDrawerStack(), ExampleResults(), ExpectComputes);
}

// The drawer box parts of a 24 cabinet by construction and units: a bottom
// in its dado is 1/32 inch, or 0.8 mm, narrower than the box.
TEST(SDComputations, DrawerBottoms) {
    struct BottomCase {
        std::int16_t construction;
        const char* units;
        float width, length;
    };
    for (const BottomCase& b : {BottomCase{2, "F", 21.15625f, 20.75f}, BottomCase{2, "D", 21.15625f, 20.75f},
                                BottomCase{2, "M", 20.3875008f, 20.75f}, BottomCase{1, "F", 21.4375f, 21},
                                BottomCase{1, "M", 21.4375f, 21}}) {
        SCOPED_TRACE(std::to_string(b.construction) + b.units);
        CabinetRecord cabinet = ExampleDrawerStack();
        cabinet.DrawerBoxConstruction = b.construction;
        SetText(cabinet.Units, b.units);
        PartSizes sizes;
        SDComputations(cabinet, sizes);
        EXPECT_EQ(sizes.DrawerEndLength, 21.1875f);
        EXPECT_EQ(sizes.DrawerBottomWidth, b.width);
        EXPECT_EQ(sizes.DrawerBottomLength, b.length);
    }
}

// Every input a decimal with no exact binary form. Each formula is carried
// in double and rounded once when stored; float by float, DrawerEndLength
// would be 20.7200031, FrontWidth 23.5200024 and, with a bottom opening,
// MiddleDrawerSideHeight 5.0200005.
CabinetRecord OddDecimalStack() {
    CabinetRecord c = ExampleDrawerStack();
    SetText(c.Units, "D");
    c.CabinetLength = 23.7f;
    c.CabinetHeight = 34.3f;
    c.CabinetDepth = 23.1f;
    c.KickHeight = 4.1f;
    c.EndThickness = 0.73f;
    c.FloorThickness = 0.71f;
    c.NailerHeight = 3.9f;
    c.BackThickness = 0.23f;
    c.EndDado = 0.37f;
    c.FloorDado = 0.37f;
    c.NailerDado = 0.37f;
    c.TopRailHeight = 0.82f;
    c.RailHeight = 1.41f;
    c.DrawerOpeningHeight = 5.3f;
    c.DrawerSideClearance = 1.1f;
    c.DrawerHeightClearance = 0.7f;
    c.DrawerBoxDepth = 20.8f;
    c.DovetailDepth = 0.3f;
    c.DrawerMaterialThickness = 0.51f;
    c.DrawerBottomThickness = 0.37f;
    c.DrawerDadoDepth = 0.013f;
    c.DoorOverlayEnds = 0.71f;
    c.DoorOverlayBottom = 0.4f;
    c.FrontOverlayTop = 0.6f;
    c.FrontOverlayBottom = 0.4f;
    c.DoubleDoorSpacing = 0.13f;
    c.FrontEdging = 0.07f;
    c.BoxEdging = 0.03f;
    return c;
}

Results OddDecimalResults() {
    Results r;
    PartSizes& s = r.sizes;
    s.EndWidth = 23.0699997f;
    s.EndLength = 34.2999992f;
    s.FloorWidth = 23.0699997f;
    s.InsideWidth = 22.2400017f;
    s.TopSupportLength = 22.2400017f;
    s.BackHeight = 26.3299999f;
    s.BackWidth = 22.9800014f;
    s.DrawerEndLength = 20.7200012f;
    s.DrawerSideLength = 20.7999992f;
    s.DrawerBottomWidth = 20.1147518f;
    s.DrawerBottomLength = 19.8059998f;
    s.DrawerSideHeight = 4.60000038f;
    s.MiddleDrawerSideHeight = 5.96000004f;
    s.BottomDrawerSideHeight = 5.96000004f;
    r.FrontHeight = 6.16000032f;
    r.MiddleFrontHeight = 7.51999998f;
    r.BottomFrontHeight = 7.51999998f;
    r.FrontWidth = 23.5200005f;
    return r;
}

TEST(SDComputations, OddDecimalStack) {
    const std::vector<Case> variants = {
        {"top opening over three", [](CabinetRecord&) {}, [](Results&) {}},
        {"top and bottom openings, metric", [](CabinetRecord& c) {
             c.BottomOpeningHeight = 7.7f;
             SetText(c.Units, "M");
         },
         [](Results& r) {
             r.sizes.MiddleDrawerSideHeight = 5.01999998f;
             r.sizes.BottomDrawerSideHeight = 7;
             r.sizes.DrawerBottomWidth = 19.3460007f;
             r.MiddleFrontHeight = 6.57999992f;
             r.BottomFrontHeight = 8.55999947f;
         }},
        {"neither opening, bottom under the box", [](CabinetRecord& c) {
             c.DrawerOpeningHeight = 0;
             c.DrawerBoxConstruction = 1;
         },
         [](Results& r) {
             r.sizes.DrawerSideHeight = 0;
             r.sizes.MiddleDrawerSideHeight = 7.73333311f;
             r.sizes.BottomDrawerSideHeight = 7.73333311f;
             r.sizes.DrawerBottomWidth = 21.1400013f;
             r.sizes.DrawerBottomLength = 20.7999992f;
             r.FrontHeight = 0;
             r.MiddleFrontHeight = 9.66333294f;
             r.BottomFrontHeight = 9.66333294f;
         }},
    };
    testing::ExpectEachVariant(variants, OddDecimalStack(), OddDecimalResults(), ExpectComputes);
}

// Every front field follows the record alone: a group that the cabinet does
// not have holds 0 however often the cabinet is computed (for a cut list, an
// elevation, a save), so no front shrinks by the edging run after run.
TEST(SDComputations, RepeatedRunsGiveTheSameResults) {
    const std::vector<Case> stacks = {
        {"top opening over three", [](CabinetRecord&) {}, nullptr},
        {"both openings", [](CabinetRecord& c) { c.BottomOpeningHeight = 8; }, nullptr},
        {"bottom opening only", [](CabinetRecord& c) {
             c.DrawerOpeningHeight = 0;
             c.BottomOpeningHeight = 8;
         }, nullptr},
        {"one drawer in the bottom opening", [](CabinetRecord& c) {
             c.BottomOpeningHeight = 8;
             c.RemainingDrawers = 1;
         }, nullptr},
        {"neither opening", [](CabinetRecord& c) { c.DrawerOpeningHeight = 0; }, nullptr},
        {"negative bottom opening", [](CabinetRecord& c) { c.BottomOpeningHeight = -1; }, nullptr},
    };
    for (const Case& stack : stacks) {
        SCOPED_TRACE(stack.name);
        CabinetRecord cabinet = ExampleDrawerStack();
        GiveComputedFieldsLeftovers(cabinet);
        stack.change(cabinet);
        testing::ExpectRepeatedRunsAgree(SDComputations, cabinet);
    }
}

// Values from a damaged file, counts at the ends of their range, or sums
// beyond the range of a single never give an infinite or undefined size.
TEST(SDComputations, EveryResultIsFinite) {
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> damaged = {
        {"infinite height", [](CabinetRecord& c) { c.CabinetHeight = std::numeric_limits<float>::infinity(); }, nullptr},
        {"undefined top opening", [](CabinetRecord& c) { c.DrawerOpeningHeight = kNaN; }, nullptr},
        {"undefined bottom opening", [](CabinetRecord& c) { c.BottomOpeningHeight = kNaN; }, nullptr},
        {"undefined spacing", [](CabinetRecord& c) { c.DoubleDoorSpacing = kNaN; }, nullptr},
        {"most drawers", [](CabinetRecord& c) { c.RemainingDrawers = 32767; }, nullptr},
        {"fewest drawers", [](CabinetRecord& c) { c.RemainingDrawers = -32768; }, nullptr},
        {"sums beyond a single", [](CabinetRecord& c) {
             c.CabinetLength = kMax;
             c.DoorOverlayEnds = kMax;
             c.CabinetHeight = kMax;
             c.KickHeight = -kMax;
             c.DoorOverlayBottom = kMax;
             c.FrontOverlayTop = kMax;
             c.DrawerBoxDepth = -kMax;
             c.DrawerDadoDepth = kMax;
         }, nullptr},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name);
        for (float bottomOpening : {0.0f, 8.0f}) {
            for (float topOpening : {0.0f, 5.0f}) {
                CabinetRecord cabinet = ExampleDrawerStack();
                cabinet.BottomOpeningHeight = bottomOpening;
                cabinet.DrawerOpeningHeight = topOpening;
                c.change(cabinet);
                PartSizes sizes;
                SDComputations(cabinet, sizes);
                testing::ExpectAllFinite(cabinet, sizes);
            }
        }
    }
}

}  // namespace
}  // namespace trevano
