#include "InputBoxes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QValidator>

#include "Events.h"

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

bool KeyChangesText(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) return true;
    if (key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) ||
        key.matches(QKeySequence::DeleteEndOfLine) || key.matches(QKeySequence::DeleteCompleteLine))
        return true;
    const QString text = key.text();
    if (text.isEmpty()) return false;
    const QChar c = text.front();
    if (c.category() == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse || c.isHighSurrogate();
}

void ApplyFirstKeyToBox(QLineEdit* box, FirstKeyFlag& flag, const QKeyEvent& key) {
    // Only a key that changes the text spends the first key. One that types
    // nothing leaves the box as it is: End in a loaded cabinet's id must not
    // erase it, and Enter or Tab leave the box with its value (emptying it
    // first would make its leave store 0).
    if (!KeyChangesText(key)) return;
    if (ApplyFirstKeyRule(flag, box->text().isEmpty())) box->clear();
}

void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag) {
    OnKeyDown(box, [box, &flag](QKeyEvent& key) {
        ApplyFirstKeyToBox(box, flag, key);
        return false;
    });
}

namespace {

class TypedLengthLimit final : public QValidator {
public:
    TypedLengthLimit(QLineEdit* box, int maxLength) : QValidator(box), max_(maxLength) {}
    State validate(QString& input, int&) const override { return input.size() <= max_ ? Acceptable : Invalid; }

private:
    int max_;
};

}  // namespace

void LimitTypedLength(QLineEdit* box, int maxLength) { box->setValidator(new TypedLengthLimit(box, maxLength)); }

void MoveFocusOnEnter(QWidget* box, std::function<QWidget*()> successor) {
    OnEnterKey(box, [successor = std::move(successor)] {
        if (QWidget* next = successor()) next->setFocus(Qt::OtherFocusReason);
    });
}

}  // namespace trevano
