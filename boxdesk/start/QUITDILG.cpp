#include "QUITDILG.h"

#include "KELOSTART.h"
#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"

#include <QCloseEvent>
#include <QPainter>

namespace trevano {

namespace {

// The borderless picture box in the system's window colour, with the
// cabinets drawn in its lower part.
class ExitPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Base));
        const double w = width() * 0.62, h = height() * 0.42;
        PaintKitchenArt(p, QRectF((width() - w) / 2, height() - h - 14, w, h));
    }
};

}  // namespace

QUITDILG::QUITDILG(BoxdeskApp& app) : app_(app) {
    applyDesign({"QUITDILG", QStringLiteral("Thank You For Using Trevano Kelo"), 0xFFFFFF, {}, 7485, 5325});
    // A fixed dialog without minimise and maximise boxes and without a
    // task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    Picture1 = placeNamed(new ExitPicture(this), "Picture1", 0, 0, 7365, 4920);
    const KeloBadge badge = MakeKeloBadge(*this, Picture1, 2422, 240, 2520);
    Label1 = badge.kelo;
    Label2 = badge.version;
    Label3 = placeNamed(new QLabel(QStringLiteral("ARE YOU SURE YOU WANT TO QUIT?"), Picture1), "Label3", 660, 1680,
                        6045, 375, ControlKind::Label);
    setControlFont(Label3, CourierNewFont(12, true));
    Label3->setAlignment(Qt::AlignCenter);
    // White text on a transparent background: it does not show on a white
    // window colour.
    SetForeColor(Label3, 0xFFFFFF);
    Label3->setAutoFillBackground(false);

    Timer1 = StartAfterLoad(*this, [this] { Timer1_Timer(); });
}

void QUITDILG::Timer1_Timer() {
    Timer1->stop();
    app_.endProgram();
}

void QUITDILG::closeEvent(QCloseEvent* event) {
    Timer1->stop();
    event->accept();
    app_.endProgram();
}

}  // namespace trevano
