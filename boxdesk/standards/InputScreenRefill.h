#pragma once
// Which input screen a cabinet returns to from the standards editor, and the
// texts its boxes show again from the cabinet.

#include "common/CabinetRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace trevano {

enum class InputScreen { Base, StackOfDrawers, Overhead };

// Orientation not "B": the overhead screen; type "SD": the stack-of-drawers
// screen; otherwise the base screen.
InputScreen ReturnScreenFor(const CabinetRecord& cabinet);

// (box name, text) in the order the boxes are refilled; texts in UTF-8.
std::vector<std::pair<std::string_view, std::string>> RefillTexts(InputScreen screen, const CabinetRecord& cabinet);

}  // namespace trevano
