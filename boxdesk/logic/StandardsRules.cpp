#include "StandardsRules.h"

#include "common/CodePage.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cctype>

namespace trevano {

namespace {

struct FillVisitor {
    const CabinetRecord& source;
    StandardsInputKind kind;
    StandardsEntry& entry;

    void operator()(float CabinetRecord::*f) const {
        const float value = source.*f;
        entry.text = source.Units[0] == 'F' ? FormatInchFraction(value) : PlainDecimalText(value);
    }
    void operator()(FixedText<25> CabinetRecord::*f) const {
        // The box shows the name without the blanks (or the zero bytes of a
        // name never written) that pad it to its 25 characters: with them,
        // a caret put at the end of the box would sit after the padding, and
        // the typing limit of 40 would cut all but 15 letters of what is
        // typed there. Saving trims the name, so nothing stored changes.
        std::string bytes = TextOf(source.*f);
        std::replace(bytes.begin(), bytes.end(), '\0', ' ');
        bytes.erase(bytes.find_last_not_of(' ') + 1);
        entry.text = Windows1252ToUtf8(bytes);
    }
    void operator()(FixedText<1> CabinetRecord::*f) const {
        const char code = (source.*f)[0];
        if (kind == StandardsInputKind::Units)
            entry.index = code == 'D' ? 0 : code == 'F' ? 1 : 2;
        else
            entry.index = code == 'Y' ? 0 : 1;
    }
    void operator()(std::int16_t CabinetRecord::*f) const { entry.index = source.*f == 1 ? 0 : 1; }
};

// Stores one input; false when a numeric box cannot be read.
struct ReadVisitor {
    const StandardsEntry& entry;
    StandardsInputKind kind;
    CabinetRecord& target;
    UnreadableWhenDisabled disabled;

    bool operator()(float CabinetRecord::*f) const {
        const std::optional<float> value = ParseInchFraction(TrimmedBlanks(entry.text));
        if (value) target.*f = *value;
        return value || (!entry.editable && disabled == UnreadableWhenDisabled::KeepStored);
    }
    bool operator()(FixedText<25> CabinetRecord::*f) const {
        SetText(target.*f, Utf8ToWindows1252(TrimmedBlanks(entry.text)));
        return true;
    }
    bool operator()(FixedText<1> CabinetRecord::*f) const {
        if (kind == StandardsInputKind::Units)
            SetText(target.*f, std::string(1, entry.index == 0 ? 'D' : entry.index == 1 ? 'F' : 'M'));
        else
            SetText(target.*f, entry.index == 0 ? "Y" : "N");
        return true;
    }
    bool operator()(std::int16_t CabinetRecord::*f) const {
        target.*f = entry.index == 0 ? 1 : 2;
        return true;
    }
};

}  // namespace

StandardsEntries FillEntries(const CabinetRecord& source) {
    StandardsEntries entries;
    const auto& inputs = StandardsInputs();
    for (int i = 0; i < kStandardsInputCount; ++i)
        std::visit(FillVisitor{source, inputs[i].kind, entries[i]}, inputs[i].field);
    return entries;
}

std::string LeaveText(std::string_view text, char units) {
    const std::string_view t = TrimmedBlanks(text);
    const std::string fraction = KeepAllowedChars(t, kFractionChars);
    if (HasFractionSlash(fraction)) {
        if (units == 'F') return fraction;
        // A fraction that has no value ("3/0", "3/4 1") stays as filtered, so
        // that SAVE and RETURN can point at it.
        const std::optional<float> value = ParseInchFraction(fraction);
        return value ? DecimalText(*value) : fraction;
    }
    if (units != 'F') return KeepAllowedChars(t, kDecimalChars);
    return FormatInchFraction(ReadPlainNumber(KeepAllowedChars(t, "0123456789.- ")));
}

char UnitsOfSelection(int index) {
    switch (index) {
        case 0: return 'D';
        case 1: return 'F';
        case 2: return 'M';
        default: return 0;
    }
}

std::optional<int> ReadEntriesInto(const StandardsEntries& entries, CabinetRecord& target,
                                   UnreadableWhenDisabled disabled) {
    CabinetRecord read = target;
    const auto& inputs = StandardsInputs();
    for (int i = 0; i < kStandardsInputCount; ++i)
        if (!std::visit(ReadVisitor{entries[i], inputs[i].kind, read, disabled}, inputs[i].field)) return i;
    target = read;
    return std::nullopt;
}

std::string InvalidValueMessage(const StandardsInput& input) {
    // The caption without the "=====:" filler that lines the labels up.
    std::string_view name = input.caption;
    while (!name.empty() && (name.back() == ' ' || name.back() == '=' || name.back() == ':')) name.remove_suffix(1);
    std::string upper(name);
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "INVALID VALUE FOR " + upper + ".";
}

}  // namespace trevano
