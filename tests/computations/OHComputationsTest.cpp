// Overhead cabinet computation: every size of every case compared to the bit
// of single precision, and every field of the cabinet that the computation
// must not touch compared too.

#include "computations/OHComputations.h"
#include "tests/computations/ComputationChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::ExampleOverheadCabinet;
using testing::ExpectSameRecord;
using testing::ExpectSameSizes;
using testing::UsedPartSizes;

// The results of one computation: the work area and the two door fields.
struct Results {
    PartSizes sizes;
    float DoorWidth = 0, DoorHeight = 0;
};

// The example cabinet's results (door opening 28.5).
Results ExampleResults() {
    Results r;
    PartSizes& s = r.sizes;
    s.EndLength = 30;
    s.OHInsideWidth = 28.5f;
    s.EndWidth = 11.6875f;
    s.OHTopDepth = 11.6875f;
    s.OHBottomDepth = 11.6875f;
    s.FixedShelfDepth = 11.6875f;
    s.BackHeight = 30;
    s.BackWidth = 30;
    s.ShelfCount = 2;
    s.ShelfDepth = 11.5f;
    s.ShelfLength = 28.375f;
    r.DoorHeight = 29.375f;
    r.DoorWidth = 14.5625f;
    return r;
}

// Computes the cabinet from a used work area and checks every slot and every
// field of the record: the two door fields hold the results, all others are
// as before (the drawer-front fields keep their leftovers).
void ExpectComputes(const CabinetRecord& input, const Results& expected) {
    CabinetRecord cabinet = input;
    PartSizes sizes = UsedPartSizes();
    OHComputations(cabinet, sizes);

    PartSizes expectedSizes = expected.sizes;
    expectedSizes.SinkRailHeight = 99;  // the clearing leaves it alone
    ExpectSameSizes(sizes, expectedSizes);
    CabinetRecord expectedRecord = input;
    expectedRecord.DoorWidth = expected.DoorWidth;
    expectedRecord.DoorHeight = expected.DoorHeight;
    ExpectSameRecord(cabinet, expectedRecord);
}

using Case = testing::Variant<Results>;

void NoShelves(Results& r) {
    r.sizes.ShelfCount = 0;
    r.sizes.ShelfDepth = 0;
    r.sizes.ShelfLength = 0;
}

