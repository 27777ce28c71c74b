#pragma once
// The nine kinds of cabinet and the input screen each belongs to.

#include "common/CabinetRecord.h"

#include <optional>
#include <string_view>

namespace trevano {

enum class InputScreenKind { Base, Drawers, Overhead };

// Which input screen a cabinet belongs to, from its orientation and type
// (trimmed): "B" with "SD" the stack-of-drawers screen, "B" with any other
// type the base screen, any other orientation (blank included) the overhead
// screen.
InputScreenKind InputScreenFor(std::string_view orientation, std::string_view cabinetType);
InputScreenKind InputScreenFor(const CabinetRecord& cabinet);

// Whether the record's orientation and type code (trimmed) are one of the
// nine cabinet kinds: "B" with "B1D", "B2D", "B1D1D", "B2D1D", "B2D2D" or
// "SD"; "O" with "OH1D", "OH2D" or "OHM".
bool IsKnownCabinetKind(const CabinetRecord& record);

// Who opened the standards editor: the selection screen (the shop
// standards) or one of the three input screens (that cabinet's own).
enum class StandardsCaller { None, Shop, Base, Drawers, Overhead };

// The input screen of a cabinet caller; nothing for None and Shop.
std::optional<InputScreenKind> InputScreenOf(StandardsCaller caller);
StandardsCaller CallerOf(InputScreenKind kind);

}  // namespace trevano
