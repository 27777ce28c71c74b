#pragma once
// A result rounded once to single precision where it is stored. A result
// that is not a finite single (beyond the single range, or undefined because
// a damaged file held an infinity) is stored as 0, so no such value reaches
// a list; the conversion never meets a value it cannot hold.

#include <cmath>
#include <limits>

namespace trevano::stilecraft {

inline float StoredSingle(double value) {
    if (!std::isfinite(value)) return 0.0f;
    // Past this bound the rounding would give an infinity.
    constexpr double kLimit = 3.4028235677973366e38;  // largest single + half its last step
    if (std::fabs(value) >= kLimit) return 0.0f;
    return static_cast<float>(value);
}

}  // namespace trevano::stilecraft
