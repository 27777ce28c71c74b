#include "OVHDSCRN.h"

#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/core/BoxdeskLook.h"
#include "boxdesk/core/InputScreenKit.h"
#include "boxdesk/core/TitleStrip.h"
#include "boxdesk/standards/StandardsOpeners.h"

#include <QButtonGroup>
#include <QCloseEvent>

namespace trevano {

OVHDSCRN::OVHDSCRN(Boxdesk& app) : app_(app) {
    setObjectName(QStringLiteral("OVHDSCRN"));
    setWindowTitle(QStringLiteral("OVERHEAD DATA INPUT SCREEN"));
    SetBackColor(this, kDarkTeal);
    setFormSizeTwips(9585, 7185);
    MakeTitleStrip(*this, 9465, 750);

    BoxColumn left{*this, 300, 3060, 1080};
    CABID = left.add("CABID", QStringLiteral("Cabinet ID"), 12);
    CABLGTH = left.add("CABLGTH", QStringLiteral("Cabinet Length"), 12);
    CABHGT = left.add("CABHGT", QStringLiteral("Cabinet Height"), 12);
    CABDPTH = left.add("CABDPTH", QStringLiteral("Cabinet Depth"), 12);
    BoxColumn right{*this, 4680, 7740, 1080, 3000};
    BMATTHCK = right.add("BMATTHCK", QStringLiteral("End Thickness"), 12);
    DOOROVLY = right.add("DOOROVLY", QStringLiteral("Door Overlay on Ends"), 12);
    labNumDoors = right.caption("labNumDoors", QStringLiteral("Number of Doors:"));
    OneDoor = place(new QRadioButton(QStringLiteral("One"), this), 7740, right.nextTop(), 720, 345);
    OneDoor->setObjectName(QStringLiteral("OneDoor"));
    TwoDoor = place(new QRadioButton(QStringLiteral("Two"), this), 8460, right.nextTop(), 720, 345);
    TwoDoor->setObjectName(QStringLiteral("TwoDoor"));
    for (QRadioButton* r : {OneDoor, TwoDoor}) {
        r->setFont(CourierNewFont(9.75));
        SetForeColor(r, 0xFFFFFF);
        r->hide();
    }
    auto* doors = new QButtonGroup(this);
    doors->addButton(OneDoor);
    doors->addButton(TwoDoor);
    OneDoor->setChecked(true);
    labNumDoors->hide();

    labNumDoors->setBuddy(OneDoor);
    txtCabNotes = AddNotesRow(*this, 3420);
    const InputScreenButtons buttons =
        AddInputScreenButtons(*this, "SSCommand4", QStringLiteral("The overhead cut list is not available yet"));
    butNEWCAB = buttons.butNEWCAB, SSCommand2 = buttons.SSCommand2, SSCommand4 = buttons.standards;
    EXIT = buttons.EXIT, PRDCLIST = buttons.PRDCLIST;

    BindTextBox(app_.state.CurrentCabinet, CABID, &CabinetRecord::CabinetID);
    BindDimensionBox(app_, CABLGTH, &CabinetRecord::CabinetLength);
    BindDimensionBox(app_, CABHGT, &CabinetRecord::OHCabinetHeight);
    BindDimensionBox(app_, CABDPTH, &CabinetRecord::OHCabinetDepth);
    BindDimensionBox(app_, BMATTHCK, &CabinetRecord::OHEndThickness);
    BindDimensionBox(app_, DOOROVLY, &CabinetRecord::OHDoorOverlayEnds);
    BindTextBox(app_.state.CurrentCabinet, txtCabNotes, &CabinetRecord::CabinetNotes);

    connect(butNEWCAB, &QPushButton::clicked, this, &OVHDSCRN::butNEWCAB_Click);
    connect(SSCommand2, &QPushButton::clicked, this, [this] { ShowHelpViewer(app_); });
    connect(SSCommand4, &QPushButton::clicked, this, [this] { OpenCabinetStandards(app_, 'O'); });
    connect(EXIT, &QPushButton::clicked, this, &OVHDSCRN::EXIT_Click);
}

void OVHDSCRN::butNEWCAB_Click() {
    ClearCabinetRecord(app_.state.CurrentCabinet);
    ReturnToSelection(app_, *this);
}

void OVHDSCRN::EXIT_Click() { LeaveThroughExitDialog(app_, *this); }

void OVHDSCRN::closeEvent(QCloseEvent* event) {
    LeaveThroughExitDialog(app_, *this);
    event->accept();
}

}  // namespace trevano
