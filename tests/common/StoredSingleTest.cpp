// Which computed values are stored: those that round to a finite single.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/StoredSingle.h"

using namespace trevano;

// The largest single plus half its last step, 2^128 - 2^103, is where the
// rounding to a single gives an infinity (the tie goes to the even
// neighbour, 2^128): the limit itself is no finite single, the double just
// below it is.
TEST(IsFiniteSingle, TheLimitIsTheLargestSinglePlusHalfItsLastStep) {
    const double largest = std::numeric_limits<float>::max();
    const double limit = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
    ASSERT_EQ(limit, largest + std::ldexp(1.0, 103));
    EXPECT_TRUE(IsFiniteSingle(largest));
    EXPECT_TRUE(IsFiniteSingle(std::nextafter(limit, 0.0)));
    EXPECT_EQ(static_cast<float>(std::nextafter(limit, 0.0)), std::numeric_limits<float>::max());
    EXPECT_FALSE(IsFiniteSingle(limit));
    EXPECT_FALSE(IsFiniteSingle(-limit));
    EXPECT_TRUE(IsFiniteSingle(-std::nextafter(limit, 0.0)));
    EXPECT_FALSE(IsFiniteSingle(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(IsFiniteSingle(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(IsFiniteSingle(0.0));
}
