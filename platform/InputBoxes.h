#pragma once
// The rules the input boxes of the suite share: the selection a box gets
// with the focus, the first-key rule, and Enter moving on to the box's
// successor.

#include <QString>
#include <functional>

#include "common/FirstKeyFlag.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace trevano {

// Whose text a box shows.
enum class BoxText {
    // Written by the program by its own rule when the box is left (a size,
    // a count, an id padded to its length): its trailing blanks are the
    // program's padding (the one an inch fraction is shown with).
    ProgramWritten,
    // Free text, kept as the user typed it (a cabinet id, notes): every
    // character is the user's, trailing blanks too.
    FreeText,
};

// GotFocus: the selection starts at the first character and is as long as
// the trimmed text plus one character, so a number shown with its leading
// blank is selected whole. A left click that brings the focus selects
// nothing: the cursor stays where the click put it. A box of program-written
// text holds no trailing blank while it is edited, so End, or a click past
// the text, puts the cursor after the last character seen and no invisible
// blank takes an edit; leaving the box shows its text again by its own
// rule. A box of free text keeps every character typed.
void SelectTrimmedTextOnFocus(QLineEdit* box, BoxText text);

// GotFocus of a box with a selection of its own (the job names): select
// runs when the keyboard or the program brings the focus; a left click that
// brings it leaves the cursor where the click put it, with nothing selected.
void SelectOnFocusUnlessClicked(QLineEdit* box, std::function<void()> select);

// What a key pressed in a filled box does to the first-key rule.
enum class FirstKeyEffect {
    // The modifier and lock keys alone, Esc, a copy, Tab and Shift+Tab (which
    // leave the box to its leave rule): the box and the rule stay as they
    // are, so Shift+A as the first key still replaces the value.
    Nothing,
    // The arrows, Home, End and the page keys, with or without modifiers:
    // the rule is spent and the box kept, so the next key edits at the
    // cursor. Enter (either key) too: it keeps the value and moves on.
    Spend,
    // Every other key: the rule as it stands (a filled box is emptied before
    // the key acts while the rule is armed).
    Rule,
};
FirstKeyEffect FirstKeyEffectOf(const QKeyEvent& key);

// The box takes part in the first-key rule: each key pressed in it is told
// to the flag as FirstKeyEffectOf says (a key pressed, emptying the filled
// box while the rule is armed, or the rule spent), and so is a left mouse
// press that puts the cursor in it (the rule spent); leaving it is a box
// left. The flag hears a key or a click before any handler of the box does,
// whatever was installed on the box and in whatever order.
void FollowFirstKeyRule(QLineEdit* box, FirstKeyFlag& flag);
// Leaving the control is a box left for the first-key rule; its keys are
// not the rule's.
void CountLeavingForFirstKeyRule(QWidget* control, FirstKeyFlag& flag);

// A box's maximum length limits what is typed only, as on the old forms: a
// filling may show a longer text, which is never cut.
void LimitTypedLength(QLineEdit* box, int maxLength);

// KeyPress of Enter: the focus moves to the successor, asked for at the key
// press (it may depend on the cabinet type). No successor: nothing happens.
void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor);

}  // namespace trevano
