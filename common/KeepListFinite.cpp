/*
 * Offers one cabinet's row to the watched lists: each list notes its changes, the row is entered,
 * and the lists keep it only when every one stays finite.
 */
#include "KeepListFinite.h"

#include <algorithm>

namespace trevano {

bool ListKeeper::Offer(std::size_t row) {
    for (const std::unique_ptr<WatchedList>& list : watched_) list->Start();
    Enter(row);
    const bool finite =
        std::all_of(watched_.begin(), watched_.end(), [](const std::unique_ptr<WatchedList>& list) { return list->Finite(); });
    for (const std::unique_ptr<WatchedList>& list : watched_) {
        if (finite) list->Keep();
        else list->Undo();
    }
    return finite;
}

}  // namespace trevano
