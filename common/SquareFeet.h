#pragma once
// The square-foot total of the job lists: the summed products of quantity
// and both sizes divided by 144 (square millimetres of a metric job are
// divided the same way; nothing is converted). A result above 0 and below 1
// counts as 1; any other result counts only its whole part, never rounded
// up (2.99 gives 2). A kind whose total is 0 or less prints no line.

#include <cmath>

namespace trevano {

// Single precision: the quotient and the whole part are singles.
inline float SquareFeetTotal(float squareInches) {
    const float feet = squareInches / 144.0f;
    if (feet > 0.0f && feet < 1.0f) return 1.0f;
    return std::floor(feet);
}

// The same rule carried in double precision throughout.
inline double SquareFeetTotal(double squareInches) {
    const double feet = squareInches / 144.0;
    if (feet > 0.0 && feet < 1.0) return 1.0;
    return std::floor(feet);
}

}  // namespace trevano
