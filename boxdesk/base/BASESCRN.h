#pragma once
// BASESCRN: the base cabinet input screen. Each box stores its field of
// CurrentCabinet when it is left; the screen keeps no value of its own but
// the sink option and the kick-side boxes. The controls other screens fill
// or read are public, under their form names.

#include "BaseFacePicture.h"
#include "boxdesk/kit/InputScreen.h"
#include "common/CabinetRecord.h"
#include "platform/CommandButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace trevano {

class BASESCRN : public InputScreen {
    Q_OBJECT
public:
    explicit BASESCRN(BoxdeskApp& app);

    QLineEdit* CABID = nullptr;
    QLineEdit* CABLGTH = nullptr;
    QLineEdit* CABHGT = nullptr;
    QLineEdit* CABDPTH = nullptr;
    QLineEdit* KICKHGT = nullptr;
    QLineEdit* EndThickness = nullptr;
    QLineEdit* TopRailHeight = nullptr;
    QLineEdit* ENDOVLY = nullptr;
    QLineEdit* DOHGT = nullptr;
    QRadioButton* sboxy = nullptr;
    QRadioButton* sboxn = nullptr;
    QCheckBox* KickExtLeft = nullptr;
    QCheckBox* KickExtRight = nullptr;
    QLineEdit* KickExt = nullptr;
    QLineEdit* txtCabNotes = nullptr;
    CommandButton* PRDCLIST = nullptr;

    CommandButton* VIEWELEV = nullptr;
    CommandButton* SAVECAB = nullptr;
    CommandButton* butNEWCAB = nullptr;
    CommandButton* SSCommand1 = nullptr;
    CommandButton* SSCommand2 = nullptr;
    CommandButton* SSCommand4 = nullptr;
    CommandButton* SSCommand7 = nullptr;

    QLabel* Label8 = nullptr;   // "Sink Box?"
    QLabel* Label9 = nullptr;   // "Cabinet Notes:"
    QLabel* Label10 = nullptr;  // "Kick Extension?"
    QLabel* Label11 = nullptr;  // "Left"
    QLabel* Label12 = nullptr;  // "Right"
    QLabel* Label14 = nullptr;  // "Drawer Opening Height -:"

    BaseFacePicture picture;

    // What a repaint applies from CurrentCabinet: the kick group shown only
    // with a kick, and the drawer row and rails by the cabinet type.
    void applyRepaintRules() override;
    // A loaded cabinet: its kick controls, its sink choice, the repaint rules.
    void showLoadedCabinet() override;

    // The button handlers.
    void PRDCLIST_Click();
    void VIEWELEV_Click();
    void SAVECAB_Click();
    void butNEWCAB_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand4_Click();
    void SSCommand7_Click();

private:
    void buildInputPanel();
    void buildButtonPanel();
    void buildNotes();
    void buildTabOrder();
    void wireGuides();
    void storeSinkChoice();
};

}  // namespace trevano
