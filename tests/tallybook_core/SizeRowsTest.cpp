// The one merge rule of the master lists and the two product roundings of
// their square-foot sums.

#include "tallybook/process/SizeRows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace trevano::tallybook {
namespace {

TEST(SizeRows, EntriesJoinTheFirstRowOfEqualSizes) {
    SizeRows<2> rows;
    rows.Add(1, {10, 20});
    rows.Add(2, {10, 20});  // a seeding row of the same sizes: a row of its own
    rows.Enter(3, {10, 20});
    rows.Enter(4, {20, 10});
    rows.Enter(5, {-0.0f, 1});
    rows.Enter(6, {0.0f, 1});  // 0 and -0 are one size
    const float nan = std::numeric_limits<float>::quiet_NaN();
    rows.Enter(7, {nan, 1});
    rows.Enter(8, {nan, 1});  // no number equals nothing, itself included
    rows.Enter(9, {std::nextafter(10.0f, 11.0f), 20});
    ASSERT_EQ(rows.size(), 7u);
    const float quantities[] = {1 + 3, 2, 4, 5 + 6, 7, 8, 9};
    for (std::size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(rows.rows()[r].quantity, quantities[r]) << "row " << r;
}

TEST(SizeRows, ProductsRoundedAfterEachMultiplicationOrOnce) {
    // 3 x (19.2 less a step) x 5: each multiplication rounded gives exactly
    // 288; rounded once after both, the single just below it.
    const std::vector<SizeRow<2>> rows = {{3, {std::nextafter(19.2f, 0.0f), 5}}};
    EXPECT_EQ(SquareInches(rows, ProductRounding::EachMultiplication), 288.0f);
    EXPECT_EQ(SquareInches(rows, ProductRounding::OnceAfterBoth), std::nextafter(288.0f, 0.0f));
    // The sum is a single: 2^24 + 1 is lost.
    const std::vector<SizeRow<2>> big = {{1, {4096, 4096}}, {1, {1, 1}}};
    EXPECT_EQ(SquareInches(big, ProductRounding::OnceAfterBoth), 16777216.0f);
}

}  // namespace
}  // namespace trevano::tallybook
