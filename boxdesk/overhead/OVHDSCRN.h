#pragma once
// OVHDSCRN: the overhead input screen ("OH1D", "OH2D", "OHM"). Each box
// stores its field of CurrentCabinet when it is left; the screen keeps no
// value of its own but the microwave cabinet's door count, which lives in
// its two options until a cut list or a save stores it. The controls other
// screens fill or read are public, under their form names.

#include "OverheadFacePicture.h"
#include "boxdesk/kit/InputScreen.h"
#include "platform/CommandButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace trevano {

class OVHDSCRN : public InputScreen {
    Q_OBJECT
public:
    explicit OVHDSCRN(BoxdeskApp& app);

    QLineEdit* CABID = nullptr;
    QLineEdit* CABLGTH = nullptr;
    QLineEdit* CABHGT = nullptr;
    QLineEdit* CABDPTH = nullptr;
    QLineEdit* BMATTHCK = nullptr;
    QLineEdit* DOOROVLY = nullptr;
    QLineEdit* txtCabNotes = nullptr;
    QLabel* labNumDoors = nullptr;  // "Number of Doors:"
    QRadioButton* OneDoor = nullptr;
    QRadioButton* TwoDoor = nullptr;

    CommandButton* PRDCLIST = nullptr;
    CommandButton* VIEWELEV = nullptr;
    CommandButton* SAVECAB = nullptr;
    CommandButton* butNEWCAB = nullptr;
    CommandButton* SSCommand1 = nullptr;  // the calculator
    CommandButton* SSCommand2 = nullptr;  // "&Help"
    CommandButton* SSCommand4 = nullptr;  // "Modify This Cabinet's Standards"
    CommandButton* SSCommand5 = nullptr;  // "Exit"

    OverheadFacePicture picture;

    // What a paint applies from CurrentCabinet: the middle rail of the face
    // frame only for a cabinet with a fixed shelf (every type but "OH1D" and
    // "OH2D").
    void applyRepaintRules() override;
    // A loaded microwave cabinet shows its own door count.
    void showLoadedCabinet() override;

    // The button handlers.
    void PRDCLIST_Click();
    void VIEWELEV_Click();
    void SAVECAB_Click();
    void butNEWCAB_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand4_Click();
    void SSCommand5_Click();

protected:
    // The door-count options show for a microwave cabinet only.
    void afterFill() override;
    // A new cabinet starts with one door.
    void newCabinetStarted() override;

private:
    void buildInputPanel();
    void buildNotes();
    void buildButtonPanel();
    void buildTabOrder();
    // OHDoorCount from the options: 1 for OneDoor, otherwise 2.
    void storeDoorCount();
};

}  // namespace trevano
