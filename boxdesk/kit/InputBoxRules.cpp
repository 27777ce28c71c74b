#include "InputBoxRules.h"

#include "common/CodePage.h"
#include "platform/Events.h"

#include <QLineEdit>

namespace trevano {

QString TrimBlanks(const QString& text) {
    qsizetype first = 0, last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

void SelectTrimmedTextOnFocus(QLineEdit* box) {
    OnGotFocus(box, [box] { SelectFromStart(box, int(TrimBlanks(box->text()).size()) + 1); });
}

void ApplyFirstKeyToBox(QLineEdit* box, FirstKeyFlag& flag, const QKeyEvent& key) {
    // Keys that type nothing into the box are passed over. Enter and Tab
    // leave the box: emptying it first would make its leave store 0. A
    // modifier pressed alone (the Shift of Shift+Tab, the Alt of a button's
    // access key) would do the same; with a letter or digit the key that
    // follows it empties the box instead.
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return;
    default:
        break;
    }
    if (ApplyFirstKeyRule(flag, box->text().isEmpty())) box->clear();
}

void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag) {
    OnKeyDown(box, [box, &flag](QKeyEvent& key) {
        ApplyFirstKeyToBox(box, flag, key);
        return false;
    });
}

void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor) {
    OnEnterKey(box, [successor = std::move(successor)] {
        if (QWidget* next = successor()) next->setFocus(Qt::OtherFocusReason);
    });
}

QString DimensionBoxText(float value, const CabinetRecord& cabinet) {
    return QString::fromStdString(DimensionText(value, cabinet.Units[0]));
}

void LeaveDimensionBox(QLineEdit* box, CabinetRecord& cabinet, float CabinetRecord::*field, FirstKeyFlag& flag) {
    const float value = ReadDimensionEntry(box->text().toStdString());
    cabinet.*field = value;
    box->setText(DimensionBoxText(value, cabinet));
    flag.set = true;
}

QString RecordTextToQString(std::string_view bytes) { return QString::fromStdString(Windows1252ToUtf8(bytes)); }

std::string QStringToRecordText(const QString& text) { return Utf8ToWindows1252(text.toStdString()); }

}  // namespace trevano
