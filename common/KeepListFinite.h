#pragma once
// The rule of Stilecraft and Tallybook for a job whose master list would
// show a value that is no finite number (counts added across cabinets,
// square inches beyond a single's range): the cabinets are taken in list
// order, and each one that would make the list not finite, with the
// cabinets kept before it, is left out.
//
// A sound job costs one check of its whole list. A damaged one is then
// built once more, cabinet by cabinet: each cabinet is entered into the
// lists, the rows it changed and the totals are checked, and a cabinet that
// breaks them is taken back out; so the job costs about two builds of its
// list, however many cabinets are left out.

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace trevano {

// One list of a master list, watched while one cabinet is entered into it.
class WatchedList {
public:
    virtual ~WatchedList() = default;
    // From now on notes what entering one cabinet changes.
    virtual void Start() = 0;
    // Whether every quantity and size of the list, and its total, is finite
    // with what was entered since Start (the list was finite then).
    virtual bool Finite() = 0;
    // Keeps what was entered since Start, or takes it back.
    virtual void Keep() = 0;
    virtual void Undo() = 0;
};

// A master list built cabinet by cabinet in list order, a cabinet kept only
// when the list stays finite with it. A derived keeper owns the lists,
// enters a cabinet into them and watches each of them.
class ListKeeper {
public:
    virtual ~ListKeeper() = default;
    // Enters the cabinet of the job's row `row` when the list stays finite
    // with it (true); otherwise the list stays as it was (false).
    bool Offer(std::size_t row);

protected:
    // Enters the cabinet of row `row` into the lists.
    virtual void Enter(std::size_t row) = 0;
    // Every list Enter fills.
    std::vector<std::unique_ptr<WatchedList>> watched_;
};

// A keeper of the lists `Lists` (default-made, owned by it): a cabinet is
// entered by enter(lists, row), and the lists watched are those that
// watch(lists) gives.
template <typename Lists>
class KeeperOf final : public ListKeeper {
public:
    using EnterCabinet = std::function<void(Lists&, std::size_t)>;
    using WatchLists = std::function<std::vector<std::unique_ptr<WatchedList>>(Lists&)>;
    KeeperOf(EnterCabinet enter, const WatchLists& watch) : enter_(std::move(enter)) { watched_ = watch(lists_); }

private:
    void Enter(std::size_t row) override { enter_(lists_, row); }

    Lists lists_;
    EnterCabinet enter_;
};

// The check of one kind of master list of a job (Tallybook's tables,
// Stilecraft's processed job).
template <typename Job>
class JobListCheck {
public:
    virtual ~JobListCheck() = default;
    // Whether the list built from the whole job shows only finite values.
    virtual bool operator()(const Job& job) const = 0;
    // A keeper that builds the same list from no cabinet up, reading the
    // job's rows as they are offered.
    virtual std::unique_ptr<ListKeeper> Keeper(const Job& job) const = 0;
};

// The rows of `rows` (the job's cabinets in list order) that the rule
// leaves out, in list order; none when the whole job's list is finite.
template <typename Job>
std::vector<std::size_t> RowsLeftOutOfList(const Job& job, const std::vector<std::size_t>& rows,
                                           const JobListCheck<Job>& check) {
    std::vector<std::size_t> leftOut;
    if (check(job)) return leftOut;
    const std::unique_ptr<ListKeeper> keeper = check.Keeper(job);
    for (std::size_t row : rows)
        if (!keeper->Offer(row)) leftOut.push_back(row);
    return leftOut;
}

}  // namespace trevano
