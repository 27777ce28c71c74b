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

    BoxColumn notes{*this, 300, 300, 3420, 8880, 8880};
    QLabel* labNotes = notes.caption("labNotes", QStringLiteral("Cabinet Notes:"));
    labNotes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    txtCabNotes = place(new QLineEdit(this), 300, 3750, 8880, 345, ControlKind::TextBox);
    txtCabNotes->setObjectName(QStringLiteral("txtCabNotes"));
    txtCabNotes->setMaxLength(150);
    txtCabNotes->setFont(CourierNewFont(9.75));
    setDesignFont(txtCabNotes, 9.75);
    labNotes->setBuddy(txtCabNotes);
    labNumDoors->setBuddy(OneDoor);

    butNEWCAB = InputScreenButton(*this, "butNEWCAB", QStringLiteral("New Cabinet"), 300, 5340, 2100, 420);
    SSCommand2 = InputScreenButton(*this, "SSCommand2", QStringLiteral("&Help"), 2550, 5340, 1200, 420);
    SSCommand4 = InputScreenButton(*this, "SSCommand4", QStringLiteral("Modify This Cabinet's Standards"), 3900, 5340,
                                   3900, 420);
    EXIT = InputScreenButton(*this, "EXIT", QStringLiteral("Exit"), 7950, 5340, 1230, 420);
    PRDCLIST = InputScreenButton(*this, "PRDCLIST", QStringLiteral("Produce Cutlist"), 3300, 6000, 2865, 420);
    PRDCLIST->setEnabled(false);
    PRDCLIST->setToolTip(QStringLiteral("The overhead cut list is not available yet"));

    BindTextBox(app_, CABID, [](CabinetRecord& c, const std::string& t) { SetText(c.CabinetID, t); });
    BindDimensionBox(app_, CABLGTH, &CabinetRecord::CabinetLength);
    BindDimensionBox(app_, CABHGT, &CabinetRecord::OHCabinetHeight);
    BindDimensionBox(app_, CABDPTH, &CabinetRecord::OHCabinetDepth);
    BindDimensionBox(app_, BMATTHCK, &CabinetRecord::OHEndThickness);
    BindDimensionBox(app_, DOOROVLY, &CabinetRecord::OHDoorOverlayEnds);
    BindTextBox(app_, txtCabNotes, [](CabinetRecord& c, const std::string& t) { SetText(c.CabinetNotes, t); });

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
