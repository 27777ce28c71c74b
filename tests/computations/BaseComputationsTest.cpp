// Base cabinet computation: every size of every case is compared to the bit
// of single precision, and every field of the cabinet that the computation
// must not touch is compared too.

#include "computations/BaseComputations.h"
#include "tests/computations/ComputationChecks.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace trevano {
namespace {

using testing::ExampleBaseCabinet;
using testing::ExpectSameRecord;
using testing::ExpectSameSizes;
using testing::GiveComputedFieldsLeftovers;
using testing::UsedPartSizes;

// The results of one computation: the work area and the four record fields.
struct Results {
    PartSizes sizes;
    float DoorWidth = 0, DoorHeight = 0, FrontWidth = 0, FrontHeight = 0;
};

// The example cabinet's results.
Results ExampleResults() {
    Results r;
    PartSizes& s = r.sizes;
    s.InsideWidth = 28.5f;
    s.EndLength = 34.5f;
    s.EndWidth = 23.9375f;
    s.FloorWidth = 23.9375f;
    s.BackWidth = 29.25f;
    s.BackHeight = 26.5f;
    s.PartitionWidth = 23.25f;
    s.TopSupportLength = 22.5f;
    s.SinkRailHeight = 0;
    s.DrawerSideLength = 21;
    s.DrawerEndLength = 27.1875f;
    // The inset bottom spans the box inside its dovetails, plus the dadoes:
    // 27 3/16 - 3/4 + 3/4.
    s.DrawerBottomWidth = 27.1875f;
    s.DrawerBottomLength = 20.75f;
    s.DrawerSideHeight = 4.5f;
    s.ShelfCount = 1;  // door opening 22.5
    s.ShelfDepth = 23.5f;
    s.ShelfLength = 28.25f;
    r.DoorWidth = 14.6875f;
    r.DoorHeight = 23.375f;
    r.FrontWidth = 29.625f;
    r.FrontHeight = 5.875f;
    return r;
}

// Computes the cabinet from a used work area and checks every slot and every
// field of the record: the four computed fields hold the results, all others
// are as before.
void ExpectComputes(const CabinetRecord& input, const Results& expected) {
    CabinetRecord cabinet = input;
    PartSizes sizes = UsedPartSizes();
    BaseComputations(cabinet, sizes);

    ExpectSameSizes(sizes, expected.sizes);
    CabinetRecord expectedRecord = input;
    expectedRecord.DoorWidth = expected.DoorWidth;
    expectedRecord.DoorHeight = expected.DoorHeight;
    expectedRecord.FrontWidth = expected.FrontWidth;
    expectedRecord.FrontHeight = expected.FrontHeight;
    ExpectSameRecord(cabinet, expectedRecord);
}

using Case = testing::Variant<Results>;

// The example as a "B2D2D" without a back: no back, the shelves 1/4 deeper,
// half-width drawers, and the partition from the front to the nailer.
void TwoDrawersWithoutABack(Results& r) {
    r.sizes.BackWidth = 0;
    r.sizes.BackHeight = 0;
    r.sizes.PartitionWidth = 23.25f;  // 24 - 3/4
    r.sizes.ShelfDepth = 23.75f;
    r.sizes.DrawerEndLength = 12.8125f;
    r.sizes.DrawerBottomWidth = 12.8125f;
    r.FrontWidth = 14.6875f;
}

// The example cabinet changed in one respect, and what changes in its results.
const std::vector<Case> kExampleVariants = {
    {"the example itself", [](CabinetRecord&) {}, [](Results&) {}},
    // Sink box: the rail fills the drawer zone, the drawer sides go, the top
    // supports lose the edging; drawer bottom and ends are unchanged.
    {"sink box", [](CabinetRecord& c) { SetText(c.SinkBox, "Y"); },
     [](Results& r) {
         r.sizes.SinkRailHeight = 7.25f;
         r.sizes.DrawerSideHeight = 0;
         r.sizes.TopSupportLength = 22.4375f;
     }},
    {"overlay back", [](CabinetRecord& c) { c.BackConstruction = 1; },
     [](Results& r) {
         r.sizes.EndWidth = 23.6875f;
         r.sizes.FloorWidth = 23.6875f;
         r.sizes.BackWidth = 30;
         r.sizes.BackHeight = 30.5f;
         r.sizes.PartitionWidth = 23;
         r.sizes.TopSupportLength = 22.25f;
     }},
    // No back: full depth less the box edging; the shelf depth still
    // subtracts the back thickness 0. The partition runs from the front to
    // the nailer: 24 - 3/4 = 23 1/4 (no edging taken off).
    {"no back", [](CabinetRecord& c) { c.BackThickness = 0; },
     [](Results& r) {
         r.sizes.EndWidth = 23.9375f;
         r.sizes.FloorWidth = 23.9375f;
         r.sizes.BackWidth = 0;
         r.sizes.BackHeight = 0;
         r.sizes.PartitionWidth = 23.25f;
         r.sizes.ShelfDepth = 23.75f;
     }},
    // The partition of a cabinet without a back is 23 1/4, not 24 + 1/4 -
    // 3/4.
    {"negative back thickness is no back, whatever the construction",
     [](CabinetRecord& c) {
         c.BackThickness = -0.25f;
         c.BackConstruction = 1;
     },
     [](Results& r) {
         r.sizes.BackWidth = 0;
         r.sizes.BackHeight = 0;
         r.sizes.PartitionWidth = 23.25f;
         r.sizes.ShelfDepth = 24;  // 24 - (-1/4) - 1/4
     }},
    // Two drawers without a back, with and without a sink: the partition
    // 24 - 3/4 = 23 1/4 between them; the nailer 4 high and the rabbets
    // play no part.
    {"B2D2D, no back",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = 0;
     },
     TwoDrawersWithoutABack},
    {"B2D2D sink box, no back",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         SetText(c.SinkBox, "Y");
         c.BackThickness = 0;
     },
     [](Results& r) {
         TwoDrawersWithoutABack(r);
         r.sizes.SinkRailHeight = 7.25f;
         r.sizes.DrawerSideHeight = 0;
         r.sizes.TopSupportLength = 22.4375f;
     }},
    // A negative back where an inset back would stand in a nailer rabbet
    // as deep as the nailer is high: still no back, so the partition runs
    // to the nailer, 24 - 3/4 = 23 1/4, not 24 - 3/4 - (-1/4).
    {"B2D2D, negative back thickness, a nailer rabbet as deep as the nailer is high",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = -0.25f;
         c.NailerDado = 4;
     },
     [](Results& r) {
         TwoDrawersWithoutABack(r);
         r.sizes.ShelfDepth = 24;  // 24 - (-1/4) - 1/4
     }},
    // A nailer thinner than the ends and the floor (5/8 against 3/4), so
    // the partition shows which thickness it takes off: 24 - 5/8; the top
    // supports 24 - 2 x 5/8.
    {"B2D2D, no back, a nailer of 5/8",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B2D2D");
         c.BackThickness = 0;
         c.NailerThickness = 0.625f;
     },
     [](Results& r) {
         TwoDrawersWithoutABack(r);
         r.sizes.PartitionWidth = 23.375f;
         r.sizes.TopSupportLength = 22.75f;
     }},
    {"overlay drawer bottom", [](CabinetRecord& c) { c.DrawerBoxConstruction = 1; },
     [](Results& r) {
         r.sizes.DrawerBottomWidth = 27.4375f;
         r.sizes.DrawerBottomLength = 21;
         r.sizes.DrawerSideHeight = 4.125f;
     }},
    // Without dovetails the end is the box's inside width, and the inset
    // bottom that width plus the dadoes, as before the dovetails came off.
    {"no dovetails", [](CabinetRecord& c) { c.DovetailDepth = 0; },
     [](Results& r) {
         r.sizes.DrawerEndLength = 26.4375f;  // 28 1/2 - 1 1/16 - 1
         r.sizes.DrawerBottomWidth = 27.1875f;
     }},
    {"drawer construction 0 is the overlay bottom", [](CabinetRecord& c) { c.DrawerBoxConstruction = 0; },
     [](Results& r) {
         r.sizes.DrawerBottomWidth = 27.4375f;
         r.sizes.DrawerBottomLength = 21;
         r.sizes.DrawerSideHeight = 4.125f;
     }},
    // "B1D": door opening 29; the drawer box is computed from an end of 0.
    {"B1D", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D"); },
     [](Results& r) {
         r.DoorWidth = 29.625f;
         r.DoorHeight = 29.875f;
         r.sizes.ShelfCount = 2;
         r.sizes.DrawerEndLength = 0;
         r.sizes.DrawerBottomWidth = 0;
         r.FrontWidth = -0.125f;
     }},
    {"B2D", [](CabinetRecord& c) { SetText(c.CabinetType, "B2D"); },
     [](Results& r) {
         r.DoorHeight = 29.875f;
         r.sizes.ShelfCount = 2;
         r.sizes.DrawerEndLength = 0;
         r.sizes.DrawerBottomWidth = 0;
         r.FrontWidth = -0.125f;
     }},
    {"B1D1D", [](CabinetRecord& c) { SetText(c.CabinetType, "B1D1D"); },
     [](Results& r) {
         r.DoorWidth = 29.625f;
         r.FrontWidth = 29.625f;
     }},
    {"B2D2D", [](CabinetRecord& c) { SetText(c.CabinetType, "B2D2D"); },
     [](Results& r) {
         r.sizes.DrawerEndLength = 12.8125f;
         r.sizes.DrawerBottomWidth = 12.8125f;
         r.FrontWidth = 14.6875f;
     }},
    // A door-only sink box still gets its sink rail and shorter supports.
    {"B1D sink box",
     [](CabinetRecord& c) {
         SetText(c.CabinetType, "B1D");
         SetText(c.SinkBox, "Y");
     },
     [](Results& r) {
         r.DoorWidth = 29.625f;
         r.DoorHeight = 29.875f;
         r.sizes.ShelfCount = 2;
         r.sizes.DrawerEndLength = 0;
         r.sizes.DrawerBottomWidth = 0;
         r.FrontWidth = -0.125f;
         r.sizes.SinkRailHeight = 7.25f;
         r.sizes.DrawerSideHeight = 0;
         r.sizes.TopSupportLength = 22.4375f;
     }},
    // Only construction 1 is the overlay back.
    {"back construction 0 is inset", [](CabinetRecord& c) { c.BackConstruction = 0; }, [](Results&) {}},
    {"back construction 3 is inset", [](CabinetRecord& c) { c.BackConstruction = 3; }, [](Results&) {}},
    {"back construction -1 is inset", [](CabinetRecord& c) { c.BackConstruction = -1; }, [](Results&) {}},
    // A rabbet as deep as its part is thick is no rabbet.
    {"end rabbet equal to the end thickness", [](CabinetRecord& c) { c.EndDado = 0.75f; },
     [](Results& r) {
         r.sizes.EndWidth = 23.6875f;
         r.sizes.BackWidth = 30;
         r.sizes.TopSupportLength = 22.25f;
     }},
    {"floor rabbet equal to the floor thickness", [](CabinetRecord& c) { c.FloorDado = 0.75f; },
     [](Results& r) {
         r.sizes.FloorWidth = 23.6875f;
         r.sizes.BackHeight = 26.875f;  // 34.5 - 4 - 4, plus the nailer rabbet
     }},
    {"nailer rabbet equal to the nailer height", [](CabinetRecord& c) { c.NailerDado = 4; },
     [](Results& r) {
         r.sizes.PartitionWidth = 23;
         r.sizes.BackHeight = 30.125f;  // 26.125 plus the whole nailer
     }},
    // Door sizes do not depend on the doors overlaying the ends.
    {"no door overlay at the ends", [](CabinetRecord& c) { c.DoorOverlayEnds = 0; },
     [](Results& r) {
         r.DoorWidth = 14.0625f;
         r.FrontWidth = 28.375f;
     }},
    // The type code is trimmed and compared with case.
    {"type code with trailing blanks", [](CabinetRecord& c) { SetText(c.CabinetType, "B2D  "); },
     [](Results& r) {
         r.DoorHeight = 29.875f;
         r.sizes.ShelfCount = 2;
         r.sizes.DrawerEndLength = 0;
         r.sizes.DrawerBottomWidth = 0;
         r.FrontWidth = -0.125f;
     }},
    {"type code with a leading blank", [](CabinetRecord& c) { SetText(c.CabinetType, " B1D"); },
     [](Results& r) {
         r.DoorWidth = 29.625f;
         r.DoorHeight = 29.875f;
         r.sizes.ShelfCount = 2;
         r.sizes.DrawerEndLength = 0;
         r.sizes.DrawerBottomWidth = 0;
         r.FrontWidth = -0.125f;
     }},
    // Shelves.
    {"door opening an exact multiple of the spacing", [](CabinetRecord& c) { c.ShelfSpacing = 11.25f; },
     [](Results& r) { r.sizes.ShelfCount = 2; }},
    {"door opening equal to the spacing", [](CabinetRecord& c) { c.ShelfSpacing = 22.5f; },
     [](Results& r) { r.sizes.ShelfCount = 1; }},
    {"negative door opening", [](CabinetRecord& c) { c.CabinetHeight = 10; },
     [](Results& r) {
         r.sizes.EndLength = 10;
         r.sizes.BackHeight = 2;
         r.DoorHeight = -1.125f;    // opening -2
         r.sizes.ShelfCount = -1;  // -2 / 12 rounded down
     }},
    {"negative shelf spacing", [](CabinetRecord& c) { c.ShelfSpacing = -12; },
     [](Results& r) { r.sizes.ShelfCount = -2; }},
    {"shelf spacing 0 gives no shelves", [](CabinetRecord& c) { c.ShelfSpacing = 0; },
     [](Results& r) { r.sizes.ShelfCount = 0; }},
    {"shelf count beyond 16 bits gives no shelves", [](CabinetRecord& c) { c.ShelfSpacing = 0.0005f; },
     [](Results& r) { r.sizes.ShelfCount = 0; }},
    {"base shelves N", [](CabinetRecord& c) { SetText(c.BaseShelves, "N"); },
     [](Results& r) {
         r.sizes.ShelfCount = 0;
         r.sizes.ShelfDepth = 0;
         r.sizes.ShelfLength = 0;
     }},
    {"base shelves y in lower case", [](CabinetRecord& c) { SetText(c.BaseShelves, "y"); },
     [](Results& r) {
         r.sizes.ShelfCount = 0;
         r.sizes.ShelfDepth = 0;
         r.sizes.ShelfLength = 0;
     }},
    {"shelf spacing 0 without base shelves", [](CabinetRecord& c) {
         SetText(c.BaseShelves, "N");
         c.ShelfSpacing = 0;
     },
     [](Results& r) {
         r.sizes.ShelfCount = 0;
         r.sizes.ShelfDepth = 0;
         r.sizes.ShelfLength = 0;
     }},
};

