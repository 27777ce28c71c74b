// State, mode buttons, clearing and the dispatch of button clicks.
#include "reckonpad/core/Calculator.h"

namespace reckonpad {

// Construction runs the same reset as a window load.
Calculator::Calculator() { Load(); }

const std::string& Calculator::text(Display display) const {
    switch (display) {
        case Display::FRACS: return fracs_;
        case Display::DECIMALL: return decimall_;
        case Display::MM: break;
    }
    // Display::MM, and any value outside the enumeration, gives the millimetre text.
    return mm_;
}

std::string& Calculator::textRef(Display display) {
    switch (display) {
        case Display::FRACS: return fracs_;
        case Display::DECIMALL: return decimall_;
        case Display::MM: break;
    }
    return mm_;
}

Display Calculator::currentDisplay() const {
    // Any InputMode other than 'F' or 'M' reads as decimal mode.
    if (state_.InputMode == 'F') return Display::FRACS;
    if (state_.InputMode == 'M') return Display::MM;
    return Display::DECIMALL;
}

// Every write counts as a change, also one that puts back the text the
// display already holds.
void Calculator::write(Display display, std::string text) {
    textRef(display) = std::move(text);
    state_.NewEntry = 'N';
}

void Calculator::Load() {
    state_.InputMode = 'D';
    write(Display::FRACS, "0");
    write(Display::DECIMALL, "0");
    write(Display::MM, "0");
    // NewEntry is set back to 'Y' after the writes, because each write leaves it 'N'; the next
    // digit then replaces the "0" instead of being appended to it.
    state_.NewEntry = 'Y';
    state_.PendingOp = '0';
    state_.Accumulator = 0;
    state_.MemoryPlus = 0;
    state_.MemoryMinus = 0;
}

void Calculator::selectMode(char inputMode) {
    // Any other code is ignored and leaves the state unchanged.
    if (inputMode != 'F' && inputMode != 'D' && inputMode != 'M') return;
    state_.InputMode = inputMode;
    // A mode change drops the accumulator and makes the next digit start a fresh entry; the
    // pending operator and the memory sums stay.
    state_.NewEntry = 'Y';
    state_.Accumulator = 0;
}

void Calculator::clear_Click() {
    write(Display::FRACS, "0");
    write(Display::DECIMALL, "0");
    write(Display::MM, "0");
    // Clear drops the pending operator, which clear entry keeps.
    state_.PendingOp = '0';
    state_.NewEntry = 'Y';
    state_.Accumulator = 0;
}

void Calculator::clrentry_Click() {
    write(Display::FRACS, "0");
    write(Display::DECIMALL, "0");
    write(Display::MM, "0");
    // The writes leave NewEntry 'N', and it returns to 'Y' only for a positive accumulator; with
    // zero or a negative accumulator, the next digit is appended to the "0", giving "05".
    if (state_.Accumulator > 0) state_.NewEntry = 'Y';
}

void Calculator::press(Key key) {
    switch (key) {
        case Key::zero: case Key::one: case Key::two: case Key::three: case Key::four:
        case Key::five: case Key::six: case Key::seven: case Key::eight: case Key::nine:
            // This relies on zero to nine being consecutive in Key: Key::seven gives '0' + 7 =
            // '7'.
            digit_Click(static_cast<char>('0' + static_cast<int>(key) - static_cast<int>(Key::zero)));
            return;
        case Key::dec: dec_Click(); return;
        case Key::SPCE: SPCE_Click(); return;
        case Key::FRACBUTT: FRACBUTT_Click(); return;
        case Key::back: back_Click(); return;
        case Key::plus: operator_Click('P'); return;
        case Key::minus: operator_Click('S'); return;
        case Key::mult: operator_Click('M'); return;
        case Key::divide: operator_Click('D'); return;
        case Key::equals: equals_Click(); return;
        case Key::clear: clear_Click(); return;
        case Key::clrentry: clrentry_Click(); return;
        case Key::memclr: memclr_Click(); return;
        case Key::memtotal: memtotal_Click(); return;
        case Key::memplus: memplus_Click(); return;
        case Key::memminus: memminus_Click(); return;
        // The three mode keys go through selectMode, which sets the same reset as a mode change
        // made any other way.
        case Key::fracin: selectMode('F'); return;
        case Key::decin: selectMode('D'); return;
        case Key::milli: selectMode('M'); return;
    }
}

}  // namespace reckonpad
