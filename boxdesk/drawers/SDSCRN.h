#pragma once
// SDSCRN: the stack-of-drawers input screen (type "SD"). Each box stores its
// field of CurrentCabinet when it is left; the screen keeps no value of its
// own but the kick-side boxes. While a box has the focus the reference
// picture lights the part the box sets. The controls other screens fill or
// read are public, under their form names.

#include "DrawerStackPicture.h"
#include "boxdesk/kit/InputScreen.h"
#include "platform/CommandButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace trevano {

class SDSCRN : public InputScreen {
    Q_OBJECT
public:
    explicit SDSCRN(BoxdeskApp& app);

    QLineEdit* CABID = nullptr;
    QLineEdit* CABLGTH = nullptr;
    QLineEdit* DOHGT = nullptr;
    QLineEdit* NUMOPENS = nullptr;
    QLineEdit* BDH = nullptr;
    QLineEdit* CABHGT = nullptr;
    QLineEdit* CABDPTH = nullptr;
    QLineEdit* KICKHGT = nullptr;
    QLineEdit* EndThickness = nullptr;
    QLineEdit* TopRailHeight = nullptr;
    QLineEdit* BRHGT = nullptr;
    QCheckBox* KickExtLeft = nullptr;
    QCheckBox* KickExtRight = nullptr;
    QLineEdit* KickExt = nullptr;
    QLineEdit* txtCabNotes = nullptr;
    QLabel* Label12 = nullptr;  // "Kick Extension?"
    QLabel* Label15 = nullptr;  // "Left"
    QLabel* Label18 = nullptr;  // "Right"

    CommandButton* PRDCLIST = nullptr;
    CommandButton* VIEWELEV = nullptr;
    CommandButton* SAVECAB = nullptr;
    CommandButton* butNEWCAB = nullptr;
    CommandButton* SSCommand1 = nullptr;  // the calculator
    CommandButton* SSCommand2 = nullptr;  // Help
    CommandButton* SSCommand6 = nullptr;  // Modify This Cabinet's Standards
    CommandButton* SSCommand7 = nullptr;  // Exit

    DrawerStackPicture picture;

    // The button handlers, and the click on the reference picture.
    void PRDCLIST_Click();
    void SAVECAB_Click();
    void VIEWELEV_Click();
    void butNEWCAB_Click();
    void SSCommand1_Click();
    void SSCommand2_Click();
    void SSCommand6_Click();
    void SSCommand7_Click();
    void Picture1_Click();

private:
    void buildInputPanel();
    void buildButtonPanel();
    void buildNotes();
    void buildTabOrder();
    void wireHighlights();
};

}  // namespace trevano
