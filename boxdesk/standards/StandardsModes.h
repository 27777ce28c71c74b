#pragma once
// What each cabinet mode of the standards editor takes away: the page it
// shows first, the pages that cannot be chosen and the inputs that are
// disabled with their labels. The opener applies the set; RETURN gives back
// the same set.

#include <string_view>
#include <vector>

namespace trevano {

struct ModeRestrictions {
    int pageShown = 0;
    std::vector<int> disabledPages;
    std::vector<std::string_view> disabledInputs;
};

// mode 'B' (base screen, by the cabinet's trimmed type code), 'D' (stack of
// drawers) or 'O' (overhead); any other letter takes nothing away and shows
// page 0.
ModeRestrictions RestrictionsFor(char mode, std::string_view cabinetType);

}  // namespace trevano
