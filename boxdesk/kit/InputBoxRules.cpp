/*
 * Converts between the record's Windows-1252 bytes and QString, and formats and reads the
 * dimension boxes.
 */
#include "InputBoxRules.h"

#include <QLineEdit>

#include "common/CodePage.h"

namespace trevano {

// Only the first character of the cabinet's Units chooses the form.
QString DimensionBoxText(float value, const CabinetRecord& cabinet) {
    return QString::fromStdString(DimensionText(value, cabinet.Units[0]));
}

void LeaveDimensionBox(QLineEdit* box, CabinetRecord& cabinet, float CabinetRecord::*field) {
    const float value = ReadDimensionEntry(box->text().toStdString());
    cabinet.*field = value;
    // The box is rewritten from the stored value, not left as typed.
    box->setText(DimensionBoxText(value, cabinet));
}

QString RecordTextToQString(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string QStringToRecordText(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

}  // namespace trevano
