#pragma once
// The boxes of the three input screens, one table per screen: each box's
// name, caption, kind, record field, typing limit, Enter successor, how it
// is filled from a cabinet and whether a new cabinet starts with it empty.
// The screens build and wire their boxes from these tables; accepting,
// loading and the standards editor's return fill them by the same tables.

#include "CabinetKinds.h"
#include "common/CabinetRecord.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace trevano {

enum class InputBoxKind {
    Id,                      // the cabinet id: stored trimmed; the first-key rule applies
    Notes,                   // the notes: stored trimmed; never emptied by the first key
    Dimension,               // a length: read by the leave rule, shown again by the units
    DimensionStoredAsShown,  // a length, then stored once more as its box shows
                             // it (the bottom opening of a stack of drawers)
    Count,                   // a number of drawers: digits only, a whole number
};

// How a box is filled from a cabinet.
enum class InputBoxFill {
    Filled,               // its field's text
    FilledPlainOnReturn,  // the same, but the standards editor's return puts a
                          // decimal length back in the plain form (no leading
                          // blank, "0" before the point)
    NotFilled,            // the kick extension: set with its side boxes
};

using InputBoxField = std::variant<float CabinetRecord::*, FixedText<12> CabinetRecord::*,
                                   FixedText<150> CabinetRecord::*, std::int16_t CabinetRecord::*>;

// The successor of a box that depends on the cabinet (a control's name).
using SuccessorRule = std::string_view (*)(const CabinetRecord& cabinet);

struct InputBox {
    std::string_view name;     // control name and objectName
    std::string_view caption;  // the text of its label
    InputBoxKind kind;
    InputBoxField field;
    int maxLength;
    std::string_view successor;             // where Enter sends the focus; "" nowhere
    SuccessorRule successorRule = nullptr;  // when set, decides the successor instead
    InputBoxFill fill = InputBoxFill::Filled;
    bool emptiedForNewCabinet = false;
    bool tabMovesOn = false;  // the Tab key goes to the successor as Enter does
};

std::span<const InputBox> InputScreenBoxes(InputScreenKind kind);
// The box of that name on the screen, or nullptr.
const InputBox* FindInputBox(InputScreenKind kind, std::string_view name);
// Where Enter in the box sends the focus for this cabinet ("" nowhere).
std::string_view SuccessorOf(const InputBox& box, const CabinetRecord& cabinet);

// How the length box is filled: as every dimension, or in the plain form in
// which the standards editor's return puts it back.
enum class LengthForm { Dimension, Plain };

// The text a box shows for a cabinet: the trimmed id and notes, a dimension
// in the cabinet's units (a fraction for "F", decimal text otherwise), a
// count always as a whole number. UTF-8.
std::string InputBoxText(const InputBox& box, const CabinetRecord& cabinet, LengthForm lengthForm = LengthForm::Dimension);

// (box name, text) of every box a filling sets, in table order.
std::vector<std::pair<std::string_view, std::string>> InputScreenTexts(InputScreenKind kind, const CabinetRecord& cabinet,
                                                                       LengthForm lengthForm = LengthForm::Dimension);

}  // namespace trevano
