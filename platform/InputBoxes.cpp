#include "InputBoxes.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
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

namespace {

// The first-key rule on one box: its key presses, and the mouse press that
// puts the cursor in it (the right button only opens the menu).
class FirstKeyRule final : public QObject {
public:
    FirstKeyRule(QLineEdit* box, FirstKeyFlag& flag) : QObject(box), box_(box), flag_(flag) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            switch (FirstKeyEffectOf(*static_cast<QKeyEvent*>(event))) {
            case FirstKeyEffect::Nothing:
                break;
            case FirstKeyEffect::Spend:
                flag_.set = true;
                break;
            case FirstKeyEffect::Rule:
                if (ApplyFirstKeyRule(flag_, box_->text().isEmpty())) box_->clear();
                break;
            }
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            flag_.set = true;
        }
        return false;
    }

private:
    QLineEdit* box_;
    FirstKeyFlag& flag_;
};

}  // namespace

FirstKeyEffect FirstKeyEffectOf(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return FirstKeyEffect::Spend;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return FirstKeyEffect::Nothing;
    default:
        return key.matches(QKeySequence::Copy) ? FirstKeyEffect::Nothing : FirstKeyEffect::Rule;
    }
}

void EmptyOnFirstKey(QLineEdit* box, FirstKeyFlag& flag) { box->installEventFilter(new FirstKeyRule(box, flag)); }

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
