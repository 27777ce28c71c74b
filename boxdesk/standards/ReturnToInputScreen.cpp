#include "ReturnToInputScreen.h"

#include "InputScreenRefill.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

#include <map>
#include <string_view>

namespace trevano {

namespace {

using Boxes = std::map<std::string_view, QLineEdit*>;

void Refill(const Boxes& boxes, InputScreen screen, const CabinetRecord& cabinet) {
    for (const auto& [name, text] : RefillTexts(screen, cabinet)) {
        const auto it = boxes.find(name);
        // Setting a box's text from here runs none of the screen's handlers.
        if (it != boxes.end() && it->second) it->second->setText(QString::fromStdString(text));
    }
}

void ShowWithFocus(Form& screen, QWidget* produceCutlist) {
    screen.show();
    screen.raise();
    screen.activateWindow();
    if (produceCutlist) produceCutlist->setFocus(Qt::OtherFocusReason);
}

}  // namespace

Form* InputScreenOfMode(Boxdesk& app, char mode) {
    switch (mode) {
        case 'B': return &app.basescrn();
        case 'D': return &app.sdscrn();
        case 'O': return &app.ovhdscrn();
        default: return nullptr;
    }
}

void ShowInputScreenAgain(Boxdesk& app, const CabinetRecord& cabinet) {
    const InputScreen screen = ReturnScreenFor(cabinet);
    switch (screen) {
        case InputScreen::Base: {
            BASESCRN& s = app.basescrn();
            Refill({{"CABID", s.CABID},
                    {"CABLGTH", s.CABLGTH},
                    {"CABHGT", s.CABHGT},
                    {"CABDPTH", s.CABDPTH},
                    {"KICKHGT", s.KICKHGT},
                    {"DOHGT", s.DOHGT},
                    {"EndThickness", s.EndThickness},
                    {"TopRailHeight", s.TopRailHeight},
                    {"ENDOVLY", s.ENDOVLY},
                    {"txtCabNotes", s.txtCabNotes}},
                   screen, cabinet);
            ShowWithFocus(s, s.PRDCLIST);
            break;
        }
        case InputScreen::StackOfDrawers: {
            SDSCRN& s = app.sdscrn();
            Refill({{"CABID", s.CABID},
                    {"CABLGTH", s.CABLGTH},
                    {"DOHGT", s.DOHGT},
                    {"NUMOPENS", s.NUMOPENS},
                    {"BDH", s.BDH},
                    {"CABHGT", s.CABHGT},
                    {"CABDPTH", s.CABDPTH},
                    {"KICKHGT", s.KICKHGT},
                    {"EndThickness", s.EndThickness},
                    {"TopRailHeight", s.TopRailHeight},
                    {"BRHGT", s.BRHGT},
                    {"txtCabNotes", s.txtCabNotes}},
                   screen, cabinet);
            ShowWithFocus(s, s.PRDCLIST);
            break;
        }
        case InputScreen::Overhead: {
            OVHDSCRN& s = app.ovhdscrn();
            Refill({{"CABID", s.CABID},
                    {"CABLGTH", s.CABLGTH},
                    {"CABHGT", s.CABHGT},
                    {"CABDPTH", s.CABDPTH},
                    {"BMATTHCK", s.BMATTHCK},
                    {"DOOROVLY", s.DOOROVLY},
                    {"txtCabNotes", s.txtCabNotes}},
                   screen, cabinet);
            const bool microwave = Trimmed(cabinet.CabinetType) == "OHM";
            for (QWidget* w : {static_cast<QWidget*>(s.labNumDoors), static_cast<QWidget*>(s.OneDoor),
                               static_cast<QWidget*>(s.TwoDoor)})
                if (w) w->setVisible(microwave);
            ShowWithFocus(s, s.PRDCLIST);
            break;
        }
    }
}

}  // namespace trevano