// The example cabinet changed in one respect, and what changes in its results.
const std::vector<Case> kExampleVariants = {
    {"the example itself", [](CabinetRecord&) {}, [](Results&) {}},
    // No back: ends, top, bottom and fixed shelf take the full depth less
    // the box edging.
    {"no back", [](CabinetRecord& c) { c.OHBackThickness = 0; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = r.sizes.FixedShelfDepth = 11.9375f;
         r.sizes.BackWidth = r.sizes.BackHeight = 0;
         r.sizes.ShelfDepth = 11.75f;
     }},
    {"negative back thickness is no back, whatever the construction",
     [](CabinetRecord& c) { c.OHBackThickness = -0.25f; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = r.sizes.FixedShelfDepth = 11.9375f;
         r.sizes.BackWidth = r.sizes.BackHeight = 0;
         r.sizes.ShelfDepth = 12;  // 12 - (-1/4) - 1/4
     }},
    // Inset back in rabbets of the ends (3/8 < 3/4) and of both nailers.
    {"inset back", [](CabinetRecord& c) { c.OHBackConstruction = 2; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;   // 30 - 1 1/2 + 3/4
         r.sizes.BackHeight = 24.25f;  // 30 - 3/4 - 3/4 - 3 - 2 + 3/8 + 3/8
     }},
    {"back construction 0 is inset", [](CabinetRecord& c) { c.OHBackConstruction = 0; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 24.25f;
     }},
    {"back construction 3 is inset", [](CabinetRecord& c) { c.OHBackConstruction = 3; },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 24.25f;
     }},
    // A rabbet as deep as its part is thick is no rabbet.
    {"inset back, end rabbet equal to the end thickness",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHEndDado = 0.75f;
     },
     [](Results& r) {
         r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackHeight = 24.25f;
     }},
    {"inset back, lower rabbet equal to lower nailer plus bottom",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHLowerNailerDado = 3.75f;
     },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 31;  // 30 - 3/4 - 2 + 3 3/4
     }},
    {"inset back, upper rabbet equal to upper nailer plus top",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHUpperNailerDado = 2.75f;
     },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 30;  // 3/4 + 30 + 2 - 2 3/4
     }},
    {"inset back, upper rabbet deeper than upper nailer plus top",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHUpperNailerDado = 3;
     },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 29.75f;  // 3/4 + 30 + 2 - 3
     }},
    // 3.4 + 0.6 is a hair above 4 in double but exactly 4 once rounded to a
    // single, so neither nailer sum is greater than its rabbet of 4: top and
    // bottom lose the back thickness. Compared unrounded they would not.
    {"nailer sums rounded to single before they are compared",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHLowerNailerHeight = 3.4f;
         c.OHBottomThickness = 0.6f;
         c.OHUpperNailerHeight = 3.4f;
         c.OHTopThickness = 0.6f;
         c.OHLowerNailerDado = 4;
         c.OHUpperNailerDado = 4;
     },
     [](Results& r) {
         r.sizes.EndWidth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 30;  // 0.6 + 30 + 3.4 - 4
         r.DoorHeight = 29.6749992f;  // opening 28.7999992
     }},
    // A nailer sum beyond the range of a single (here a damaged file's
    // infinite nailer) is greater than any rabbet: the panel takes the full
    // depth. The back height it gives is not finite and is stored as 0.
    {"inset back, infinite lower nailer",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHLowerNailerHeight = std::numeric_limits<float>::infinity();
     },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 0;
     }},
    {"inset back, upper nailer and top summing beyond a single",
     [](CabinetRecord& c) {
         c.OHBackConstruction = 2;
         c.OHUpperNailerHeight = std::numeric_limits<float>::max();
         c.OHTopThickness = std::numeric_limits<float>::max();
     },
     [](Results& r) {
         r.sizes.EndWidth = r.sizes.OHTopDepth = r.sizes.OHBottomDepth = 11.9375f;
         r.sizes.BackWidth = 29.25f;
         r.sizes.BackHeight = 0;                             // 30 - 3/4 - max - 3 - max + 3/8 + 3/8
         r.DoorHeight = -std::numeric_limits<float>::max();  // opening 30 - 3/4 - max
         NoShelves(r);
     }},
    // Doors by type and door count.
    {"OHM with one door", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.OHDoorCount = 1;
     },
     [](Results& r) {
         r.DoorWidth = 29.375f;   // 30 - 1 1/2 + 1 - 1/8
         r.DoorHeight = 13.625f;  // opening 30 - 1 1/2 - 3/4 - 15 = 12.75
         r.sizes.ShelfCount = 1;
     }},
    // The opening loses the bottom twice (bottom and fixed shelf) and the
    // top once: 30 - 2 x 1/2 - 3/4 - 15 = 13 1/4.
    {"OHM with a bottom thinner than its top", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.OHBottomThickness = 0.5f;
     },
     [](Results& r) {
         r.DoorHeight = 14.125f;  // 1/2 + 1/2 + 13 1/4 - 1/8
         r.sizes.ShelfCount = 1;
     }},
    {"OHM with two doors", [](CabinetRecord& c) { SetText(c.CabinetType, "OHM"); },
     [](Results& r) {
         r.DoorHeight = 13.625f;
         r.sizes.ShelfCount = 1;
     }},
    {"OHM with door count 0 has two doors", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.OHDoorCount = 0;
     },
     [](Results& r) {
         r.DoorHeight = 13.625f;
         r.sizes.ShelfCount = 1;
     }},
    {"OHM with blanks around the code", [](CabinetRecord& c) {
         SetText(c.CabinetType, " OHM ");
         c.OHDoorCount = 1;
     },
     [](Results& r) {
         r.DoorWidth = 29.375f;
         r.DoorHeight = 13.625f;
         r.sizes.ShelfCount = 1;
     }},
    {"OHM with a door opening at the shelf limit has no shelves", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OHM");
         c.MicrowaveOpening = 15.75f;
     },
     [](Results& r) {
         r.DoorHeight = 12.875f;
         NoShelves(r);
     }},
    {"OH1D", [](CabinetRecord& c) { SetText(c.CabinetType, "OH1D"); }, [](Results& r) { r.DoorWidth = 29.375f; }},
    {"OH1D with a trailing blank, whatever the door count", [](CabinetRecord& c) {
         SetText(c.CabinetType, "OH1D ");
         c.OHDoorCount = 2;
     },
     [](Results& r) { r.DoorWidth = 29.375f; }},
    // Any other code: two doors and the opening of an "OH2D".
    {"lower-case ohm", [](CabinetRecord& c) {
         SetText(c.CabinetType, "ohm");
         c.OHDoorCount = 1;
     },
     [](Results&) {}},
    {"a base code", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); }, [](Results&) {}},
    {"an empty code", [](CabinetRecord& c) { SetText(c.CabinetType, ""); }, [](Results&) {}},
    // Shelves.
    {"door opening equal to the largest opening without a shelf",
     [](CabinetRecord& c) { c.ShelfMaxOpening = 28.5f; }, NoShelves},
    {"door opening an exact multiple of the spacing", [](CabinetRecord& c) { c.ShelfSpacing = 9.5f; },
     [](Results& r) { r.sizes.ShelfCount = 3; }},
    {"shelves y in lower case", [](CabinetRecord& c) { SetText(c.OHShelves, "y"); }, NoShelves},
    {"shelves blank", [](CabinetRecord& c) { SetText(c.OHShelves, " "); }, NoShelves},
    {"shelf spacing 0 gives no shelves", [](CabinetRecord& c) { c.ShelfSpacing = 0; },
     [](Results& r) { r.sizes.ShelfCount = 0; }},
    {"shelf count beyond 16 bits gives no shelves", [](CabinetRecord& c) { c.ShelfSpacing = 0.0005f; },
     [](Results& r) { r.sizes.ShelfCount = 0; }},
    {"negative shelf spacing", [](CabinetRecord& c) { c.ShelfSpacing = -10; },
     [](Results& r) { r.sizes.ShelfCount = -3; }},
    // 39.1 / 1.15 is 33.9999994 in double, so 33 shelves; a quotient rounded
    // to single would be exactly 34.
    {"shelf quotient in double", [](CabinetRecord& c) {
         c.OHCabinetHeight = 40.6f;  // opening 39.0999985, the single nearest 39.1
         c.ShelfSpacing = 1.15f;
     },
     [](Results& r) {
         r.sizes.EndLength = 40.5999985f;
         r.sizes.BackHeight = 40.5999985f;
         r.DoorHeight = 39.9749985f;
         r.sizes.ShelfCount = 33;
     }},
    // A door opening below 0 gives a negative door height, stored as it comes.
    {"very low cabinet", [](CabinetRecord& c) { c.OHCabinetHeight = 1; },
     [](Results& r) {
         r.sizes.EndLength = 1;
         r.sizes.BackHeight = 1;
         r.DoorHeight = 0.375f;  // opening -1/2
         NoShelves(r);
     }},
};

