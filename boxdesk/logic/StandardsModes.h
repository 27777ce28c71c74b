#pragma once
// What each cabinet mode of the standards editor takes away: the page it
// shows first, the pages that cannot be chosen and the inputs that are
// disabled with their labels. The opener applies the set; RETURN gives back
// the same set.

#include "CabinetKinds.h"

#include <string_view>
#include <vector>

namespace trevano {

struct ModeRestrictions {
    int pageShown = 0;
    std::vector<int> disabledPages;
    std::vector<std::string_view> disabledInputs;
};

// For the base screen by the cabinet's trimmed type code, for the
// stack-of-drawers and the overhead screens alike for every type; the shop
// mode (and none) takes nothing away and shows page 0.
ModeRestrictions RestrictionsFor(StandardsCaller mode, std::string_view cabinetType);

}  // namespace trevano
