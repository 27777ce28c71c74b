/*
 * Turns the text typed into a size, count or id box into the value stored and the text shown
 * again, and rounds a standards record for saving. LeaveSizeBox is the base rule:
 * LeaveDoorCountBox rounds its value through WholeCount, and ShownValue gives the fallback text
 * when a read fails. UnitsOfChoice and ChoiceOfUnits map the units list to its code and back.
 */
#include "BoxRules.h"

#include <cmath>
#include <limits>

#include "common/TextRules.h"

namespace trevano::stilecraft {

namespace {

// Blanks are not among these, so on the plain path "1 5" is read from "15".
constexpr std::string_view kNumberChars = "0123456789.-";

}  // namespace

std::optional<std::int16_t> WholeCount(float value) {
    const double whole = std::nearbyint(static_cast<double>(value));
    // The isfinite test must come first: a NaN compares false with both bounds and would otherwise
    // reach the cast. For example, 32767.5 rounds to the even 32768, which is beyond the maximum
    // and gives nothing.
    if (!std::isfinite(whole) || whole < std::numeric_limits<std::int16_t>::min() ||
        whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

std::string ShownValue(float value, char unitsCode) {
    return unitsCode == 'F' ? FormatInchFraction(value) : DecimalText(value);
}

LeftBox LeaveSizeBox(std::string_view typed, char unitsCode) {
    const std::string_view t = TrimmedBlanks(typed);
    const std::string fraction = KeepAllowedChars(t, kFractionChars);
    if (HasFractionSlash(fraction)) {
        // Dropping other characters can leave blanks at the ends, for example "x 3/4" gives "
        // 3/4", so the text is trimmed again before it is read.
        const std::optional<float> value = ParseInchFraction(TrimmedBlanks(fraction));
        if (!value) return {0, ShownValue(0, unitsCode)};
        return {*value, unitsCode == 'F' ? fraction : DecimalText(*value)};
    }
    const std::string digits = KeepAllowedChars(t, kNumberChars);
    const float value = ReadPlainNumber(digits);
    // In decimal units the filtered characters are shown as they are, so "12.50in" shows "12.50".
    return {value, unitsCode == 'F' ? FormatInchFraction(value) : digits};
}

LeftCount LeaveDoorCountBox(std::string_view typed, char unitsCode) {
    LeftBox box = LeaveSizeBox(typed, unitsCode);
    const std::optional<std::int16_t> count = WholeCount(box.value);
    // For example, "40000" stores 0 and shows 0 in the units' form instead of a wrapped count.
    if (!count) return {0, ShownValue(0, unitsCode)};
    return {*count, std::move(box.text)};
}

LeftCount LeaveFrontCountBox(std::string_view typed) {
    const std::optional<std::int16_t> count = WholeCount(ReadPlainNumber(KeepAllowedChars(typed, kNumberChars)));
    const std::int16_t n = count.value_or(0);
    // The text comes from the rounded count, so "2.6" shows as 3, and a failed read shows 0.
    return {n, DecimalText(static_cast<int>(n))};
}

std::string LeaveIdBox(std::string_view typed) {
    std::string id = KeepAllowedChars(typed, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    // Longer ids are cut to 8 and shorter ones are padded; an entry with no letters or digits
    // gives eight blanks.
    id.resize(8, ' ');
    return id;
}

char UnitsOfChoice(int index) { return index == 0 ? 'D' : index == 1 ? 'F' : 'M'; }
int ChoiceOfUnits(char units) { return units == 'D' ? 0 : units == 'F' ? 1 : 2; }
// Any code outside 'D' and 'F' becomes 'M', for example '\0' gives choice 2 and then 'M'.
char ShownUnits(char units) { return UnitsOfChoice(ChoiceOfUnits(units)); }

PanelDoorStandards StandardsForSaving(const PanelDoorStandards& working, int unitsChoice) {
    // A value whose decimal form cannot be read back keeps its value.
    const auto rounded = [](float value) { return ParseInchFraction(DecimalText(value)).value_or(value); };
    PanelDoorStandards s = working;
    for (float* value :
         {&s.DoorStileW, &s.DoorTopRailW, &s.DoorBotRailW, &s.DoorCtrStileW, &s.DoorCtrRailW, &s.FrontStileW,
          &s.FrontTopRailW, &s.FrontBotRailW, &s.FrontCtrStileW, &s.FrontCtrRailW, &s.CutterDepth, &s.PanelClearance,
          &s.DoorMaxWidth, &s.DoorMaxHeight, &s.FrontMaxWidth, &s.FrontMaxHeight})
        *value = rounded(*value);
    // The list's choice replaces the working units; the construction codes stay as copied.
    s.Units = UnitsOfChoice(unitsChoice);
    return s;
}

}  // namespace trevano::stilecraft
