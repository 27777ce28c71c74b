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

// Fills the boxes of an input screen from CurrentCabinet, each dimension in
// the cabinet's units (a stack of drawers' count always as a whole number),
// and shows the door-count options of the overhead screen for a microwave
// cabinet only. Texts are put in directly: no box handler runs. The kick
// controls, the sink option and the door-count setting are left as they are.
void FillInputScreen(Boxdesk& app, InputScreenKind kind);

// A new cabinet starts with these boxes empty: its id and length, and for a
// stack of drawers its drawer count and bottom opening.
void EmptyNewCabinetBoxes(Boxdesk& app, InputScreenKind kind);

// The filled screen takes the selection screen's place, with the focus in
// its CABID.
void ShowInputScreenFromSelection(Boxdesk& app, InputScreenKind kind);

}  // namespace trevano
