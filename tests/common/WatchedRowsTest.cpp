// Whether a list's total stays finite while cabinets are entered one by one
// and taken back: always the answer of adding the rows up in row order in
// single precision, each partial sum rounded, as the list adds them, though
// the list is told only the rows each cabinet changed.

#include "common/KeepListFinite.h"
#include "common/RowChanges.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace trevano {
namespace {

// A list whose rows are their own products, noting its changes as the
// master lists do.
class Products {
public:
    void Set(std::size_t row, float product) {
        if (row == values_.size()) {
            values_.push_back(product);
            return;
        }
        changes_.Raising(row, values_[row]);
        values_[row] = product;
    }
    float operator[](std::size_t row) const { return values_[row]; }
    std::size_t size() const { return values_.size(); }

    RowChanges<float>& changes() { return changes_; }
    void UndoChanges() {
        changes_.TakeBack([this](std::size_t row, float before) { values_[row] = before; });
        values_.resize(changes_.rowsBefore());
        changes_.Stop();
    }

private:
    std::vector<float> values_;
    RowChanges<float> changes_;
};

// The list and its watch, a cabinet at a time.
struct WatchedProducts {
    Products rows;
    WatchedRows<Products> watched{rows, [](std::size_t) { return true; }, [this](std::size_t r) { return rows[r]; }};

    // Sets the rows of one cabinet; whether the list stays finite. Neither
    // kept nor taken back yet.
    bool Enter(const std::vector<std::pair<std::size_t, float>>& changes) {
        watched.Start();
        for (const auto& [row, product] : changes) rows.Set(row, product);
        return watched.Finite();
    }
    // Whether the list as it stands is finite (a cabinet that changes nothing).
    bool Finite() {
        const bool finite = Enter({});
        watched.Keep();
        return finite;
    }
};

bool AddedUpIsFinite(const std::vector<float>& products) {
    float total = 0;
    for (float product : products) total = total + product;
    return std::isfinite(total);
}

// The order and the precision decide: 3E+38 - 3E+38 + 3E+38 stays within a
// single's range, 3E+38 + 3E+38 - 3E+38 does not (its second partial sum
// does not), though both come to 3E+38 in double precision. Both are past a
// quarter of a single's range, where the rows are added up again.
TEST(WatchedRows, AddsTheRowsInTheirOrderInSinglePrecision) {
    WatchedProducts list;
    EXPECT_TRUE(list.Enter({{0, 3e38f}, {1, -3e38f}, {2, 3e38f}}));
    list.watched.Keep();

    EXPECT_FALSE(list.Enter({{1, 3e38f}, {2, -3e38f}}));
    list.watched.Undo();
    EXPECT_TRUE(list.Finite());
}

// A change lowers no row's share of the bound; only adding the rows up
// again does. Taking a cabinet back gives the bound back: rows of 3E+38,
// -3E+38 and 3E+38 made 0 by a cabinet that another list refuses, then a
// row of 5E+37, whose magnitude alone is below a quarter of the range but
// whose total with the first three is not finite.
TEST(WatchedRows, TakingACabinetBackGivesTheBoundBack) {
    WatchedProducts list;
    ASSERT_TRUE(list.Enter({{0, 3e38f}, {1, -3e38f}, {2, 3e38f}}));
    list.watched.Keep();
    EXPECT_TRUE(list.Enter({{0, 0}, {1, 0}, {2, 0}}));
    list.watched.Undo();
    EXPECT_FALSE(list.Enter({{3, 5e37f}}));
    list.watched.Undo();
    EXPECT_TRUE(list.Finite());
}

// Magnitudes that add up to no more than the largest single can still
// round past it in row order: the largest single less two steps of its
// last place, then three products just over half a step, each of which
// rounds the running sum up a whole step; the third reaches an infinity.
// Their sum in double precision is the largest single less half a step.
TEST(WatchedRows, ASumWithinTheRangeThatRoundsPastItInRowOrderIsRefused) {
    const float largest = std::numeric_limits<float>::max();
    const float step = std::ldexp(1.0f, 104);  // the last place of the largest single
    const float overHalfAStep = std::nextafter(step / 2, largest);
    const std::vector<float> products = {largest - 2 * step, overHalfAStep, overHalfAStep, overHalfAStep};
    double magnitudes = 0;
    for (float product : products) magnitudes += product;
    ASSERT_LE(magnitudes, largest);
    ASSERT_FALSE(AddedUpIsFinite(products));

    WatchedProducts list;
    EXPECT_FALSE(list.Enter({{0, products[0]}, {1, products[1]}, {2, products[2]}, {3, products[3]}}));
    list.watched.Undo();
    EXPECT_TRUE(list.Finite());
}

// A product that is no finite number refuses the cabinet by itself.
TEST(WatchedRows, AProductThatIsNotFiniteIsRefused) {
    WatchedProducts list;
    ASSERT_TRUE(list.Enter({{0, 12}}));
    list.watched.Keep();
    EXPECT_FALSE(list.Enter({{0, INFINITY}}));
    list.watched.Undo();
    EXPECT_FALSE(list.Enter({{1, NAN}}));
    list.watched.Undo();
    EXPECT_TRUE(list.Finite());
}

// Random rows near and far from a single's range, set, kept and taken back:
// the answer is always that of the rows added up as they stand.
TEST(WatchedRows, AnswersAsTheRowsAddedUp) {
    const float kProducts[] = {0, 1.5f, 144, -12, 1e37f, -1e37f, 1e38f, -1e38f, 3e38f, -3e38f, INFINITY};
    std::mt19937 rng(5u);
    int finite = 0, notFinite = 0;
    for (int round = 0; round < 200; ++round) {
        WatchedProducts list;
        std::vector<float> rows;
        for (int cabinet = 0; cabinet < 30; ++cabinet) {
            const std::vector<float> before = rows;
            std::vector<std::pair<std::size_t, float>> changes;
            for (int change = std::uniform_int_distribution<int>(1, 3)(rng); change > 0; --change) {
                const std::size_t row = std::uniform_int_distribution<std::size_t>(0, rows.size())(rng);
                const float product = kProducts[std::uniform_int_distribution<std::size_t>(0, std::size(kProducts) - 1)(rng)];
                if (row == rows.size()) rows.push_back(product);
                else rows[row] = product;
                changes.emplace_back(row, product);
            }
            const bool expected = AddedUpIsFinite(rows);
            ASSERT_EQ(list.Enter(changes), expected) << "round " << round << ", cabinet " << cabinet;
            (expected ? finite : notFinite)++;
            // A total that broke is taken back, and now and then a sound one
            // (as when another list of the job breaks).
            if (!expected || rng() % 4 == 0) {
                list.watched.Undo();
                rows = before;
                ASSERT_EQ(list.Finite(), AddedUpIsFinite(rows));
            } else {
                list.watched.Keep();
            }
        }
    }
    EXPECT_GT(finite, 1000);
    EXPECT_GT(notFinite, 1000);
}

}  // namespace
}  // namespace trevano
