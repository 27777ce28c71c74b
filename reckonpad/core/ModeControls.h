// Which controls an input mode enables.
#pragma once

namespace reckonpad {

struct ModeControls {
    bool fracin, decin, milli;     // the mode buttons: the current one is disabled
    bool FRACS, DECIMALL, MM;      // only the display of the current mode is enabled
    bool dec, SPCE, FRACBUTT;      // "." for decimal and millimetres, "Space" and "A b/c" for fractions
};

ModeControls ControlsForMode(char inputMode);

}  // namespace reckonpad
