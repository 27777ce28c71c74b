#include "Events.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <memory>

namespace trevano {

namespace {

class EventHook final : public QObject {
public:
    EventHook(QObject* parent, std::function<bool(QEvent*)> fn) : QObject(parent), fn_(std::move(fn)) {}
    bool eventFilter(QObject*, QEvent* event) override { return fn_(event); }

private:
    std::function<bool(QEvent*)> fn_;
};

void Hook(QWidget* control, std::function<bool(QEvent*)> fn) {
    control->installEventFilter(new EventHook(control, std::move(fn)));
}

bool WithinOneWindow(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    // Whether the control lost the focus to something outside its window (a
    // popup, a menu, another window) and has not had it back since.
    auto away = std::make_shared<bool>(false);
    Hook(control, [control, away, handler = std::move(handler)](QEvent* e) {
        switch (e->type()) {
        case QEvent::FocusOut: {
            // Where the focus goes decides, not why: by now Qt has made the
            // new control the focus widget (it stays the old one while a
            // popup takes the keyboard, and is none while another window
            // takes it).
            QWidget* next = QApplication::focusWidget();
            const bool toAnotherControl = next && next != control && next->window() == control->window() &&
                                          !QApplication::activePopupWidget();
            *away = !toAnotherControl;
            if (toAnotherControl) handler();
            break;
        }
        case QEvent::FocusIn:
            *away = false;
            break;
        case QEvent::WindowActivate: {
            // Back in a window whose focus moved on to another control while
            // it was not active (Qt sends no focus events then): that move
            // left the control.
            QWidget* next = control->window()->focusWidget();
            if (*away && next && next != control) {
                *away = false;
                handler();
            }
            break;
        }
        default:
            break;
        }
        return false;
    });
}

void OnGotFocus(QWidget* control, std::function<void()> handler) {
    QPointer<QWidget> guard(control);
    // Whether the control held the focus when its window last lost the
    // activation: getting it back with the window is no GotFocus. A focus
    // given while the window was not yet active (a hand-over shows a window
    // and sets its focus before the windowing system activates it) arrives
    // with the activation and is one.
    auto heldWhenWindowLeft = std::make_shared<bool>(false);
    Hook(control, [guard, heldWhenWindowLeft, handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::FocusOut) {
            *heldWhenWindowLeft = !WithinOneWindow(static_cast<QFocusEvent*>(e)->reason());
        } else if (e->type() == QEvent::FocusIn) {
            const bool windowCameBack =
                !WithinOneWindow(static_cast<QFocusEvent*>(e)->reason()) && *heldWhenWindowLeft;
            *heldWhenWindowLeft = false;
            if (!windowCameBack)
                QTimer::singleShot(0, guard, [guard, handler] {
                    if (guard && guard->hasFocus()) handler();
                });
        }
        return false;
    });
}

void OnKeyDown(QWidget* control, std::function<bool(QKeyEvent&)> handler) {
    Hook(control, [handler = std::move(handler)](QEvent* e) {
        if (e->type() == QEvent::KeyPress) return handler(*static_cast<QKeyEvent*>(e));
        return false;
    });
}

void OnEnterKey(QWidget* control, std::function<void()> handler) {
    OnKeyDown(control, [handler = std::move(handler)](QKeyEvent& key) {
        if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
        handler();
        return true;
    });
}

void SelectFromStart(QLineEdit* box, int length) {
    box->setSelection(0, std::min<int>(length, box->text().size()));
}

}  // namespace trevano
