#include "OVHDSCRN.h"

#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/InputScreenLayout.h"
#include "boxdesk/kit/TitleStrip.h"

#include <QButtonGroup>

namespace trevano {

OVHDSCRN::OVHDSCRN(BoxdeskApp& app) : InputScreen(app, InputScreenKind::Overhead) {
    applyDesign({"OVHDSCRN", QStringLiteral("OVERHEAD DATA INPUT SCREEN"), kDarkTeal, {}, 9585, 7185});
    MakeTitleStrip(*this, 9465, 750);

    BoxColumn left{*this, 300, 3060, 1080};
    CABID = left.add("CABID");
    CABLGTH = left.add("CABLGTH");
    CABHGT = left.add("CABHGT");
    CABDPTH = left.add("CABDPTH");
    BoxColumn right{*this, 4680, 7740, 1080, 3000};
    BMATTHCK = right.add("BMATTHCK");
    DOOROVLY = right.add("DOOROVLY");
    labNumDoors = right.caption("labNumDoors", QStringLiteral("Number of Doors:"));
    OneDoor = placeNamed(new QRadioButton(QStringLiteral("One"), this), "OneDoor", 7740, right.nextTop(), 720, 345);
    TwoDoor = placeNamed(new QRadioButton(QStringLiteral("Two"), this), "TwoDoor", 8460, right.nextTop(), 720, 345);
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
    wireBoxes();
}

void OVHDSCRN::afterFill() {
    const bool microwave = Trimmed(app_.state.CurrentCabinet.CabinetType) == "OHM";
    for (QWidget* w : std::initializer_list<QWidget*>{labNumDoors, OneDoor, TwoDoor}) w->setVisible(microwave);
}

}  // namespace trevano
