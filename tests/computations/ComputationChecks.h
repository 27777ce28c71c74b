#pragma once
// Checks shared by the computation tests: every slot of the work area and
// every field of the record compared to the bit, a work area and computed
// fields full of leftovers, and a check that nothing stored is infinite or
// undefined.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#define TREVANO_PART_SIZE_SLOTS(X)                                                               \
    X(EndWidth) X(EndLength) X(FloorWidth) X(InsideWidth) X(PartitionWidth) X(TopSupportLength) \
    X(DrawerSideHeight) X(MiddleDrawerSideHeight) X(BottomDrawerSideHeight) X(DrawerEndLength)  \
    X(DrawerSideLength) X(DrawerBottomWidth) X(DrawerBottomLength) X(BackHeight) X(BackWidth)   \
    X(ShelfLength) X(ShelfDepth) X(ShelfCount) X(OHInsideWidth) X(FixedShelfDepth)              \
    X(OHBottomDepth) X(OHTopDepth) X(SinkRailHeight)

namespace trevano::testing {

// A work area full of leftovers, as after an earlier cabinet of another kind.
inline PartSizes UsedPartSizes() {
    PartSizes s;
#define TREVANO_FILL(slot) s.slot = 99;
    TREVANO_PART_SIZE_SLOTS(TREVANO_FILL)
#undef TREVANO_FILL
    return s;
}

// Computed fields full of leftovers of an earlier computation.
inline void GiveComputedFieldsLeftovers(CabinetRecord& c) {
    c.DoorWidth = 77;
    c.DoorHeight = 77;
    c.FrontWidth = 77;
    c.FrontHeight = 77;
    c.MiddleFrontHeight = 7;
    c.BottomFrontHeight = 8;
}

inline void ExpectSameSizes(const PartSizes& actual, const PartSizes& expected) {
#define TREVANO_COMPARE(slot) EXPECT_EQ(actual.slot, expected.slot) << #slot;
    TREVANO_PART_SIZE_SLOTS(TREVANO_COMPARE)
#undef TREVANO_COMPARE
}

inline void ExpectSameRecord(const CabinetRecord& actual, const CabinetRecord& expected) {
#define TREVANO_COMPARE(num, off, width, kind, name) EXPECT_EQ(actual.name, expected.name) << #name;
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_COMPARE)
#undef TREVANO_COMPARE
}

// Every slot and every computed field of the record is finite.
inline void ExpectAllFinite(const CabinetRecord& cabinet, const PartSizes& sizes) {
#define TREVANO_FINITE(slot) EXPECT_TRUE(std::isfinite(static_cast<float>(sizes.slot))) << #slot;
    TREVANO_PART_SIZE_SLOTS(TREVANO_FINITE)
#undef TREVANO_FINITE
    for (float field : {cabinet.DoorHeight, cabinet.DoorWidth, cabinet.FrontHeight, cabinet.MiddleFrontHeight,
                        cabinet.BottomFrontHeight, cabinet.FrontWidth})
        EXPECT_TRUE(std::isfinite(field));
}

// One way to change a cabinet, and what that changes in its results.
template <typename Results>
struct Variant {
    const char* name;
    void (*change)(CabinetRecord&);
    void (*expect)(Results&);
};

// Each variant of a cabinet, from computed fields full of leftovers, checked
// by check(cabinet, expected results).
template <typename Results, typename Check>
void ExpectEachVariant(const std::vector<Variant<Results>>& variants, const CabinetRecord& cabinet,
                       const Results& results, Check check) {
    for (const Variant<Results>& variant : variants) {
        SCOPED_TRACE(variant.name);
        CabinetRecord changed = cabinet;
        GiveComputedFieldsLeftovers(changed);
        variant.change(changed);
        Results expected = results;
        variant.expect(expected);
        check(changed, expected);
    }
}

// Running the computation again on its own results changes nothing: every
// value it reduces is set afresh first.
template <typename Compute>
void ExpectRepeatedRunsAgree(Compute compute, CabinetRecord cabinet) {
    PartSizes sizes = UsedPartSizes();
    compute(cabinet, sizes);
    const CabinetRecord once = cabinet;
    const PartSizes onceSizes = sizes;
    for (int run = 0; run < 3; ++run) compute(cabinet, sizes);
    ExpectSameRecord(cabinet, once);
    ExpectSameSizes(sizes, onceSizes);
}

}  // namespace trevano::testing
