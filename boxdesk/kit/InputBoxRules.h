#pragma once
// The rules every box of an input screen follows: the selection it gets with
// the focus, the first-key rule, Enter moving on to the box's successor, and
// what leaving a box stores in the cabinet and shows again. Shared by the
// base, overhead and stack-of-drawers screens.

#include <QString>
#include <functional>

#include "common/CabinetRecord.h"
#include "common/TextRules.h"
#include "platform/TypedText.h"

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace trevano {

// The text a dimension box shows for a value of the cabinet: an inch
// fraction when the cabinet's units are "F", decimal text otherwise.
QString DimensionBoxText(float value, const CabinetRecord& cabinet);

// Leaving a dimension box: the typed text read as a fraction or a plain
// number (no number reads as 0), stored in the field, shown again by the
// cabinet's units.
void LeaveDimensionBox(QLineEdit* box, CabinetRecord& cabinet, float CabinetRecord::*field);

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
