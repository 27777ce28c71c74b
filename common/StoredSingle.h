#pragma once
// How every computed size of the suite is stored: a formula carried in
// double, rounded once to single precision. A result that is not a finite
// single (a sum beyond its range, a division by zero, or an infinite or
// undefined value read from a damaged file) is stored as 0, so no such size
// ever reaches a list, a drawing or a file; the conversion never meets a
// value it cannot hold.

#include <cmath>

namespace trevano {

inline float Stored(double value) {
    if (!std::isfinite(value)) return 0.0f;
    // From here on the rounding would give an infinity.
    constexpr double kLimit = 3.4028235677973366e38;  // largest single + half its last step
    if (std::fabs(value) >= kLimit) return 0.0f;
    return static_cast<float>(value);
}

}  // namespace trevano