TEST(BaseComputations, ExampleAndItsVariants) {
    testing::ExpectEachVariant(kExampleVariants, ExampleBaseCabinet(), ExampleResults(), ExpectComputes);
}

// Decimal inches: each formula is carried in double and rounded once when
// stored. Evaluated float by float, BackHeight, the door sizes, FrontWidth
// and DrawerEndLength would come out one unit in the last place higher, and
// DrawerBottomWidth (the end less both dovetails plus the dadoes) lower; the
// inset drawer bottom length is the one formula rounded step by step (in one
// double expression it would be 20.8259983).
CabinetRecord DecimalInchCabinet() {
    CabinetRecord c = ExampleBaseCabinet();
    SetText(c.Units, "D");
    c.NailerHeight = 4.3f;
    c.EndThickness = 0.73f;
    c.FloorThickness = 0.71f;
    c.TopRailHeight = 0.82f;
    c.RailHeight = 1.41f;
    c.DoorOverlayEnds = 0.71f;
    c.DrawerBoxDepth = 21.8f;
    c.DovetailDepth = 0.3f;
    c.DrawerDadoDepth = 0.013f;
    return c;
}

Results DecimalInchResults() {
    Results r = ExampleResults();
    PartSizes& s = r.sizes;
    s.InsideWidth = 28.5400009f;
    s.BackWidth = 29.2900009f;
    s.BackHeight = 26.2399998f;
    s.DrawerSideLength = 21.7999992f;
    s.DrawerEndLength = 27.0774994f;
    s.DrawerBottomLength = 20.8260002f;
    s.DrawerBottomWidth = 26.5035f;  // float by float: 26.5034981
    s.ShelfLength = 28.2900009f;
    r.DoorWidth = 14.7924995f;
    r.FrontWidth = 29.8349991f;
    r.DoorHeight = 23.4349995f;  // door opening 22.5599995
    return r;
}

