#pragma once
// What the boxes of the standards and extra doors screens store and show
// when they are left, and how the standards are rounded for saving. Texts
// are UTF-8; the units code is 'F' for fractional inches, anything else
// (decimal inches, millimetres, or none yet) reads and shows decimals.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "PanelDoorStandards.h"

namespace trevano::stilecraft {

// A box left: the value stored and the text shown again.
struct LeftBox {
    float value = 0;
    std::string text;
};
struct LeftCount {
    std::int16_t count = 0;
    std::string text;
};

// The size rule. T is the typed text trimmed, F its characters of
// "0123456789/- ". With a "/" in F the value is F read as a fraction, shown
// as typed (F) in fractional units and as its decimal form otherwise. With
// no "/" the value is T's characters of "0123456789.-" read as a plain
// number, shown as its fraction form in fractional units and as those
// characters otherwise. The value is always read from the text shown, so a
// box never shows one number and stores another. A fraction that cannot be
// read ("1/0", "3/") stores 0 and shows 0 in the units' form.
LeftBox LeaveSizeBox(std::string_view typed, char unitsCode);

// The number of doors: the size rule, its value rounded to the nearest whole
// number (a half to the even one: 2.5 gives 2, 3.5 gives 4); the box keeps
// the size rule's text. A number beyond a 16-bit count stores 0 and shows 0.
LeftCount LeaveDoorCountBox(std::string_view typed, char unitsCode);

// The number of fronts: the text's characters of "0123456789.-" read as a
// plain number, rounded as above, shown as a count (" 2"); the units play no
// part.
LeftCount LeaveFrontCountBox(std::string_view typed);

// The id: its letters A to Z, a to z and digits, the first 8 of them, filled
// with blanks to 8 characters.
std::string LeaveIdBox(std::string_view typed);

// A count typed as a number: the nearest whole number, a half to the even
// one (2.5 gives 2, 3.5 gives 4); nothing beyond a 16-bit count.
std::optional<std::int16_t> WholeCount(float value);

// A stored value as a box shows it: fraction form in fractional units,
// decimal form otherwise.
std::string ShownValue(float value, char unitsCode);

// The units list of the standards screen: "Decimal Inches" (0),
// "Fractional Inches" (1), "Metrics" (2).
char UnitsOfChoice(int index);  // 'D', 'F', anything else 'M'
int ChoiceOfUnits(char units);  // 'D' 0, 'F' 1, anything else 2
char ShownUnits(char units);    // 'D', 'F', anything else 'M'

// The record SAVE STANDARDS writes: every dimension as its decimal form read
// back (so at most seven significant digits survive), the working
// construction codes, and the units of the list's choice.
PanelDoorStandards StandardsForSaving(const PanelDoorStandards& working, int unitsChoice);

}  // namespace trevano::stilecraft
