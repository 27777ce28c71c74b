#include "KELOSTART.h"

#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"

#include <QDir>
#include <QPainter>

namespace trevano {

namespace {

class RoundedShape final : public QWidget {
public:
    using QWidget::QWidget;

protected:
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

KeloBadge MakeKeloBadge(Form& form, QWidget* container, double left, double top, double width) {
    KeloBadge b{};
    b.shape = form.place(new RoundedShape(container), left, top, width, 720);
    b.shape->setObjectName(QStringLiteral("Shape1"));
    b.kelo = form.place(new QLabel(QStringLiteral("Kelo"), container), left + 60, top + 90, width - 120, 540,
                        ControlKind::Label);
    b.kelo->setObjectName(QStringLiteral("Label1"));
    b.kelo->setFont(TimesNewRomanFont(21.75, true, true));
    form.setDesignFont(b.kelo, 21.75);
    b.kelo->setAlignment(Qt::AlignCenter);
    SetForeColor(b.kelo, 0x800000);  // dark blue
    b.version = form.place(new QLabel(QStringLiteral("Version 2.0"), container), left - 300, top + 780, width + 600,
                           540, ControlKind::Label);
    b.version->setObjectName(QStringLiteral("Label2"));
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
    setFixedSize(size());

    Picture1 = place(new ArtPicture(this), 180, 180, 3060, 2880);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    const KeloBadge badge = MakeKeloBadge(*this, this, 3840, 420, 2520);
    Shape1 = badge.shape;
    Label1 = badge.kelo;
    Label2 = badge.version;

    Label3 = place(new QLabel(QStringLiteral("Before using TREVANO for the first time you should view the README.TXT "
                                             "file that is included. README.TXT contains any recent  changes that "
                                             "have occured since the manual was written."),
                              this),
                   180, 3240, 6510, 1620, ControlKind::Label);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(CourierNewFont(9.75, true));
    setDesignFont(Label3, 9.75);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(2500);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &KELOSTART::Timer1_Timer);

    // Load: rescale, centre; the timer counts from here.
    rescaleAndCentre();
    Timer1->start();
}

void KELOSTART::Timer1_Timer() {
    Timer1->stop();
    QDir::setCurrent(app_.services.paths.programFolder());
    ShowInFront(app_.selectionScreen());
    close();  // unloads the splash
}

}  // namespace trevano