TEST(BaseComputations, DecimalInputsRoundOnlyWhereStored) {
    ExpectComputes(DecimalInchCabinet(), DecimalInchResults());

    CabinetRecord twoDrawers = DecimalInchCabinet();
    SetText(twoDrawers.CabinetType, "B2D2D");
    Results expected = DecimalInchResults();
    expected.sizes.DrawerEndLength = 12.6824999f;  // float by float: 12.6825008
    expected.sizes.DrawerBottomWidth = 12.1084995f;
    expected.FrontWidth = 14.7924995f;
    ExpectComputes(twoDrawers, expected);
}

// Every input a decimal with no exact binary form. The expected sizes were
// worked out by hand from the formulas, each carried in double and rounded
// once when stored. Float by float, DrawerEndLength would be 27.1199989
// (12.664999 for two drawers) and ShelfDepth 22.7700005.
CabinetRecord OddDecimalCabinet() {
    CabinetRecord c = ExampleBaseCabinet();
    SetText(c.Units, "D");
    c.CabinetLength = 30.1f;
    c.CabinetHeight = 34.7f;
    c.CabinetDepth = 23.3f;
    c.KickHeight = 4.1f;
    c.NailerHeight = 4.3f;
    c.EndThickness = 0.73f;
    c.FloorThickness = 0.71f;
    c.NailerThickness = 0.73f;
    c.PartitionThickness = 0.27f;
    c.BackThickness = 0.23f;
    c.EndDado = 0.37f;
    c.FloorDado = 0.37f;
    c.NailerDado = 0.37f;
    c.TopRailHeight = 0.82f;
    c.RailHeight = 1.41f;
    c.DrawerOpeningHeight = 5.3f;
    c.DoorOverlayEnds = 0.71f;
    c.DoorOverlayTop = 0.6f;
    c.DoorOverlayBottom = 0.4f;
    c.DoubleDoorSpacing = 0.13f;
    c.FrontOverlayTop = 0.6f;
    c.FrontOverlayBottom = 0.4f;
    c.DrawerSideClearance = 1.1f;
    c.DrawerHeightClearance = 0.7f;
    c.DrawerBoxDepth = 21.8f;
    c.DovetailDepth = 0.3f;
    c.DrawerMaterialThickness = 0.51f;
    c.DrawerBottomThickness = 0.37f;
    c.DrawerDadoDepth = 0.013f;
    c.ShelfSpacing = 11.3f;
    c.ShelfFrontClearance = 0.3f;
    c.ShelfClipClearance = 0.2f;
    c.DoorEdging = 0.07f;
    c.FrontEdging = 0.07f;
    c.BoxEdging = 0.03f;
    return c;
}

