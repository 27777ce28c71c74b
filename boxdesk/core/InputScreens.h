#pragma once
// Which input screen a cabinet belongs to, from its orientation and type
// (accepting, loading, the cut list's return): "B" with "SD" the stack-of-drawers screen,
// "B" with any other type the base screen, any other orientation (blank
// included) the overhead screen.

#include "common/CabinetRecord.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// How the length box of the base and overhead screens is filled: as every
// dimension, or in the plain decimal form (no leading blank, "0" before the
// point) in which the standards editor's return puts it back.
enum class LengthForm { Dimension, Plain };

// (box name, text) of an input screen's boxes for a cabinet, in the order
// they are filled: the trimmed id and notes, each dimension in the cabinet's
// units (a fraction for "F", decimal text otherwise), a stack of drawers'
// count always as a whole number. Texts are UTF-8.
std::vector<std::pair<std::string_view, std::string>> InputScreenTexts(InputScreenKind kind, const CabinetRecord& cabinet,
                                                                       LengthForm lengthForm = LengthForm::Dimension);

// Fills the boxes of an input screen from CurrentCabinet by those texts, and
// shows the door-count options of the overhead screen for a microwave
// cabinet only. Texts are put in directly: no box handler runs. The kick
// controls, the sink option and the door-count setting are left as they are.
void FillInputScreen(Boxdesk& app, InputScreenKind kind, LengthForm lengthForm = LengthForm::Dimension);

// A new cabinet starts with these boxes empty: its id and length, and for a
// stack of drawers its drawer count and bottom opening.
void EmptyNewCabinetBoxes(Boxdesk& app, InputScreenKind kind);

// The filled screen takes the selection screen's place, with the focus in
// its CABID.
void ShowInputScreenFromSelection(Boxdesk& app, InputScreenKind kind);

}  // namespace trevano
