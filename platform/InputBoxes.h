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

// What a key pressed in a filled box does to the first-key rule.
enum class FirstKeyEffect {
    // The modifier and lock keys alone, Esc, a copy, Tab and Shift+Tab (which
    // leave the box to its leave rule): the box and the rule stay as they
    // are, so Shift+A as the first key still replaces the value.
    Nothing,
    // The arrows, Home, End and the page keys, with or without modifiers:
    // the rule is spent and the box kept, so the next key edits at the
    // cursor.
    Spend,
    // Every other key, Enter included: the rule as it stands (a filled box is
    // emptied before the key acts while the flag is not set).
    Rule,
};
FirstKeyEffect FirstKeyEffectOf(const QKeyEvent& key);

// The first-key rule of a box: a key empties the filled box while the flag
// is not set, then the flag is set, as FirstKeyEffectOf says; a mouse press
// that puts the cursor in the box spends the rule as a navigation key does.
// Install it after the box's own key handlers (Enter to the successor): the
// handler installed last sees a key first, and the rule must see Enter
// before the box is left.
void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag);

// A box's maximum length limits what is typed only, as on the old forms: a
// filling may show a longer text, which is never cut.
void LimitTypedLength(QLineEdit* box, int maxLength);

// KeyPress of Enter: the focus moves to the successor, asked for at the key
// press (it may depend on the cabinet type). No successor: nothing happens.
void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor);

}  // namespace trevano
