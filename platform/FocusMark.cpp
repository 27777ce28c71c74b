#include "FocusMark.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace trevano {

namespace {

// A button's mark runs right inside its 2-pixel 3-D edge, which leaves the
// caption of the lowest buttons (17 pixels) clear of it.
constexpr int kButtonInset = 2;

constexpr auto kPainterName = "FocusMarkPainter";
constexpr auto kLayerName = "FocusMarkLayer";

// Where the control's mark lies, in the control's own coordinates (the
// pixels of its edge, both ends included): inside a button's edge; around
// an option's or check box's caption as the style frames it; around its
// circle or box, one pixel clear of it, when it has no caption, which
// reaches past a control that the circle or box fills.
QRect MarkRect(const QAbstractButton& control) {
    const bool isCheckBox = qobject_cast<const QCheckBox*>(&control) != nullptr;
    if (!isCheckBox && !qobject_cast<const QRadioButton*>(&control))
        return control.rect().adjusted(kButtonInset, kButtonInset, -kButtonInset, -kButtonInset);
    QStyleOptionButton option;
    option.initFrom(&control);
    option.text = control.text();
    option.icon = control.icon();
    option.iconSize = control.iconSize();
    const QStyle* style = control.style();
    if (option.text.isEmpty() && option.icon.isNull()) {
        const QRect indicator = style->subElementRect(
            isCheckBox ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, &control);
        return indicator.adjusted(-2, -2, 2, 2);
    }
    return style->subElementRect(isCheckBox ? QStyle::SE_CheckBoxFocusRect : QStyle::SE_RadioButtonFocusRect, &option,
                                 &control);
}

// The dotted rectangle: every other pixel of the rectangle's edge, counted
// from its top-left corner.
void DrawMark(QPainter& painter, const QRect& rect) {
    if (rect.isEmpty()) return;
    const QColor colour = FocusMarkColour();
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) painter.fillRect(QRect(x, y, 1, 1), colour);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        dot(rect.right(), y);
    }
}

// A mark that reaches past its control: the window's mark layer, over
// every control, shows the dotted rectangle on its edge and lets every
// click through to what lies under it. One layer a window, shown for the
// control that has the focus.
class MarkLayer final : public QWidget {
public:
    static MarkLayer* Find(QWidget& window) {
        return static_cast<MarkLayer*>(
            window.findChild<QWidget*>(QString::fromLatin1(kLayerName), Qt::FindDirectChildrenOnly));
    }
    static MarkLayer& Of(QWidget& window) {
        MarkLayer* layer = Find(window);
        return layer ? *layer : *new MarkLayer(&window);
    }

    void showFor(QWidget* control, const QRect& markInWindow) {
        owner_ = control;
        setGeometry(markInWindow);
        raise();
        show();
    }
    void hideFor(const QWidget* control) {
        if (owner_ == control) hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawMark(painter, rect());
    }

private:
    explicit MarkLayer(QWidget* window) : QWidget(window) {
        setObjectName(QString::fromLatin1(kLayerName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    QPointer<QWidget> owner_;
};

// Draws the control's mark while it has the focus: over the control's own
// painting when the mark lies within it, else on the window's mark layer.
class FocusMarkPainter final : public QObject {
public:
    explicit FocusMarkPainter(QAbstractButton* control) : QObject(control), control_(control) {
        setObjectName(QString::fromLatin1(kPainterName));
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != control_) return false;
        switch (event->type()) {
        case QEvent::Paint:
            if (!control_->hasFocus() || !fitsInControl()) return false;
            // The control paints itself first; the mark goes over it.
            static_cast<QObject*>(control_)->event(event);
            paintOverControl();
            return true;
        case QEvent::FocusIn:
        case QEvent::Move:
        case QEvent::Resize:
            placeOnLayer();
            return false;
        case QEvent::FocusOut:
        case QEvent::Hide:
            if (MarkLayer* layer = MarkLayer::Find(*control_->window())) layer->hideFor(control_);
            return false;
        default:
            return false;
        }
    }

private:
    bool fitsInControl() const { return control_->rect().contains(MarkRect(*control_)); }

    void paintOverControl() {
        QPainter painter(control_);
        DrawMark(painter, MarkRect(*control_));
    }

    void placeOnLayer() {
        if (!control_->hasFocus() || fitsInControl()) return;
        QWidget* window = control_->window();
        const QRect mark = MarkRect(*control_);
        MarkLayer::Of(*window).showFor(control_, QRect(control_->mapTo(window, mark.topLeft()), mark.size()));
    }

    QAbstractButton* control_;
};

}  // namespace

QColor FocusMarkColour() { return QColor(0, 0, 0); }

void ShowFocusMark(QAbstractButton* control) {
    if (control->findChild<QObject*>(QString::fromLatin1(kPainterName), Qt::FindDirectChildrenOnly)) return;
    new FocusMarkPainter(control);
}

}  // namespace trevano
