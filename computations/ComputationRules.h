#pragma once
// Rules that every cabinet computation follows in the same way: how a result
// is stored (common/StoredSingle.h), how a yes/no flag reads and how many adjustable shelves fit an
// opening.

#include "common/CabinetRecord.h"
#include "common/StoredSingle.h"  // SingleStore

#include <cmath>
#include <cstdint>

namespace trevano {

// A yes/no flag is yes only when it is exactly "Y".
inline bool IsYes(const FixedText<1>& flag) { return flag[0] == 'Y'; }

// Whole shelves that fit the opening at the given spacing: the quotient taken
// in double and rounded towards minus infinity. A spacing of 0, or a count
// outside the 16-bit range, means the spacing standard is unusable: no
// shelves.
std::int16_t ShelfCountFor(float opening, float shelfSpacing);

}  // namespace trevano
