#include "BASEELVN.h"

#include <QCloseEvent>

#include "PrintElevation.h"
#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/HeadingLabels.h"
#include "boxdesk/kit/InputScreen.h"
#include "platform/ControlFocus.h"
#include "platform/FormScaling.h"
#include "platform/TitleStrip.h"
#include "platform/Twips.h"

namespace trevano {

BASEELVN::BASEELVN(BoxdeskApp& app) : app_(app) {
    applyDesign({"BASEELVN", QStringLiteral("ELEVATION"), kDarkTeal, MsSansSerifFont(8.25), 9585, 7185});

    Picture5 = MakeTitleStrip(*this, 9615, 750);
    JOBNAME = PlaceHeadingLabel(*this, "JOBNAME", CourierNewFont(9.75), 3315, 810, 3255, 285);
    JOBNAME->setText(QStringLiteral("Current Job Name"));
    CABINETID = PlaceHeadingLabel(*this, "CABINETID", MsSansSerifFont(8.25), 315, 808, 1515, 285);
    CABINETID->setText(QStringLiteral(" "));
    DATE = PlaceHeadingLabel(*this, "DATE", MsSansSerifFont(8.25), 7740, 810, 1515, 285);
    DATE->setText(QStringLiteral(" "));

    BELEVATN = placeNamed(new ElevationPicture(this), "BELEVATN", 300, 1168, 8986, 5613);
    PRINTELV = PlaceWindowButton(*this, "PRINTELV", QStringLiteral("PRINT ELEVATION"), 7155, 6870);
    RETURN = PlaceWindowButton(*this, "RETURN", QStringLiteral("RETURN"), 315, 6870);
    setTabOrder(RETURN, PRINTELV);
    // Shown from an input screen the first time, the window's RETURN has the
    // focus; afterwards the button the user last pressed.
    SetFirstControl(*this, RETURN);

    connect(PRINTELV, &QPushButton::clicked, this, &BASEELVN::PRINTELV_Click);
    connect(RETURN, &QPushButton::clicked, this, &BASEELVN::RETURN_Click);

    // Load: rescale, then centre on the screen; the hand-over then moves it.
    rescaleAndCentre();
}

void BASEELVN::showElevation(InputScreen& from) {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    BELEVATN->clear();
    ShowCabinetHeading(JOBNAME, CABINETID, DATE, cabinet, app_.services.clock);
    BELEVATN->draw(ElevationStrokes(cabinet, from.kind(), ScreenElevationFrame(cabinet, from.kind())));
    HandOverTo(from, *this);
    keepButtonsInView();
}

// The buttons stand below the picture, lower than the input screen's height
// reaches: the window grows down to show them.
void BASEELVN::keepButtonsInView() {
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const int needed = RETURN->geometry().bottom() + 1 + TwipsToPixels(120);
    if (height() < needed) resize(width(), needed);
}

void BASEELVN::RETURN_Click() {
    ShowCabinetInputScreen(app_);
    hide();
    BELEVATN->clear();
}

void BASEELVN::closeEvent(QCloseEvent* event) {
    ShowCabinetInputScreen(app_);
    event->accept();
}

void BASEELVN::PRINTELV_Click() {
    PrintElevation(app_.services.printer, app_.services.messages, app_.state.CurrentCabinet, DATE->text());
}

}  // namespace trevano
