#include "SDSCRN.h"

#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/InputScreenLayout.h"
#include "platform/TitleStrip.h"

namespace trevano {

SDSCRN::SDSCRN(BoxdeskApp& app) : InputScreen(app, InputScreenKind::Drawers) {
    applyDesign({"SDSCRN", QStringLiteral("STACK DRAWER DATA INPUT SCREEN"), kDarkTeal, {}, 9585, 7185});
    MakeTitleStrip(*this, 9465, 750);

    BoxColumn left{*this, 300, 3060, 1080};
    CABID = left.add("CABID");
    CABLGTH = left.add("CABLGTH");
    CABHGT = left.add("CABHGT");
    CABDPTH = left.add("CABDPTH");
    KICKHGT = left.add("KICKHGT");
    EndThickness = left.add("EndThickness");
    BoxColumn right{*this, 4680, 7740, 1080, 3000};
    DOHGT = right.add("DOHGT");
    NUMOPENS = right.add("NUMOPENS");
    BDH = right.add("BDH");
    TopRailHeight = right.add("TopRailHeight");
    BRHGT = right.add("BRHGT");

    KickExt = right.add("KickExt");
    KickExt->setText(QStringLiteral("0"));
    KickExt->setEnabled(false);
    labKickExt = findChild<QLabel*>(QStringLiteral("labKickExt"));
    const double kickTop = right.nextTop();
    KickExtLeft = placeNamed(new QCheckBox(this), "KickExtLeft", 6240, kickTop + 30, 300, 285);
    labKickLeft = placeNamed(new QLabel(QStringLiteral("Left"), this), "labKickLeft", 6540, kickTop + 30, 900, 285,
                             ControlKind::Label);
    KickExtRight = placeNamed(new QCheckBox(this), "KickExtRight", 7740, kickTop + 30, 300, 285);
    labKickRight = placeNamed(new QLabel(QStringLiteral("Right"), this), "labKickRight", 8040, kickTop + 30, 900, 285,
                              ControlKind::Label);
    for (QLabel* l : {labKickLeft, labKickRight}) {
        setControlFont(l, CourierNewFont(9.75));
        SetForeColor(l, 0xFFFFFF);
    }
    labKickLeft->setBuddy(KickExtLeft);
    labKickRight->setBuddy(KickExtRight);

    txtCabNotes = AddNotesRow(*this, 3960);
    const InputScreenButtons buttons = AddInputScreenButtons(
        *this, "SSCommand6", QStringLiteral("The stack-of-drawers cut list is not available yet"));
    butNEWCAB = buttons.butNEWCAB, SSCommand2 = buttons.SSCommand2, SSCommand6 = buttons.standards;
    EXIT = buttons.EXIT, PRDCLIST = buttons.PRDCLIST;

    wireBoxes();
    setKickControls({KickExtLeft, KickExtRight, KickExt, labKickExt, labKickLeft, labKickRight},
                    KickLengthFocus::Always, KickSideTrigger::Click);
}

void SDSCRN::updateKickControls() {
    const bool show = app_.state.CurrentCabinet.KickHeight > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{KickExtLeft, KickExtRight, KickExt, labKickExt, labKickLeft,
                                                      labKickRight})
        if (w->isHidden() == show) w->setVisible(show);
}

void SDSCRN::paintEvent(QPaintEvent* event) {
    updateKickControls();
    InputScreen::paintEvent(event);
}

}  // namespace trevano
