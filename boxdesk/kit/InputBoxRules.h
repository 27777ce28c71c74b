#pragma once
// The rules every box of an input screen follows: the selection it gets with
// the focus, the first-key rule, Enter moving on to the box's successor, and
// what leaving a box stores in the cabinet and shows again. Shared by the
// base, overhead and stack-of-drawers screens.

#include "common/CabinetRecord.h"
#include "common/TextRules.h"

#include <QString>
#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace trevano {

// GotFocus: the selection starts at the first character and is as long as
// the trimmed text plus one character, so a number shown with its leading
// blank is selected whole.
void SelectTrimmedTextOnFocus(QLineEdit* box);

// KeyDown: the first key typed into a filled box empties it while the flag
// is not set; the flag is then set. Only a key that changes the text counts
// (a character, a deleting key, a paste or cut): arrows, Home, End, the page
// keys, Esc, modifiers, copy and the like leave the box and the flag as they
// are; Enter and Tab leave the box, whose leave rule keeps the value and
// sets the flag.
void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag);
// The same rule for one key press, for a box whose KeyDown does more.
void ApplyFirstKeyToBox(QLineEdit* box, FirstKeyFlag& flag, const QKeyEvent& key);

// KeyPress of Enter: the focus moves to the successor, asked for at the key
// press (it may depend on the cabinet type). No successor: nothing happens.
void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor);

// The text a dimension box shows for a value of the cabinet: an inch
// fraction when the cabinet's units are "F", decimal text otherwise.
QString DimensionBoxText(float value, const CabinetRecord& cabinet);

// Leaving a dimension box: the typed text read as a fraction or a plain
// number (no number reads as 0), stored in the field, shown again by the
// cabinet's units; the flag is set.
void LeaveDimensionBox(QLineEdit* box, CabinetRecord& cabinet, float CabinetRecord::*field, FirstKeyFlag& flag);

// Blanks trimmed from both ends of a box's text (blanks only, as typed).
QString TrimBlanks(const QString& text);

// A record text field shown in a box: its single-byte characters, trimmed.
template <std::size_t N>
QString FieldText(const FixedText<N>& field);

// A box's text stored in a record text field: trimmed, cut to the width.
template <std::size_t N>
void StoreFieldText(FixedText<N>& field, const QString& text);

QString RecordTextToQString(std::string_view bytes);
std::string QStringToRecordText(const QString& text);

template <std::size_t N>
QString FieldText(const FixedText<N>& field) {
    return RecordTextToQString(Trimmed(field));
}
template <std::size_t N>
void StoreFieldText(FixedText<N>& field, const QString& text) {
    SetText(field, QStringToRecordText(TrimBlanks(text)));
}

}  // namespace trevano
