// The digit keys and the entry editing keys: they only cut and join the text
// of the current mode's display.
#include "reckonpad/core/Calculator.h"
#include "reckonpad/core/NumberText.h"

namespace reckonpad {

void Calculator::digit_Click(char digit) {
    // Any character other than a digit is ignored.
    if (digit < '0' || digit > '9') return;
    const Display display = currentDisplay();
    // At the start of an entry the display is emptied first; that write sets NewEntry to 'N', so
    // later digits are appended.
    if (state_.NewEntry == 'Y') write(display, "");
    write(display, text(display) + digit);
}

void Calculator::dec_Click() {
    // Fraction mode takes no decimal point.
    if (state_.InputMode != 'D' && state_.InputMode != 'M') return;
    const Display display = currentDisplay();
    if (state_.NewEntry == 'Y') write(display, "");
    // A second point is refused, though a display emptied just above still stays empty.
    if (text(display).find('.') != std::string::npos) return;
    write(display, text(display) + '.');
}

void Calculator::SPCE_Click() {
    if (state_.InputMode != 'F') return;
    // A blank is refused once the trimmed text holds one between characters, as in "3 1".
    if (TrimBlanks(fracs_).find(' ') != std::string::npos) return;
    write(Display::FRACS, fracs_ + ' ');
}

void Calculator::FRACBUTT_Click() {
    if (state_.InputMode != 'F') return;
    // A slash needs an entry already being typed, and none can follow a blank directly.
    if (state_.NewEntry == 'Y') return;
    if (!fracs_.empty() && fracs_.back() == ' ') return;
    write(Display::FRACS, fracs_ + '/');
}

void Calculator::back_Click() {
    const Display display = currentDisplay();
    std::string shortened = text(display);
    // On an empty display back still writes, which marks an entry as being typed.
    if (!shortened.empty()) shortened.pop_back();
    write(display, std::move(shortened));
}

}  // namespace reckonpad
