#pragma once
// What entering one cabinet changed in a list of rows, so that the cabinet
// can be taken back out (KeepListFinite.h): each quantity it raised, with
// its value before, and the number of rows before it appended any. Noted
// only between Start and Stop; a list built in one go notes nothing.

#include <cstddef>
#include <utility>
#include <vector>

namespace trevano {

template <typename Quantity>
class RowChanges {
public:
    void Start(std::size_t rows) {
        recording_ = true;
        rowsBefore_ = rows;
        raised_.clear();
    }
    void Stop() {
        recording_ = false;
        raised_.clear();
    }
    // Row `row` is about to be raised from `before`. A row appended since
    // Start needs no note: taking back drops it.
    void Raising(std::size_t row, const Quantity& before) {
        if (recording_ && row < rowsBefore_) [[unlikely]]
            Note(row, before);
    }
    std::size_t rowsBefore() const { return rowsBefore_; }

    // Gives each raised row back its value before, the last raised first.
    template <typename Restore>
    void TakeBack(Restore restore) const {
        for (auto it = raised_.rbegin(); it != raised_.rend(); ++it) restore(it->first, it->second);
    }
    // Every row changed since Start, of a list now `rows` long: the rows
    // raised (one raised twice comes twice), then those appended.
    template <typename Visit>
    void ForEachChangedRow(std::size_t rows, Visit visit) const {
        for (const auto& raised : raised_) visit(raised.first);
        for (std::size_t row = rowsBefore_; row < rows; ++row) visit(row);
    }

private:
    // Kept out of line: a list built in one go merges in a tight loop.
    [[gnu::noinline]] void Note(std::size_t row, const Quantity& before) { raised_.emplace_back(row, before); }

    bool recording_ = false;
    std::size_t rowsBefore_ = 0;
    std::vector<std::pair<std::size_t, Quantity>> raised_;
};

}  // namespace trevano