TEST(OHComputations, ExampleAndItsVariants) {
    testing::ExpectEachVariant(kExampleVariants, ExampleOverheadCabinet(), ExampleResults(), ExpectComputes);
}

// Every input a decimal with no exact binary form, inset back. Each formula
// is carried in double and rounded once when stored; float by float,
// BackHeight would be 23.8400040 and BackWidth 29.3799992.
TEST(OHComputations, OddDecimalCabinet) {
    CabinetRecord c = ExampleOverheadCabinet();
    SetText(c.Units, "D");
    c.CabinetLength = 30.1f;
    c.OHCabinetHeight = 29.7f;
    c.OHCabinetDepth = 11.3f;
    c.OHEndThickness = 0.73f;
    c.OHTopThickness = 0.71f;
    c.OHBottomThickness = 0.69f;
    c.OHBackThickness = 0.23f;
    c.OHBackConstruction = 2;
    c.OHEndDado = 0.37f;
    c.OHUpperNailerHeight = 2.3f;
    c.OHLowerNailerHeight = 2.9f;
    c.OHUpperNailerDado = 0.37f;
    c.OHLowerNailerDado = 0.37f;
    c.OHDoorOverlayTop = 0.6f;
    c.OHDoorOverlayBottom = 0.4f;
    c.OHDoorOverlayEnds = 0.47f;
    c.OHDoubleDoorSpacing = 0.13f;
    c.DoorEdging = 0.07f;
    c.BoxEdging = 0.03f;
    c.ShelfMaxOpening = 11.9f;
    c.ShelfSpacing = 9.7f;
    c.OHShelfFrontClearance = 0.3f;
    c.ShelfClipClearance = 0.2f;

    Results r;
    PartSizes& s = r.sizes;
    s.EndLength = 29.7000008f;
    s.OHInsideWidth = 28.6399994f;
    s.EndWidth = s.OHTopDepth = s.OHBottomDepth = 11.2700005f;
    s.FixedShelfDepth = 11.0400009f;
    s.BackHeight = 23.8400002f;
    s.BackWidth = 29.3800011f;
    s.ShelfCount = 2;  // opening 28.3000011
    s.ShelfDepth = 10.7700005f;
    s.ShelfLength = 28.4399986f;
    r.DoorHeight = 29.1600018f;
    r.DoorWidth = 14.585f;
    ExpectComputes(c, r);
}

