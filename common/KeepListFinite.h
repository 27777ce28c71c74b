#pragma once
// The rule of Stilecraft and Tallybook for a job whose master list would
// show a value that is no finite number (counts added across cabinets,
// square inches beyond a single's range): the cabinets are taken in list
// order, and each one that would make the list not finite, with the
// cabinets kept before it, is left out.
//
// A sound job costs one check of its whole list. A damaged one is then
// built once more, cabinet by cabinet: each cabinet is entered into the
// lists, the rows it changed are checked, and a cabinet that breaks them is
// taken back out by the lists' own notes of what it changed (RowChanges.h);
// so the job costs about two builds of its list, however many cabinets are
// left out.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace trevano {

// The rows of a job's cabinets (`rows`, in list order) that the rule leaves
// out of one kind of list, in list order; none when the list of the whole
// job is finite. Each kind of list has its own; never null.
template <typename Job>
using LeftOutOfList = std::vector<std::size_t> (*)(const Job& job, const std::vector<std::size_t>& rows);

// The rule that leaves no cabinet out: for a job built without asking
// whether its lists stay finite (the tests and benchmarks of the building
// itself).
template <typename Job>
std::vector<std::size_t> KeepEveryCabinet(const Job&, const std::vector<std::size_t>&) {
    return {};
}

// One list of a master list while a cabinet is entered into it.
class WatchedList {
public:
    virtual ~WatchedList() = default;
    // From now on notes what entering one cabinet changes.
    virtual void Start() = 0;
    // Whether the list is still finite with what was entered since Start
    // (it was finite then).
    virtual bool Finite() = 0;
    // Keeps what was entered since Start, or takes it back.
    virtual void Keep() = 0;
    virtual void Undo() = 0;
};

// A list of rows that notes its own changes in a RowChanges (changes(),
// size()) and takes them back (UndoChanges): every row a cabinet changed must
// be finite, and in a list with a total, its product too, and the products
// of all rows added up in row order in the list's precision T.
//
// The total is asked after through a bound on the products' magnitudes,
// kept in double: each changed row adds its new product's magnitude (a
// change never lowers it, so it stays at least the sum of the magnitudes
// the rows hold). While the bound is at most a quarter of T's largest value
// and the list has at most 2^22 rows, no partial sum can reach T's range
// (with T's unit roundoff u at most 2^-24, each is at most (1 + u)^rows <
// 1.3 times the sum of the magnitudes). Only beyond that are the products
// added up again as the list adds them, which also sets the bound afresh.
// Undo gives the bound back as it was at Start.
template <typename Rows, typename T = float>
class WatchedRows final : public WatchedList {
public:
    // rowIsFinite(r): whether every value of row r is finite; product(r):
    // row r's share of the total, rounded as the list rounds it (none: the
    // list has no total).
    WatchedRows(Rows& rows, std::function<bool(std::size_t)> rowIsFinite, std::function<T(std::size_t)> product = {})
        : rows_(rows), rowIsFinite_(std::move(rowIsFinite)), product_(std::move(product)) {}

    void Start() override {
        rows_.changes().Start(rows_.size());
        boundAtStart_ = bound_;
    }
    bool Finite() override {
        bool finite = true;
        rows_.changes().ForEachChangedRow(rows_.size(), [&](std::size_t r) {
            if (!finite) return;
            finite = rowIsFinite_(r);
            if (!finite || !product_) return;
            const T product = product_(r);
            finite = std::isfinite(product);
            if (finite) bound_ += std::fabs(static_cast<double>(product));
        });
        return finite && (!product_ || TotalIsFinite());
    }
    void Keep() override { rows_.changes().Stop(); }
    void Undo() override {
        rows_.UndoChanges();
        bound_ = boundAtStart_;
    }

private:
    bool TotalIsFinite() {
        constexpr std::size_t kRowsForTheBound = std::size_t{1} << 22;
        if (rows_.size() <= kRowsForTheBound && bound_ <= static_cast<double>(std::numeric_limits<T>::max()) / 4)
            return true;
        T total = 0;
        double bound = 0;
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const T product = product_(r);
            total = total + product;
            bound += std::fabs(static_cast<double>(product));
        }
        bound_ = bound;
        return std::isfinite(total);
    }

    Rows& rows_;
    std::function<bool(std::size_t)> rowIsFinite_;
    std::function<T(std::size_t)> product_;
    double bound_ = 0;  // at least the sum of the magnitudes of the rows' products
    double boundAtStart_ = 0;
};

// The rule in one pass, the lists built from no cabinet up: enter(row)
// enters the cabinet of a row into them, `watched` are the lists it fills.
// The rows left out, in list order.
template <typename Enter>
std::vector<std::size_t> LeftOutInOnePass(const std::vector<std::size_t>& rows,
                                          const std::vector<std::unique_ptr<WatchedList>>& watched, Enter enter) {
    std::vector<std::size_t> leftOut;
    for (std::size_t row : rows) {
        for (const std::unique_ptr<WatchedList>& list : watched) list->Start();
        enter(row);
        const bool finite = std::all_of(watched.begin(), watched.end(),
                                        [](const std::unique_ptr<WatchedList>& list) { return list->Finite(); });
        for (const std::unique_ptr<WatchedList>& list : watched) {
            if (finite) list->Keep();
            else list->Undo();
        }
        if (!finite) leftOut.push_back(row);
    }
    return leftOut;
}

}  // namespace trevano
