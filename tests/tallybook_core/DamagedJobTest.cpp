// Damaged and absurd cabinets in a job: a file whose field is no number, a
// cabinet whose computed sizes or whose share of the list's square feet go
// beyond a single's range. Each is named and left out, and every other line
// and total of each kind of list stays what it is without it.

#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/TempFolder.h"
#include "tests/tallybook_core/ListKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace trevano::tallybook {
namespace {

using testing::KindOfList;
using testing::kKindsOfList;
using testing::ListOf;
using testing::ProcessForList;
using testing::TempFolder;

// A cabinet saved as Boxdesk saves it, in the folder.
std::string Save(const TempFolder& folder, const std::string& name, const CabinetRecord& cabinet) {
    EXPECT_TRUE(testing::SaveAsBoxdeskDoes(folder / name, cabinet));
    return (folder / name).string();
}

// A NaN length, an infinite kick height and a cabinet 3E+38 long among three
// good ones: the three are named, in list order, for every kind of list, and
// the list is line for line that of the good cabinets alone.
TEST(DamagedJob, DamagedAndAbsurdCabinetsAreNamedAndLeftOut) {
    TempFolder folder;
    const std::string base = Save(folder, "BASE.CBE", testing::ExampleBaseCabinet());
    const std::string overhead = Save(folder, "OVER.CBE", testing::ExampleOverheadCabinet());
    const std::string stack = Save(folder, "STACK.CBE", testing::ExampleDrawerStack());
    CabinetRecord nanLength = testing::ExampleBaseCabinet({.id = "NAN"});
    nanLength.CabinetLength = std::numeric_limits<float>::quiet_NaN();
    CabinetRecord infiniteKick = testing::ExampleDrawerStack({.id = "INF"});
    infiniteKick.KickHeight = std::numeric_limits<float>::infinity();
    CabinetRecord big = testing::ExampleBaseCabinet({.type = "B2D2D", .id = "BIG"});
    big.CabinetLength = 3e38f;
    const std::string nan = Save(folder, "NAN.CBE", nanLength);
    const std::string inf = Save(folder, "INF.CBE", infiniteKick);
    const std::string huge = Save(folder, "BIG.CBE", big);

    const std::vector<std::string> all = {base, nan, overhead, inf, huge, stack};
    const std::vector<std::string> good = {base, overhead, stack};
    for (const KindOfList& kind : kKindsOfList) {
        const ProcessedJob job = ProcessForList(all, kind);
        EXPECT_EQ(job.leftOut, (std::vector<std::string>{nan, inf, huge})) << kind.name;
        EXPECT_EQ(job.tables.rowCount(), 3u) << kind.name;
        EXPECT_EQ(ListOf(all, kind), ListOf(good, kind)) << kind.name;
    }
    // Exactly, the ends of the two base cabinets and the stack: 2 of 23 15/16
    // x 34 1/2 each, 3303.375 square inches.
    const std::vector<std::string> boxParts = ListOf(all, kKindsOfList[0]);
    EXPECT_NE(std::find(boxParts.begin(), boxParts.end(), "       22    Square Feet for ENDS"), boxParts.end());
}

// The 3E+38 cabinet is computed without a fault of its own; only the square
// feet it brings are beyond a single, so without the check of the list it
// stays. A sum beyond a single in the computation is a fault of the cabinet
// itself, whatever the list: doors overlaying the ends of a 3E+38 cabinet
// by 3E+38 more.
TEST(DamagedJob, OverflowInTheComputationOrInTheSumsLeavesTheCabinetOut) {
    TempFolder folder;
    CabinetRecord big = testing::ExampleBaseCabinet({.id = "BIG"});
    big.CabinetLength = 3e38f;
    const std::string huge = Save(folder, "BIG.CBE", big);
    EXPECT_TRUE(ProcessJob({huge}, ListKind::BoxParts, KeepEveryCabinet).leftOut.empty());
    EXPECT_EQ(ProcessJob({huge}, ListKind::BoxParts, LeftOutOfBoxParts).leftOut, std::vector<std::string>{huge});

    CabinetRecord overlaid = big;
    overlaid.DoorOverlayEnds = 3e38f;
    const std::string doors = Save(folder, "DOORS.CBE", overlaid);
    for (const KindOfList& kind : kKindsOfList)
        EXPECT_EQ(ProcessJob({doors}, kind.kind, KeepEveryCabinet).leftOut, std::vector<std::string>{doors})
            << kind.name;
}

// Two cabinets alone within a single's range, but not their sum: the
// second is left out, the first keeps its total.
TEST(DamagedJob, ACabinetThatWouldMakeAJobTotalInfiniteIsLeftOut) {
    TempFolder folder;
    CabinetRecord wide = testing::ExampleOverheadCabinet({.type = "OH1D"});
    wide.CabinetLength = 8e36f;
    const std::string first = Save(folder, "FIRST.CBE", wide);
    const std::string second = Save(folder, "SECOND.CBE", wide);
    const ProcessedJob job = ProcessJob({first, second}, ListKind::DoorsFronts, LeftOutOfDoorsFronts);
    EXPECT_EQ(job.leftOut, std::vector<std::string>{second});
    EXPECT_EQ(job.tables.rowCount(), 1u);
    EXPECT_TRUE(DoorsFrontsListIsFinite(job.tables));
}

// A computed size of exactly 2^128 - 2^103, the largest single plus half its
// last step, rounds to an infinity: the cabinet is left out and named. Here
// the drawer front's height: a front overlay of the largest single, then a
// (damaged) edging of -2^102 on each edge. Nothing computed later reads it,
// so only the test of that one value can name the cabinet.
TEST(DamagedJob, AComputedSizeExactlyAtTheLimitOfASingleLeavesTheCabinetOut) {
    TempFolder folder;
    CabinetRecord atLimit = testing::ExampleBaseCabinet({.id = "LIMIT"});
    atLimit.FrontOverlayBottom = std::numeric_limits<float>::max();
    atLimit.FrontEdging = -std::ldexp(1.0f, 102);
    const std::string limit = Save(folder, "LIMIT.CBE", atLimit);
    CabinetRecord below = atLimit;  // one step of a single lower: finite
    below.FrontEdging = -std::ldexp(1.0f, 101);
    const std::string finite = Save(folder, "BELOW.CBE", below);
    for (const KindOfList& kind : kKindsOfList) {
        EXPECT_EQ(ProcessJob({limit}, kind.kind, KeepEveryCabinet).leftOut, std::vector<std::string>{limit})
            << kind.name;
        EXPECT_TRUE(ProcessJob({finite}, kind.kind, KeepEveryCabinet).leftOut.empty()) << kind.name;
    }
}

// The kick depth is read by no computation and by no list: a cabinet whose
// only damage is there is listed like the same cabinet undamaged.
TEST(DamagedJob, DamageWhereNothingReadsItKeepsTheCabinet) {
    TempFolder folder;
    CabinetRecord damaged = testing::ExampleBaseCabinet({.id = "KICK"});
    damaged.KickDepth = std::numeric_limits<float>::quiet_NaN();
    const std::string kick = Save(folder, "KICK.CBE", damaged);
    const std::string good = Save(folder, "GOOD.CBE", testing::ExampleBaseCabinet({.id = "KICK"}));
    for (const KindOfList& kind : kKindsOfList) {
        const ProcessedJob job = ProcessForList({kick}, kind);
        EXPECT_TRUE(job.leftOut.empty()) << kind.name;
        EXPECT_EQ(job.tables.rowCount(), 1u) << kind.name;
        EXPECT_EQ(ListOf({kick}, kind), ListOf({good}, kind)) << kind.name;
    }
}

}  // namespace
}  // namespace trevano::tallybook
