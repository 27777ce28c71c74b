#pragma once
// A list of rows watched while one cabinet is entered into it
// (KeepListFinite.h): every row the cabinet changed must be finite, and,
// for a list with a total, the rows' products added up in row order in the
// precision T (RowOrderSum.h) too. The list notes its own changes: Rows
// has StartChanges, KeepChanges, UndoChanges and ForEachChangedRow
// (RowChanges.h).

#include "KeepListFinite.h"
#include "RowOrderSum.h"

#include <cstddef>
#include <functional>
#include <utility>

namespace trevano {

template <typename Rows, typename T = float>
class WatchedRows final : public WatchedList {
public:
    // rowIsFinite(r): whether every value of row r is finite; product(r):
    // row r's share of the total (none: the list has no total).
    WatchedRows(Rows& rows, std::function<bool(std::size_t)> rowIsFinite, std::function<T(std::size_t)> product = {})
        : rows_(rows), rowIsFinite_(std::move(rowIsFinite)), product_(std::move(product)) {}

    void Start() override {
        rows_.StartChanges();
        total_.Start();
    }
    bool Finite() override {
        bool finite = true;
        rows_.ForEachChangedRow([&](std::size_t r) {
            finite = finite && rowIsFinite_(r);
            if (product_) total_.Set(r, product_(r));
        });
        return finite && (!product_ || total_.IsFinite());
    }
    void Keep() override {
        rows_.KeepChanges();
        total_.Keep();
    }
    void Undo() override {
        rows_.UndoChanges();
        total_.Undo();
    }

private:
    Rows& rows_;
    std::function<bool(std::size_t)> rowIsFinite_;
    std::function<T(std::size_t)> product_;
    RowOrderSum<T> total_;
};

}  // namespace trevano
