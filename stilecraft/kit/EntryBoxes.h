#pragma once
// The value boxes of the standards and extra doors screens: a centred box
// in Courier New with its caption to its left (the caption is the box's
// buddy), the whole text selected with the focus, Enter moving on to the
// box's successor, and its own rule when it is left.

#include <QLabel>
#include <QLineEdit>
#include <cstdint>
#include <functional>

namespace trevano {

class Form;

struct EntryBoxDesign {
    const char* name;
    double left, top;  // the box, in its container
    QString caption;
    double captionLeft;  // the caption's left; it ends just before the box
    std::uint32_t captionColour;
    int typedLimit;  // characters that may be typed
};

// The box and its caption, placed in the container.
QLineEdit* AddEntryBox(Form& form, QWidget* container, const EntryBoxDesign& design);

// The rules every box has: selection on the focus, Enter to the successor
// (asked for at the key), and on leaving the box's rule.
void WireEntryBox(QLineEdit* box, std::function<QWidget*()> successor, std::function<void()> leaveRule);

}  // namespace trevano
