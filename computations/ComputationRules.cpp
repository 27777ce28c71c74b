/*
 * Counts the whole shelves an opening holds, giving none for a zero spacing or a count outside 16
 * bits.
 */
#include "computations/ComputationRules.h"

namespace trevano {

std::int16_t ShelfCountFor(float opening, float shelfSpacing) {
    if (shelfSpacing == 0.0f) return 0;
    // Floor, not truncation: an opening of -0.5 at spacing 1 gives -1, not 0.
    const double count = std::floor(static_cast<double>(opening) / static_cast<double>(shelfSpacing));
    if (!(count >= -32768.0 && count <= 32767.0)) return 0;  // also catches NaN
    return static_cast<std::int16_t>(count);
}

}  // namespace trevano
