// The store of a computation's results: each value rounded once to a single,
// 0 for one that is no finite single, and a note of whether any was not.

#include "common/StoredSingle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace trevano {
namespace {

struct StoreCase {
    double value;
    float stored;
    bool noted;
};

TEST(SingleStore, StoresEachValueAndNotesOnlyThoseNoSingleHolds) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr float largest = std::numeric_limits<float>::max();  // 3.4028234663852886e38
    const std::vector<StoreCase> cases = {
        {1.5, 1.5f, false},
        {-0.1, -0.1f, false},
        // 2^24 + 1 lies halfway between two singles: rounded once, to even.
        {16777217.0, 16777216.0f, false},
        {3.4028234663852886e38, largest, false},
        {-3.4028234663852886e38, -largest, false},
        {3.5e38, 0.0f, true},
        {-1e300, 0.0f, true},
        {inf, 0.0f, true},
        {-inf, 0.0f, true},
        {std::numeric_limits<double>::quiet_NaN(), 0.0f, true},
    };
    for (const StoreCase& c : cases) {
        SingleStore stored;
        const float result = stored(c.value);
        // Bit for bit: a value that is no single is stored as +0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(result), std::bit_cast<std::uint32_t>(c.stored)) << c.value;
        EXPECT_EQ(stored.NotFinite(), c.noted) << c.value;
    }
}

// One value that no single holds is noted for good: the finite values
// stored after it neither clear the note nor change how they are stored.
TEST(SingleStore, TheNoteOutlastsTheValuesAfterIt) {
    SingleStore stored;
    EXPECT_EQ(stored(2.25), 2.25f);
    EXPECT_EQ(stored(0.0), 0.0f);
    EXPECT_FALSE(stored.NotFinite());
    EXPECT_EQ(stored(1e39), 0.0f);
    EXPECT_TRUE(stored.NotFinite());
    EXPECT_EQ(stored(30.125), 30.125f);
    EXPECT_TRUE(stored.NotFinite());
}

}  // namespace
}  // namespace trevano
