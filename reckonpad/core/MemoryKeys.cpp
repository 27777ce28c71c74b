// "MC", "M+", "M-" and "MR": two running sums, recalled as their difference.
#include <cmath>

#include "reckonpad/core/Calculator.h"
#include "reckonpad/core/FractionText.h"
#include "reckonpad/core/NumberText.h"

namespace reckonpad {

void Calculator::memclr_Click() {
    state_.MemoryTotal = 0;
    state_.MemoryPlus = 0;
    state_.MemoryMinus = 0;
}

void Calculator::memplus_Click() { addToMemory(state_.MemoryPlus); }

void Calculator::memminus_Click() { addToMemory(state_.MemoryMinus); }

// A sum that would overflow keeps its value.
void Calculator::addToMemory(double& sum) {
    double value = 0;
    if (state_.InputMode == 'F') {
        write(Display::FRACS, TrimBlanks(fracs_));
        const std::optional<double> entry = ParseFractionEntry(fracs_);
        if (!entry) return;  // unfinished fraction: nothing is added
        state_.NewEntry = 'Y';
        value = *entry;
    } else if (state_.InputMode == 'D' || state_.InputMode == 'M') {
        value = ReadLeadingNumber(TrimBlanks(text(currentDisplay())));
    } else {
        return;
    }
    const double newSum = value + sum;
    if (std::isfinite(newSum)) sum = newSum;
}

// A total that is not finite (sums of opposite signs at the ends of the range)
// is neither kept nor shown.
void Calculator::memtotal_Click() {
    const double total = state_.MemoryPlus - state_.MemoryMinus;
    if (!std::isfinite(total)) return;
    state_.MemoryTotal = total;
    switch (state_.InputMode) {
        case 'F': write(Display::FRACS, FormatFraction64(total)); break;
        case 'D': write(Display::DECIMALL, DecimalText(total)); break;
        case 'M': write(Display::MM, DecimalText(total)); break;
        default: break;
    }
}

}  // namespace reckonpad
