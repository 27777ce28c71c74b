/*
 * Keeps a preferred first control for each window in a hidden child object found by its object
 * name. FocusControlOf picks the window's own focus widget, else that preferred control, else the
 * first control in the Tab chain, each only if it can take the focus now.
 */
#include "ControlFocus.h"

#include <QPointer>
#include <QWidget>

namespace trevano {

namespace {

// The first control of a window, kept in a child of the window.
class FirstControl final : public QObject {
public:
    // As a child of the window it is deleted with the window, and the QPointer turns null if the
    // control is deleted first.
    explicit FirstControl(QWidget& window) : QObject(&window) { setObjectName(kName); }
    static constexpr const char* kName = "trevanoFirstControl";
    QPointer<QWidget> control;
};

FirstControl* FirstControlOf(const QWidget& window) {
    return dynamic_cast<FirstControl*>(
        window.findChild<QObject*>(QLatin1String(FirstControl::kName), Qt::FindDirectChildrenOnly));
}

// A control of this window that can take the focus now (its window shown).
bool CanTakeFocus(const QWidget& window, const QWidget* control) {
    // The same-window test excludes controls of other top-level windows. isVisibleTo lets a
    // control pass while the window itself is hidden.
    return control && control != &window && control->window() == &window && control->isEnabled() &&
           control->isVisibleTo(&window) && control->focusPolicy() != Qt::NoFocus;
}

QWidget* FirstInTabOrder(QWidget& window) {
    // Walks the focus chain from the control after the window until the chain comes back to the
    // window; controls that take the focus only by click are skipped.
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (CanTakeFocus(window, w) && (w->focusPolicy() & Qt::TabFocus)) return w;
    return nullptr;
}

}  // namespace

void SetFirstControl(QWidget& window, QWidget* control) {
    FirstControl* first = FirstControlOf(window);
    // Made only once per window; later calls just replace the control.
    if (!first) first = new FirstControl(window);
    first->control = control;
}

void FocusControlOf(QWidget& window) {
    QWidget* control = window.focusWidget();
    if (!CanTakeFocus(window, control)) {
        const FirstControl* first = FirstControlOf(window);
        control = first && CanTakeFocus(window, first->control) ? first->control.data() : FirstInTabOrder(window);
    }
    // Skipped when the control already has the focus, so no repeated focus events are sent.
    if (control && !control->hasFocus()) control->setFocus(Qt::OtherFocusReason);
}

}  // namespace trevano
