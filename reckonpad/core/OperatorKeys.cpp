// The operator keys and "=".
#include <cmath>

#include "reckonpad/core/Calculator.h"
#include "reckonpad/core/FractionText.h"
#include "reckonpad/core/NumberText.h"

namespace reckonpad {

namespace {

constexpr double kMillimetresPerInch = 25.4;

double Apply(char pendingOp, double accumulator, double entry) {
    switch (pendingOp) {
        case 'P': return accumulator + entry;
        case 'S': return accumulator - entry;
        case 'M': return accumulator * entry;
        case 'D': return accumulator / entry;
        default: return entry;
    }
}

// Millimetres to inches, rounded to the nearest 128th; exactly half way stays
// unrounded.
double RoundTo128ths(double inches) {
    const double whole = std::floor(inches);
    const double q = (inches - whole) * 128;
    const double parts = std::floor(q);
    const double rest = q - parts;
    if (rest > 0.5) return whole + (parts + 1) / 128;
    if (rest < 0.5) return whole + parts / 128;
    return inches;
}

}  // namespace

void Calculator::operator_Click(char code) {
    if (code != 'P' && code != 'S' && code != 'M' && code != 'D') return;
    state_.PendingOp = code;
    if (state_.InputMode == 'D' || state_.InputMode == 'M') {
        state_.NewEntry = 'Y';
        state_.Accumulator = ReadLeadingNumber(TrimBlanks(text(currentDisplay())));
        return;
    }
    if (state_.InputMode != 'F') return;
    state_.NewEntry = 'N';
    write(Display::FRACS, TrimBlanks(fracs_));
    const std::optional<double> value = ParseFractionEntry(fracs_);
    if (!value) return;  // unfinished fraction: the next digit continues it
    state_.NewEntry = 'Y';
    state_.Accumulator = *value;
}

// A result that is not finite (a division by zero, an overflow), or whose
// conversion to another unit is not, is never shown: "=" then writes no display
// and only ends the pending operation.
void Calculator::equals_Click() {
    switch (state_.InputMode) {
        case 'F': equalsFractional(); break;
        case 'D': equalsDecimal(); break;
        case 'M': equalsMillimetres(); break;
        default: break;
    }
    endEquals();
}

void Calculator::endEquals() {
    state_.NewEntry = 'Y';
    state_.PendingOp = '0';
}

void Calculator::equalsFractional() {
    const std::string trimmed = TrimBlanks(fracs_);
    double entry = 0;
    if (trimmed.find('/') == std::string::npos) {
        entry = ReadLeadingNumber(trimmed);  // a blank without "/" is skipped: "3 1" reads 31
    } else {
        write(Display::FRACS, trimmed);
        if (trimmed == "/") return;
        entry = ReadSlashedFraction(trimmed);
    }
    const double result = Apply(state_.PendingOp, state_.Accumulator, entry);
    const double millimetres = result * kMillimetresPerInch;
    if (!std::isfinite(result) || !std::isfinite(millimetres)) return;
    write(Display::FRACS, FormatFraction128(result));
    write(Display::DECIMALL, DecimalText(result));
    write(Display::MM, DecimalText(millimetres));
}

void Calculator::equalsDecimal() {
    std::string shown = decimall_;
    if (state_.PendingOp != '0') {
        const double result = Apply(state_.PendingOp, state_.Accumulator, ReadLeadingNumber(decimall_));
        if (!std::isfinite(result)) return;
        shown = DecimalText(result);
    }
    // The value as shown: a result rounded to the 15 digits of its text.
    const double inches = ReadLeadingNumber(shown);
    const double millimetres = inches * kMillimetresPerInch;
    if (!std::isfinite(millimetres)) return;
    if (state_.PendingOp != '0') write(Display::DECIMALL, shown);
    write(Display::MM, DecimalText(millimetres));
    write(Display::FRACS, FormatFraction128(inches));
}

void Calculator::equalsMillimetres() {
    std::string shown = mm_;
    if (state_.PendingOp != '0') {
        const double result = Apply(state_.PendingOp, state_.Accumulator, ReadLeadingNumber(mm_));
        if (!std::isfinite(result)) return;
        shown = DecimalText(result);
        write(Display::MM, shown);
    }
    const double inches = RoundTo128ths(ReadLeadingNumber(shown) / kMillimetresPerInch);
    write(Display::DECIMALL, DecimalText(inches));
    write(Display::FRACS, FormatFraction128(inches));
}

}  // namespace reckonpad