// Every thickness, overlay and rabbet differs from its partner (the
// cabinet's own comment gives them): the back in rabbets, the bottom in its
// rabbet, the top at the full depth.
TEST(OHComputations, DistinctMicrowaveCabinet) {
    Results r;
    PartSizes& s = r.sizes;
    s.EndLength = 30;
    s.OHInsideWidth = 28.75f;   // 30 - 2 x 5/8
    s.EndWidth = 11.9375f;      // 12 - 1/16: the end rabbet 3/8 is below 5/8
    s.OHTopDepth = 11.9375f;    // 2 + 3/4 is deeper than 3/8: 12 - 1/16
    s.OHBottomDepth = 11.6875f; // 3 + 1/2 is not deeper than 3 1/2: 12 - 1/4 - 1/16
    s.FixedShelfDepth = 11.6875f;
    s.BackWidth = 29.5f;        // 30 - 1 1/4 + 3/4
    s.BackHeight = 30.75f;      // 30 - 3/4 - 2 + 3 1/2
    s.ShelfCount = 1;           // opening 30 - 1 - 3/4 - 15 = 13 1/4
    s.ShelfDepth = 11.5f;
    s.ShelfLength = 28.625f;
    r.DoorHeight = 14;          // 1/2 + 3/8 + 13 1/4 - 1/8
    r.DoorWidth = 14.4375f;     // (28 3/4 + 1/2 - 1/8) / 2 - 1/8
    ExpectComputes(testing::DistinctMicrowaveCabinet(), r);
}

// A metric door: the height is one double sum rounded once, 19.1 + 6.4 +
// 491.199982 (the opening 525.1 - 18 - 15.9 as a single) = 516.699982,
// rounded to 516.700012, less 2 x 1.2 = 514.300012, stored as 514.299988
// ("514.3"). Single by single the sum falls on a midpoint and rounds down to
// 516.699951, giving 514.299927 ("514.2999").
TEST(OHComputations, MetricDoorHeightRoundedOnce) {
    CabinetRecord c = testing::MetricDoorCabinet();
    PartSizes sizes;
    OHComputations(c, sizes);
    EXPECT_EQ(c.DoorHeight, 514.29998779296875f);
    EXPECT_EQ(c.DoorWidth, 367.600006103515625f);  // (743 - 3) / 2 - 2.4
}

TEST(OHComputations, SecondRunGivesTheSameResults) {
    for (const char* type : {"OH1D", "OH2D", "OHM"}) {
        for (std::int16_t construction : {1, 2}) {
            SCOPED_TRACE(std::string(type) + " back " + std::to_string(construction));
            CabinetRecord cabinet = ExampleOverheadCabinet();
            SetText(cabinet.CabinetType, type);
            cabinet.OHBackConstruction = construction;
            testing::ExpectRepeatedRunsAgree(OHComputations, cabinet);
        }
    }
}

// Values from a damaged file, or sums beyond the range of a single, never
// give an infinite or undefined size.
TEST(OHComputations, EveryResultIsFinite) {
    constexpr float kMax = std::numeric_limits<float>::max();
    const std::vector<Case> damaged = {
        {"infinite height", [](CabinetRecord& c) { c.OHCabinetHeight = std::numeric_limits<float>::infinity(); }, nullptr},
        {"undefined spacing", [](CabinetRecord& c) { c.ShelfSpacing = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"undefined depth", [](CabinetRecord& c) { c.OHCabinetDepth = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"undefined nailer", [](CabinetRecord& c) {
             c.OHBackConstruction = 2;
             c.OHLowerNailerHeight = std::numeric_limits<float>::quiet_NaN();
         }, nullptr},
        {"sums beyond a single", [](CabinetRecord& c) {
             c.CabinetLength = kMax;
             c.OHDoorOverlayEnds = kMax;
             c.OHCabinetHeight = kMax;
             c.OHDoorOverlayTop = kMax;
             c.OHDoorOverlayBottom = kMax;
             c.OHCabinetDepth = -kMax;
             c.OHBackThickness = kMax;
             c.ShelfMaxOpening = -kMax;
         }, nullptr},
        {"a tiny spacing", [](CabinetRecord& c) { c.ShelfSpacing = std::numeric_limits<float>::denorm_min(); }, nullptr},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name);
        for (const char* type : {"OH1D", "OH2D", "OHM"}) {
            SCOPED_TRACE(type);
            CabinetRecord cabinet = ExampleOverheadCabinet();
            SetText(cabinet.CabinetType, type);
            c.change(cabinet);
            PartSizes sizes;
            OHComputations(cabinet, sizes);
            testing::ExpectAllFinite(cabinet, sizes);
        }
    }
}

}  // namespace
}  // namespace trevano