Results OddDecimalResults() {
    Results r;
    PartSizes& s = r.sizes;
    s.EndWidth = 23.2699986f;
    s.EndLength = 34.7000008f;
    s.FloorWidth = 23.2699986f;
    s.InsideWidth = 28.6399994f;
    s.PartitionWidth = 22.5699997f;
    s.TopSupportLength = 21.8400002f;
    s.DrawerSideHeight = 4.60000038f;
    s.DrawerEndLength = 27.1200008f;
    s.DrawerSideLength = 21.7999992f;
    s.DrawerBottomWidth = 26.5460014f;
    s.DrawerBottomLength = 20.8059998f;
    s.BackHeight = 26.3300018f;
    s.BackWidth = 29.3800011f;
    s.ShelfLength = 28.4399986f;
    s.ShelfDepth = 22.7699986f;
    s.ShelfCount = 1;  // door opening 22.3600006
    r.DoorHeight = 23.2200012f;
    r.DoorWidth = 14.8249998f;
    r.FrontHeight = 6.16000032f;
    r.FrontWidth = 29.9200001f;
    return r;
}

TEST(BaseComputations, OddDecimalCabinet) {
    const std::vector<Case> variants = {
        {"B2D1D", [](CabinetRecord&) {}, [](Results&) {}},
        {"B2D2D sink box",
         [](CabinetRecord& c) {
             SetText(c.CabinetType, "B2D2D");
             SetText(c.SinkBox, "Y");
         },
         [](Results& r) {
             r.sizes.TopSupportLength = 21.8099995f;
             r.sizes.DrawerSideHeight = 0;
             r.sizes.DrawerEndLength = 12.665f;
             r.sizes.DrawerBottomWidth = 12.0909996f;
             r.sizes.SinkRailHeight = 7.53000021f;
             r.FrontWidth = 14.8249998f;
         }},
        {"B2D, overlay back, overlay drawer bottom",
         [](CabinetRecord& c) {
             SetText(c.CabinetType, "B2D");
             c.BackConstruction = 1;
             c.DrawerBoxConstruction = 1;
         },
         [](Results& r) {
             r.sizes.EndWidth = 23.039999f;
             r.sizes.FloorWidth = 23.039999f;
             r.sizes.PartitionWidth = 22.3400002f;
             r.sizes.TopSupportLength = 21.6100006f;
             r.sizes.DrawerSideHeight = 4.23000002f;
             r.sizes.DrawerEndLength = 0;
             r.sizes.DrawerBottomWidth = 0.419999957f;
             r.sizes.DrawerBottomLength = 21.7999992f;
             r.sizes.BackHeight = 30.6000004f;
             r.sizes.BackWidth = 30.1000004f;
             r.sizes.ShelfCount = 2;  // door opening 29.0700016
             r.DoorHeight = 29.9300022f;
             r.FrontWidth = -0.140000001f;
         }},
    };
    testing::ExpectEachVariant(variants, OddDecimalCabinet(), OddDecimalResults(), ExpectComputes);
}

