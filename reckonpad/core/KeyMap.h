// The keyboard of the calculator: one key code, as typed while a key button
// has the focus, turned into clicks of the buttons it stands for.
#pragma once

#include <vector>

#include "reckonpad/core/Keys.h"

namespace reckonpad {

class Calculator;

enum class FocusedButton {
    one,    // the button "1", whose handler differs in two rows of the map
    other,  // any other of the key buttons
};

// Character codes with a meaning of their own in the map.
inline constexpr int kLineFeed = 10;
inline constexpr int kBackspace = 8;
inline constexpr int kEnter = 13;
inline constexpr int kSpace = 32;

// The clicks that one key press makes, in order. keyCode is the character code
// of the key (16-bit); the handler of "1" sets it to 0 for a space, which
// cancels the key for the window system.
std::vector<Key> MapKey(int& keyCode, FocusedButton focus);

// Runs the clicks of MapKey on the calculator. Returns whether any row of the
// map matched, so the window can consume the key.
bool HandleKeyPress(Calculator& calculator, int& keyCode, FocusedButton focus);

}  // namespace reckonpad
