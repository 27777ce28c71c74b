#pragma once
// Which input screen a cabinet belongs to, from its orientation and type
// (accepting, loading, the cut list's return): "B" with "SD" the stack-of-drawers screen,
// "B" with any other type the base screen, any other orientation (blank
// included) the overhead screen.

#include "common/CabinetRecord.h"

#include <string_view>

class QLineEdit;

namespace trevano {

class Boxdesk;
class Form;

enum class InputScreenKind { Base, Drawers, Overhead };

InputScreenKind InputScreenFor(std::string_view orientation, std::string_view cabinetType);
InputScreenKind InputScreenFor(const CabinetRecord& cabinet);

// The screen (created on first use) and its CABID box.
Form& InputScreen(Boxdesk& app, InputScreenKind kind);
QLineEdit* InputScreenCabId(Boxdesk& app, InputScreenKind kind);

}  // namespace trevano