TEST(BaseComputations, SecondRunGivesTheSameResults) {
    for (const char* type : {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D"}) {
        for (const char* sink : {"N", "Y"}) {
            SCOPED_TRACE(std::string(type) + " sink " + sink);
            CabinetRecord cabinet = ExampleBaseCabinet();
            SetText(cabinet.CabinetType, type);
            SetText(cabinet.SinkBox, sink);
            testing::ExpectRepeatedRunsAgree(BaseComputations, cabinet);
        }
    }
}

// A code that is not one of the five base codes is refused: the cabinet
// stays as it was and every slot of the work area is cleared, so no list
// shows the sizes of the cabinet computed before.
TEST(BaseComputations, UnknownTypeCodeClearsTheSizes) {
    for (const char* code : {"b2d1d", "SD", "OH1D", "OHM", "B2D1", "B 1D", ""}) {
        SCOPED_TRACE(std::string("type \"") + code + "\"");
        CabinetRecord cabinet = ExampleBaseCabinet();
        GiveComputedFieldsLeftovers(cabinet);
        SetText(cabinet.CabinetType, code);
        const CabinetRecord before = cabinet;
        PartSizes sizes = UsedPartSizes();
        BaseComputations(cabinet, sizes);
        ExpectSameRecord(cabinet, before);
        ExpectSameSizes(sizes, PartSizes{});
    }
    CabinetRecord zeroFilled{};  // a record never filled
    PartSizes sizes = UsedPartSizes();
    BaseComputations(zeroFilled, sizes);
    ExpectSameRecord(zeroFilled, CabinetRecord{});
    ExpectSameSizes(sizes, PartSizes{});
}

// Values from a damaged file, or sums beyond the range of a single, never
// give an infinite or undefined size.
TEST(BaseComputations, EveryResultIsFinite) {
    const std::vector<Case> damaged = {
        {"infinite height", [](CabinetRecord& c) { c.CabinetHeight = std::numeric_limits<float>::infinity(); }, nullptr},
        {"undefined spacing", [](CabinetRecord& c) { c.ShelfSpacing = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"undefined depth", [](CabinetRecord& c) { c.CabinetDepth = std::numeric_limits<float>::quiet_NaN(); }, nullptr},
        {"sums beyond a single", [](CabinetRecord& c) {
             c.CabinetLength = std::numeric_limits<float>::max();
             c.DoorOverlayEnds = std::numeric_limits<float>::max();
             c.CabinetHeight = std::numeric_limits<float>::max();
             c.DoorOverlayTop = std::numeric_limits<float>::max();
             c.DrawerBoxDepth = -std::numeric_limits<float>::max();
         }, nullptr},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name);
        for (const char* type : {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D"}) {
            CabinetRecord cabinet = ExampleBaseCabinet();
            SetText(cabinet.CabinetType, type);
            c.change(cabinet);
            SCOPED_TRACE(type);
            PartSizes sizes;
            BaseComputations(cabinet, sizes);
            testing::ExpectAllFinite(cabinet, sizes);
        }
    }
}

}  // namespace
}  // namespace trevano
