#include "InputBoxes.h"

#include <algorithm>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QValidator>

#include "Events.h"
#include "TypedText.h"

namespace trevano {

namespace {

// Whether the focus a box holds came with a left click in it: Qt gives the
// focus first, then the press puts the cursor where it lands, and GotFocus
// runs after both.
class FocusClick final : public QObject {
public:
    explicit FocusClick(QLineEdit* box) : QObject(box) { box->installEventFilter(this); }
    bool clicked() const { return clicked_; }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            clicked_ = false;
        else if (event->type() == QEvent::MouseButtonPress &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            clicked_ = true;
        return false;
    }

private:
    bool clicked_ = false;
};

// The box's trailing blanks dropped, its cursor kept (or put at the new end).
void DropTrailingBlanks(QLineEdit* box) {
    const QString text = box->text();
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ') --end;
    if (end == text.size()) return;
    const int cursor = std::min(box->cursorPosition(), int(end));
    box->setText(text.left(end));
    box->setCursorPosition(cursor);
}

// GotFocus: whether a left click brought the focus.
void OnGotFocusNotingAClick(QLineEdit* box, std::function<void(bool clicked)> handler) {
    const FocusClick* click = new FocusClick(box);
    OnGotFocus(box, [click, handler = std::move(handler)] { handler(click->clicked()); });
}

}  // namespace

void SelectTrimmedTextOnFocus(QLineEdit* box, BoxText text) {
    OnGotFocusNotingAClick(box, [box, text](bool clicked) {
        if (text == BoxText::ProgramWritten) DropTrailingBlanks(box);
        if (!clicked) SelectFromStart(box, int(TrimBlanks(box->text()).size()) + 1);
    });
}

void SelectOnFocusUnlessClicked(QLineEdit* box, std::function<void()> select) {
    OnGotFocusNotingAClick(box, [select = std::move(select)](bool clicked) {
        if (!clicked) select();
    });
}

namespace {

// The first-key rule on one box: its key presses, and the mouse press that
// puts the cursor in it (the right button only opens the menu). It watches
// the application's events, which pass it before any filter of the box.
class FirstKeyRule final : public QObject {
public:
    FirstKeyRule(QLineEdit* box, FirstKeyFlag& flag) : QObject(box), box_(box), flag_(flag) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        if (event->type() == QEvent::KeyPress) {
            switch (FirstKeyEffectOf(*static_cast<QKeyEvent*>(event))) {
            case FirstKeyEffect::Nothing:
                break;
            case FirstKeyEffect::Spend:
                flag_.spend();
                break;
            case FirstKeyEffect::Rule:
                if (flag_.keyPressed(box_->text().isEmpty())) box_->clear();
                break;
            }
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            flag_.spend();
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
    case Qt::Key_Return:
    case Qt::Key_Enter:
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

void FollowFirstKeyRule(QLineEdit* box, FirstKeyFlag& flag) {
    new FirstKeyRule(box, flag);
    CountLeavingForFirstKeyRule(box, flag);
}

void CountLeavingForFirstKeyRule(QWidget* control, FirstKeyFlag& flag) {
    OnLostFocus(control, [&flag] { flag.boxLeft(); });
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
