// Whether a list's total is finite, kept while rows are set and taken back:
// always the answer of adding the rows up in row order in single
// precision, each partial sum rounded, as the list adds them.

#include "common/RowOrderSum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace trevano {
namespace {

bool AddedUpIsFinite(const std::vector<float>& products) {
    float total = 0;
    for (float product : products) total = total + product;
    return std::isfinite(total);
}

// The order and the precision decide: 3E+38 - 3E+38 + 3E+38 stays within a
// single's range, 3E+38 + 3E+38 - 3E+38 does not (its second partial sum
// does not), though both come to 3E+38 in double precision.
TEST(RowOrderSum, AddsTheRowsInTheirOrderInSinglePrecision) {
    RowOrderSum<float> sum;
    sum.Start();
    sum.Set(0, 3e38f);
    sum.Set(1, -3e38f);
    sum.Set(2, 3e38f);
    EXPECT_TRUE(sum.IsFinite());
    sum.Keep();

    sum.Start();
    sum.Set(1, 3e38f);
    sum.Set(2, -3e38f);
    EXPECT_FALSE(sum.IsFinite());
    sum.Undo();
    EXPECT_TRUE(sum.IsFinite());
}

// Random rows near and far from a single's range, set, kept and taken back:
// the answer is always that of the rows added up as they stand.
TEST(RowOrderSum, AnswersAsTheRowsAddedUp) {
    const float kProducts[] = {0, 1.5f, 144, -12, 1e37f, -1e37f, 1e38f, -1e38f, 3e38f, -3e38f, INFINITY};
    std::mt19937 rng(5u);
    int finite = 0, notFinite = 0;
    for (int round = 0; round < 200; ++round) {
        RowOrderSum<float> sum;
        std::vector<float> rows;
        for (int cabinet = 0; cabinet < 30; ++cabinet) {
            const std::vector<float> before = rows;
            sum.Start();
            for (int change = std::uniform_int_distribution<int>(1, 3)(rng); change > 0; --change) {
                const std::size_t row = std::uniform_int_distribution<std::size_t>(0, rows.size())(rng);
                const float product = kProducts[std::uniform_int_distribution<std::size_t>(0, std::size(kProducts) - 1)(rng)];
                if (row == rows.size()) rows.push_back(product);
                else rows[row] = product;
                sum.Set(row, product);
            }
            const bool expected = AddedUpIsFinite(rows);
            ASSERT_EQ(sum.IsFinite(), expected) << "round " << round << ", cabinet " << cabinet;
            (expected ? finite : notFinite)++;
            // A total that broke is taken back, and now and then a sound one.
            if (!expected || rng() % 4 == 0) {
                sum.Undo();
                rows = before;
                ASSERT_EQ(sum.IsFinite(), AddedUpIsFinite(rows));
            } else {
                sum.Keep();
            }
        }
    }
    EXPECT_GT(finite, 1000);
    EXPECT_GT(notFinite, 1000);
}

}  // namespace
}  // namespace trevano
