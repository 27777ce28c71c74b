/*
 * Maps an input-mode letter to the enabled state of each control; an unknown letter enables the
 * three mode buttons and "." only.
 */
#include "reckonpad/core/ModeControls.h"

namespace reckonpad {

ModeControls ControlsForMode(char inputMode) {
    const bool f = inputMode == 'F';
    const bool d = inputMode == 'D';
    const bool m = inputMode == 'M';
    return ModeControls{!f, !d, !m, f, d, m, !f, f, f};
}

}  // namespace reckonpad
