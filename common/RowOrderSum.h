#pragma once
// Whether a list's total stays a finite number while cabinets are entered
// one by one (KeepListFinite.h). The total is the products of the rows
// (each rounded as its list rounds it) added in row order in the precision
// T, each partial sum rounded to T, exactly as the list adds them up. Rows
// are appended and changed as a cabinet is entered, and a cabinet that
// breaks the total is taken back.
//
// Asking costs nothing while the total stays far from T's range: the
// magnitudes of all the products ever set are summed beside (in double,
// never lowered), and while that sum is below a quarter of T's largest
// value and the list has at most 2^22 rows, no partial sum can reach T's
// range (with T's unit roundoff u at most 2^-24, each partial sum is at most
// (1 + u)^rows < 1.3 times the sum of the magnitudes). Only beyond that are
// the rows added up again as the list adds them, which also sets the
// magnitudes' sum afresh.

#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

namespace trevano {

template <typename T>
class RowOrderSum {
public:
    // From now on notes every change, so that Undo can take it back.
    void Start() {
        recording_ = true;
        before_ = {products_.size(), notFinite_, magnitudes_};
        changed_.clear();
    }
    // Row `row` (one of the rows, or the next one) has the product
    // `product` now.
    void Set(std::size_t row, T product) {
        if (row < products_.size()) {
            if (recording_ && row < before_.rows) changed_.emplace_back(row, products_[row]);
            if (!std::isfinite(products_[row])) --notFinite_;
            products_[row] = product;
        } else {
            products_.push_back(product);
        }
        if (std::isfinite(product)) magnitudes_ += std::fabs(static_cast<double>(product));
        else ++notFinite_;
    }
    // Whether the total of all rows is finite.
    bool IsFinite() {
        if (notFinite_ > 0) return false;
        constexpr std::size_t kRowsForTheBound = std::size_t{1} << 22;
        const double limit = static_cast<double>(std::numeric_limits<T>::max()) / 4;
        if (products_.size() <= kRowsForTheBound && magnitudes_ <= limit) return true;
        T total = 0;
        double magnitudes = 0;
        for (T product : products_) {
            total = total + product;
            magnitudes += std::fabs(static_cast<double>(product));
        }
        magnitudes_ = magnitudes;
        return std::isfinite(total);
    }
    void Keep() {
        recording_ = false;
        changed_.clear();
    }
    void Undo() {
        for (auto it = changed_.rbegin(); it != changed_.rend(); ++it) products_[it->first] = it->second;
        products_.resize(before_.rows);
        notFinite_ = before_.notFinite;
        magnitudes_ = before_.magnitudes;
        Keep();
    }

private:
    struct State {
        std::size_t rows = 0;
        std::size_t notFinite = 0;
        double magnitudes = 0;
    };
    std::vector<T> products_;
    std::size_t notFinite_ = 0;  // products that are no finite number
    double magnitudes_ = 0;      // at least the sum of the products' magnitudes
    bool recording_ = false;
    State before_;
    std::vector<std::pair<std::size_t, T>> changed_;  // rows set since Start, with their products before
};

}  // namespace trevano
