#include "FocusMark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <optional>

namespace trevano {

namespace {

// A button's mark runs right inside its 2-pixel 3-D edge, which leaves the
// caption of the lowest buttons (17 pixels) clear of it; a combo box's
// the same, inside its edge and the style's light line within it.
constexpr int kEdgeInset = 2;

constexpr auto kPainterName = "FocusMarkPainter";
constexpr auto kLayerName = "FocusMarkLayer";

// The kinds of control that show the mark.
enum class Kind { Button, ItemView, ComboBox, TabBar };

std::optional<Kind> KindOf(const QWidget& control) {
    if (qobject_cast<const QAbstractButton*>(&control)) return Kind::Button;
    if (qobject_cast<const QAbstractItemView*>(&control)) return Kind::ItemView;
    if (qobject_cast<const QComboBox*>(&control)) return Kind::ComboBox;
    if (qobject_cast<const QTabBar*>(&control)) return Kind::TabBar;
    return std::nullopt;
}

// Where a button's mark lies: inside a button's edge; around an option's or
// check box's caption as the style frames it; around its circle or box, one
// pixel clear of it, when it has no caption, which reaches past a control
// that the circle or box fills.
QRect ButtonMarkRect(const QAbstractButton& control) {
    const bool isCheckBox = qobject_cast<const QCheckBox*>(&control) != nullptr;
    if (!isCheckBox && !qobject_cast<const QRadioButton*>(&control))
        return control.rect().adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset);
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

// Around the caption of the tab bar's current tab: the caption's line where
// the style draws it, 2 pixels clear of it on either side and 1 above and
// below, within the tab. None while the bar has no tab.
QRect TabCaptionMarkRect(const QTabBar& bar) {
    const int current = bar.currentIndex();
    if (current < 0) return {};
    QStyleOptionTab tab;
    tab.initFrom(&bar);
    tab.state |= QStyle::State_Selected;
    tab.rect = bar.tabRect(current);
    tab.text = bar.tabText(current);
    tab.icon = bar.tabIcon(current);
    tab.iconSize = bar.iconSize();
    tab.shape = bar.shape();
    tab.documentMode = bar.documentMode();
    const QRect room = bar.style()->subElementRect(QStyle::SE_TabBarTabText, &tab, &bar);
    const QRect caption = bar.fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextShowMnemonic, tab.text);
    return caption.adjusted(-2, -1, 2, 1) & tab.rect.adjusted(1, 1, -1, -1);
}

// What the mark is painted on: the control itself, or a list's viewport,
// the part inside its frame that shows the rows.
QWidget* SurfaceOf(QWidget* control, Kind kind) {
    return kind == Kind::ItemView ? static_cast<QAbstractItemView*>(control)->viewport() : control;
}

// Where the control's mark lies, in its surface's coordinates (the pixels
// of its edge, both ends included): a list's just inside its frame, on
// the outermost pixels of the rows' area.
QRect MarkRect(const QWidget& control, Kind kind) {
    switch (kind) {
    case Kind::Button:
        return ButtonMarkRect(static_cast<const QAbstractButton&>(control));
    case Kind::ItemView:
        return static_cast<const QAbstractItemView&>(control).viewport()->rect();
    case Kind::ComboBox:
        return control.rect().adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset);
    case Kind::TabBar:
        return TabCaptionMarkRect(static_cast<const QTabBar&>(control));
    }
    return {};
}

// Black stands out at least 3:1 against a colour of a relative luminance
// of 0.1 or more ((0.1 + 0.05) / 0.05); white more than 7:1 against any
// darker one.
constexpr double kDarkBelow = 0.1;

// What the painter's device shows, when it is a picture the painter paints
// into (the window's backing store, a grab of the window): the dots over a
// list's rows take their colour from it.
const QImage* ShownPicture(QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device) : nullptr;
}

// The dotted rectangle: every other pixel of the rectangle's edge, counted
// from its top-left corner. Over a list's rows (overContent) a dot that
// falls on a dark pixel is white.
void DrawMark(QPainter& painter, const QRect& rect, bool overContent) {
    if (rect.isEmpty()) return;
    const QImage* shown = overContent ? ShownPicture(painter) : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    const auto colourAt = [&](int x, int y) {
        if (!shown) return FocusMarkColour();
        const QPoint at = toDevice.map(QPoint(x, y));
        if (!shown->rect().contains(at) || RelativeLuminance(shown->pixel(at)) >= kDarkBelow) return FocusMarkColour();
        return FocusMarkColourOnDark();
    };
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) painter.fillRect(QRect(x, y, 1, 1), colourAt(x, y));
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
        DrawMark(painter, rect(), false);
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

// Draws the control's mark while it has the focus: over its surface's own
// painting when the mark lies within it, else on the window's mark layer.
class FocusMarkPainter final : public QObject {
public:
    FocusMarkPainter(QWidget* control, Kind kind)
        : QObject(control), control_(control), surface_(SurfaceOf(control, kind)), kind_(kind) {
        setObjectName(QString::fromLatin1(kPainterName));
        control->installEventFilter(this);
        // On a list's viewport, after the list's own filter, which paints
        // the rows: a filter installed later runs first, so this one has the
        // rows painted, then paints the mark over them.
        if (surface_ != control) surface_->installEventFilter(this);
        if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
            // Scrolling moves the rows on the screen, the dots over them
            // with them: the whole list is painted again, its mark in place.
            for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
                connect(bar, &QScrollBar::valueChanged, this, [this] {
                    if (control_->hasFocus()) surface_->update();
                });
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == surface_ && event->type() == QEvent::Paint) return paint(event);
        if (watched != control_) return false;
        switch (event->type()) {
        // (The control paints itself again as the focus comes and goes, a
        // list its rows with it.)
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
    bool fitsOnSurface(const QRect& mark) const { return surface_->rect().contains(mark); }

    // The surface paints itself first, as it would without the mark (the
    // event passes this filter again, untouched); the mark goes over it.
    bool paint(QEvent* event) {
        if (painting_ || !control_->hasFocus()) return false;
        const QRect mark = MarkRect(*control_, kind_);
        if (!fitsOnSurface(mark)) return false;
        painting_ = true;
        QCoreApplication::sendEvent(surface_, event);
        painting_ = false;
        QPainter painter(surface_);
        DrawMark(painter, mark, kind_ == Kind::ItemView);
        return true;
    }

    void placeOnLayer() {
        if (!control_->hasFocus()) return;
        const QRect mark = MarkRect(*control_, kind_);
        if (mark.isEmpty() || fitsOnSurface(mark)) return;
        QWidget* window = control_->window();
        MarkLayer::Of(*window).showFor(control_, QRect(surface_->mapTo(window, mark.topLeft()), mark.size()));
    }

    QWidget* control_;
    QWidget* surface_;
    Kind kind_;
    bool painting_ = false;
};

}  // namespace

double RelativeLuminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

QColor FocusMarkColour() { return QColor(0, 0, 0); }

QColor FocusMarkColourOnDark() { return QColor(255, 255, 255); }

void ShowFocusMark(QWidget* control) {
    // A page control takes the focus on its tab bar.
    if (auto* pages = qobject_cast<QTabWidget*>(control)) control = pages->tabBar();
    const std::optional<Kind> kind = KindOf(*control);
    if (!kind || control->findChild<QObject*>(QString::fromLatin1(kPainterName), Qt::FindDirectChildrenOnly)) return;
    new FocusMarkPainter(control, *kind);
}

bool IsFocusMarkLayer(const QWidget& widget) { return dynamic_cast<const MarkLayer*>(&widget) != nullptr; }

}  // namespace trevano
