/*
 * Turns the text of two stack-of-drawers boxes into stored values: a drawer count from its digits,
 * and a bottom opening height reread from the text its box shows.
 */
#include "InputBoxEntries.h"

#include "common/CabinetRecord.h"
#include "common/TextRules.h"

namespace trevano {

std::int16_t ReadCountEntry(std::string_view text) {
    long count = 0;
    for (char c : KeepAllowedChars(text, "0123456789")) {
        count = count * 10 + (c - '0');
        // Returning at the cap keeps count from growing however many digits follow.
        if (count > 32767) return 32767;
    }
    return static_cast<std::int16_t>(count);
}

ShownDimension RereadShownDimension(std::string_view shown) {
    const std::string kept = KeepAllowedChars(shown, kFractionChars);
    if (HasFractionSlash(TrimmedView(kept))) {
        if (const std::optional<float> value = ParseInchFraction(TrimmedView(kept))) return {*value, kept};
    }
    float value = ReadPlainNumber(KeepAllowedChars(shown, kDecimalChars));
    if (shown.find('E') != std::string_view::npos) value = ParseInchFraction(TrimmedView(shown)).value_or(value);
    return {value, DecimalText(value)};
}

}  // namespace trevano
