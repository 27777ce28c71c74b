/*
 * Builds the start-up splash window and the pieces it shares with the exit dialog: a painted
 * rounded shape, the kitchen artwork, the Kelo badge and a one-shot timer. The constructor lays
 * out its controls in twips on a fixed-size window, then StartAfterLoad rescales and centres the
 * form and starts the timer. When the timer fires, Timer1_Timer makes the program folder current,
 * shows the selection screen and closes the splash.
 */
#include "KELOSTART.h"

#include <QDir>
#include <QPainter>

#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "platform/ScreenPlace.h"

namespace trevano {

namespace {

class RoundedShape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The rectangle is inset by one pixel on each side so the 1.5-pixel grey pen is not cut off at
    // the widget edge; the corners have a 12-pixel radius.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(128, 128, 128), 1.5));
        p.setBrush(ColorFromBgr(kLightGrey));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    }
};

class ArtPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintKitchenArt(p, QRectF(rect()));
    }
};

}  // namespace

// The timer is a child of the form, so it is deleted with it, and the connection uses the form as
// context, so it is dropped if the form is destroyed first.
QTimer* StartAfterLoad(Form& form, std::function<void()> timeout) {
    auto* timer = new QTimer(&form);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(2500);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, &form, std::move(timeout));
    // Load: rescale, centre; the timer counts from here.
    form.rescaleAndCentre();
    // Starting only after the rescale means the 2500 ms are counted from the moment the form has
    // its place.
    timer->start();
    return timer;
}

KeloBadge MakeKeloBadge(Form& form, QWidget* container, double left, double top, double width) {
    KeloBadge b{};
    // Everything is placed relative to (left, top): the Kelo label is 60 twips in from each side
    // and 90 down, and the version label is 600 wider, centred 780 below top. With width 2520 the
    // labels are 2400 and 3120 wide.
    b.shape = form.placeNamed(new RoundedShape(container), "Shape1", left, top, width, 720);
    b.kelo = form.placeNamed(new QLabel(QStringLiteral("Kelo"), container), "Label1", left + 60, top + 90, width - 120,
                             540, ControlKind::Label);
    b.kelo->setFont(TimesNewRomanFont(21.75, true, true));
    form.setDesignFont(b.kelo, 21.75);
    b.kelo->setAlignment(Qt::AlignCenter);
    SetForeColor(b.kelo, 0x800000);  // dark blue
    b.version = form.placeNamed(new QLabel(QStringLiteral("Version 2.0"), container), "Label2", left - 300, top + 780,
                                width + 600, 540, ControlKind::Label);
    b.version->setFont(TimesNewRomanFont(24, true, true));
    form.setDesignFont(b.version, 24);
    b.version->setAlignment(Qt::AlignCenter);
    SetForeColor(b.version, 0x008000);  // green
    return b;
}

KELOSTART::KELOSTART(BoxdeskApp& app) : app_(app) {
    applyDesign({"KELOSTART", QStringLiteral("Trevano Kelo  Version 2.0"), 0xFFFFFF, {}, 6990, 5385});
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // Pinning the size right after the design is applied keeps the window from being resized.
    setFixedSize(size());

    Picture1 = placeNamed(new ArtPicture(this), "Picture1", 180, 180, 3060, 2880);
    const KeloBadge badge = MakeKeloBadge(*this, this, 3840, 420, 2520);
    Shape1 = badge.shape;
    Label1 = badge.kelo;
    Label2 = badge.version;

    Label3 =
        placeNamed(new QLabel(QStringLiteral("Before using TREVANO for the first time you should view the README.TXT "
                                             "file that is included. README.TXT contains any recent  changes that "
                                             "have occured since the manual was written."),
                              this),
                   "Label3", 180, 3240, 6510, 1620, ControlKind::Label);
    setControlFont(Label3, CourierNewFont(9.75, true));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);

    Timer1 = StartAfterLoad(*this, [this] { Timer1_Timer(); });
}

void KELOSTART::Timer1_Timer() {
    Timer1->stop();
    // The program folder becomes current before the selection screen is shown, so relative paths
    // used from then on resolve against it.
    QDir::setCurrent(app_.services.paths.programFolder());
    ShowInFront(app_.selectionScreen());
    close();  // unloads the splash
}

}  // namespace trevano
