#include "SDSCRN.h"

#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/core/BoxdeskLook.h"
#include "boxdesk/core/InputScreenKit.h"
#include "boxdesk/core/TitleStrip.h"
#include "boxdesk/standards/StandardsOpeners.h"

#include <QCloseEvent>

namespace trevano {

SDSCRN::SDSCRN(Boxdesk& app) : app_(app) {
    setObjectName(QStringLiteral("SDSCRN"));
    setWindowTitle(QStringLiteral("STACK DRAWER DATA INPUT SCREEN"));
    SetBackColor(this, kDarkTeal);
    setFormSizeTwips(9585, 7185);
    MakeTitleStrip(*this, 9465, 750);

    BoxColumn left{*this, 300, 3060, 1080};
    CABID = left.add("CABID", QStringLiteral("Cabinet ID"), 12);
    CABLGTH = left.add("CABLGTH", QStringLiteral("Cabinet Length"), 12);
    CABHGT = left.add("CABHGT", QStringLiteral("Cabinet Height"), 12);
    CABDPTH = left.add("CABDPTH", QStringLiteral("Cabinet Depth"), 12);
    KICKHGT = left.add("KICKHGT", QStringLiteral("Kick Height"), 12);
    EndThickness = left.add("EndThickness", QStringLiteral("End Thickness"), 12);
    BoxColumn right{*this, 4680, 7740, 1080, 3000};
    DOHGT = right.add("DOHGT", QStringLiteral("Top Opening Height"), 12);
    NUMOPENS = right.add("NUMOPENS", QStringLiteral("Remaining Drawers"), 12);
    BDH = right.add("BDH", QStringLiteral("Bottom Opening Height"), 12);
    TopRailHeight = right.add("TopRailHeight", QStringLiteral("Top Rail Height"), 12);
    BRHGT = right.add("BRHGT", QStringLiteral("Rail Height"), 12);

    labKickExt = right.caption("labKickExt", QStringLiteral("Kick Extension:"));
    KickExt = place(new QLineEdit(QStringLiteral("0"), this), 7740, right.nextTop(), 1440, 345, ControlKind::TextBox);
    KickExt->setObjectName(QStringLiteral("KickExt"));
    KickExt->setMaxLength(10);
    KickExt->setFont(CourierNewFont(9.75));
    setDesignFont(KickExt, 9.75);
    KickExt->setEnabled(false);
    ++right.row;
    const double kickTop = right.nextTop();
    KickExtLeft = place(new QCheckBox(this), 6240, kickTop + 30, 300, 285);
    KickExtLeft->setObjectName(QStringLiteral("KickExtLeft"));
    labKickLeft = place(new QLabel(QStringLiteral("Left"), this), 6540, kickTop + 30, 900, 285, ControlKind::Label);
    KickExtRight = place(new QCheckBox(this), 7740, kickTop + 30, 300, 285);
    KickExtRight->setObjectName(QStringLiteral("KickExtRight"));
    labKickRight = place(new QLabel(QStringLiteral("Right"), this), 8040, kickTop + 30, 900, 285, ControlKind::Label);
    for (QLabel* l : {labKickLeft, labKickRight}) {
        l->setFont(CourierNewFont(9.75));
        setDesignFont(l, 9.75);
        SetForeColor(l, 0xFFFFFF);
    }
    labKickLeft->setObjectName(QStringLiteral("labKickLeft"));
    labKickRight->setObjectName(QStringLiteral("labKickRight"));
    labKickExt->setBuddy(KickExt);
    labKickLeft->setBuddy(KickExtLeft);
    labKickRight->setBuddy(KickExtRight);

    txtCabNotes = AddNotesRow(*this, 3960);
    const InputScreenButtons buttons =
        AddInputScreenButtons(*this, "SSCommand6", QStringLiteral("The stack-of-drawers cut list is not available yet"));
    butNEWCAB = buttons.butNEWCAB, SSCommand2 = buttons.SSCommand2, SSCommand6 = buttons.standards;
    EXIT = buttons.EXIT, PRDCLIST = buttons.PRDCLIST;

    BindTextBox(app_.state.CurrentCabinet, CABID, &CabinetRecord::CabinetID);
    BindDimensionBox(app_, CABLGTH, &CabinetRecord::CabinetLength);
    BindDimensionBox(app_, DOHGT, &CabinetRecord::DrawerOpeningHeight);
    BindCountBox(app_, NUMOPENS, &CabinetRecord::RemainingDrawers);
    BindDimensionBox(app_, BDH, &CabinetRecord::BottomOpeningHeight);
    BindDimensionBox(app_, CABHGT, &CabinetRecord::CabinetHeight);
    BindDimensionBox(app_, CABDPTH, &CabinetRecord::CabinetDepth);
    BindDimensionBox(app_, KICKHGT, &CabinetRecord::KickHeight);
    BindDimensionBox(app_, EndThickness, &CabinetRecord::EndThickness);
    BindDimensionBox(app_, TopRailHeight, &CabinetRecord::TopRailHeight);
    BindDimensionBox(app_, BRHGT, &CabinetRecord::RailHeight);
    BindTextBox(app_.state.CurrentCabinet, txtCabNotes, &CabinetRecord::CabinetNotes);
    BindDimensionBox(app_, KickExt, &CabinetRecord::KickExtension);
    BindKickSides(app_, KickExtLeft, KickExtRight, KickExt, KickLengthFocus::Always);

    connect(butNEWCAB, &QPushButton::clicked, this, &SDSCRN::butNEWCAB_Click);
    connect(SSCommand2, &QPushButton::clicked, this, [this] { ShowHelpViewer(app_); });
    connect(SSCommand6, &QPushButton::clicked, this, [this] { OpenCabinetStandards(app_, 'D'); });
    connect(EXIT, &QPushButton::clicked, this, &SDSCRN::EXIT_Click);
}

void SDSCRN::updateKickControls() {
    const bool show = app_.state.CurrentCabinet.KickHeight > 0;
    for (QWidget* w : std::initializer_list<QWidget*>{KickExtLeft, KickExtRight, KickExt, labKickExt, labKickLeft,
                                                      labKickRight})
        if (w->isHidden() == show) w->setVisible(show);
}

void SDSCRN::paintEvent(QPaintEvent* event) {
    updateKickControls();
    Form::paintEvent(event);
}

void SDSCRN::butNEWCAB_Click() {
    ClearCabinetRecord(app_.state.CurrentCabinet);
    ClearKickControls(KickExtLeft, KickExtRight, KickExt);
    ReturnToSelection(app_, *this);
}

void SDSCRN::EXIT_Click() { LeaveThroughExitDialog(app_, *this); }

void SDSCRN::closeEvent(QCloseEvent* event) {
    LeaveThroughExitDialog(app_, *this);
    event->accept();
}

}  // namespace trevano
