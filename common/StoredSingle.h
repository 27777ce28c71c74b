#pragma once
// How every computed size of the suite is stored: a formula carried in
// double, rounded once to single precision. A result that is not a finite
// single (a sum beyond its range, a division by zero, or an infinite or
// undefined value read from a damaged file) is stored as 0, so no such size
// ever reaches a list, a drawing or a file; the conversion never meets a
// value it cannot hold.
//
// Where a 0 would hide the fault (a job list would simply leave the part
// out), a computation stores its results through one SingleStore, which also
// remembers whether any result was no finite single, so the job programs can
// leave the cabinet out and name it instead.

#include <cmath>

namespace trevano {

// Whether the value rounds to a finite single. From the largest single plus
// half its last step on, the rounding gives an infinity.
inline bool IsFiniteSingle(double value) {
    constexpr double kLimit = 3.4028235677973366e38;
    return std::isfinite(value) && std::fabs(value) < kLimit;
}

inline float Stored(double value) { return IsFiniteSingle(value) ? static_cast<float>(value) : 0.0f; }

// The results of one computation: each stored as Stored stores it, and
// whether any of them was no finite single.
class SingleStore {
public:
    float operator()(double value) {
        if (!IsFiniteSingle(value)) notFinite_ = true;
        return Stored(value);
    }

    bool NotFinite() const { return notFinite_; }

private:
    bool notFinite_ = false;
};

}  // namespace trevano
