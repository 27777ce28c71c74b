#pragma once
// The rules the input boxes of the suite share: the selection a box gets
// with the focus, the first-key rule, and Enter moving on to the box's
// successor.

#include <QString>
#include <functional>

#include "common/TextRules.h"  // FirstKeyFlag

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace trevano {

// Blanks trimmed from both ends of a box's text (blanks only, as typed).
QString TrimBlanks(const QString& text);

// GotFocus: the selection starts at the first character and is as long as
// the trimmed text plus one character, so a number shown with its leading
// blank is selected whole.
void SelectTrimmedTextOnFocus(QLineEdit* box);

// Whether a key changes a box's text: a character the box takes (printable,
// also with Alt or AltGr, but not with Ctrl alone), a deleting key, or a
// paste or cut. Arrows, Home, End, the page keys, Esc, Insert, function
// keys, a modifier alone, Enter, Tab and shortcuts such as copy or
// select-all change nothing.
bool KeyChangesText(const QKeyEvent& key);

// KeyDown: the first key typed into a filled box empties it while the flag
// is not set; the flag is then set. Only a key that changes the text counts
// (a character, a deleting key, a paste or cut): arrows, Home, End, the page
// keys, Esc, modifiers, copy and the like leave the box and the flag as they
// are; Enter and Tab leave the box, whose leave rule keeps the value and
// sets the flag.
void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag);
// The same rule for one key press, for a box whose KeyDown does more.
void ApplyFirstKeyToBox(QLineEdit* box, FirstKeyFlag& flag, const QKeyEvent& key);

// A box's maximum length limits what is typed only, as on the old forms: a
// filling may show a longer text, which is never cut.
void LimitTypedLength(QLineEdit* box, int maxLength);

// KeyPress of Enter: the focus moves to the successor, asked for at the key
// press (it may depend on the cabinet type). No successor: nothing happens.
void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor);

}  // namespace trevano
