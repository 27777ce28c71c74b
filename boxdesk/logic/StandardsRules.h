#pragma once
// The rules of the standards editor's inputs as plain functions: what a
// filling shows, what a box shows when it is left, and how the shown inputs
// are read back into a record (by SAVE and by RETURN alike).

#include "StandardsInputs.h"
#include "common/CabinetRecord.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace trevano {

// What one input shows: a text box its text (UTF-8), a list its selection
// index (-1 for none).
struct StandardsEntry {
    std::string text;
    int index = -1;
    bool editable = true;  // false when its page or the input is disabled
};
using StandardsEntries = std::array<StandardsEntry, kStandardsInputCount>;

// The fill rule: every input from the record. Units exactly "F" show inch
// fractions; any other letter the plain decimal text ("36", "0.25"). The
// names show their 25 characters, trailing blanks included.
StandardsEntries FillEntries(const CabinetRecord& source);

// The leave rule of a dimension box: the text it shows once it loses the
// focus, for the units letter of the editor. No value is stored.
std::string LeaveText(std::string_view text, char units);

// The units letter a DimsType selection stands for: 'D', 'F', 'M'; 0 for no
// selection.
char UnitsOfSelection(int index);

// How a numeric box that cannot be read is met. SAVE refuses every one.
// RETURN refuses one the user can edit, but one that the cabinet's mode
// disables keeps the value the record holds: it can only come from a
// damaged file (an infinity, an undefined value), and the user could not
// correct it there.
enum class UnreadableWhenDisabled { Refuse, KeepStored };

// Reads every input into the record's 66 editor fields (the other fields are
// not touched). A numeric box that cannot be read and is refused leaves the
// record wholly unchanged and gives the index of the first such input in
// the table.
std::optional<int> ReadEntriesInto(const StandardsEntries& entries, CabinetRecord& target,
                                   UnreadableWhenDisabled disabled = UnreadableWhenDisabled::Refuse);

// "INVALID VALUE FOR BOX HEIGHT." for an input that cannot be read.
std::string InvalidValueMessage(const StandardsInput& input);

}  // namespace trevano
