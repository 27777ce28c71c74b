/*
 * Watches one SizeRows list while a cabinet is entered, for common/KeepListFinite.h: Start opens
 * the rows' change log and the square-inch sum, Finite checks each changed row and, with a total,
 * refreshes that row's square inches in the row-order sum, then Keep or Undo closes both together.
 */
#include "tallybook/process/WatchedRows.h"

#include "common/RowOrderSum.h"

#include <optional>

namespace trevano::tallybook {
namespace {

template <std::size_t N>
class WatchedSizeRows final : public WatchedList {
public:
    WatchedSizeRows(SizeRows<N>& rows, std::optional<ProductRounding> total) : rows_(rows), total_(total) {}

    void Start() override {
        rows_.StartChanges();
        squareInches_.Start();
    }
    bool Finite() override {
        bool finite = true;
        rows_.ForEachChangedRow([&](std::size_t r) {
            const SizeRow<N>& row = rows_.rows()[r];
            // Once false, later rows skip the check but still set their square inches, so the sum
            // covers every changed row.
            finite = finite && RowIsFinite(row);
            if constexpr (N == 2) {
                if (total_) squareInches_.Set(r, SquareInchesOf(row, *total_));
            }
        });
        return finite && (!total_ || squareInches_.IsFinite());
    }
    void Keep() override {
        rows_.KeepChanges();
        squareInches_.Keep();
    }
    void Undo() override {
        rows_.UndoChanges();
        squareInches_.Undo();
    }

private:
    SizeRows<N>& rows_;
    std::optional<ProductRounding> total_;
    RowOrderSum<float> squareInches_;
};

}  // namespace

std::unique_ptr<WatchedList> WatchRows(SizeRows<3>& rows) {
    return std::make_unique<WatchedSizeRows<3>>(rows, std::nullopt);
}

std::unique_ptr<WatchedList> WatchSquareInches(SizeRows<2>& rows, ProductRounding rounding) {
    return std::make_unique<WatchedSizeRows<2>>(rows, rounding);
}

}  // namespace trevano::tallybook
