#pragma once
// SDSCRN: the stack-of-drawers input screen. Until the stack-of-drawers
// design is built it holds only the boxes and kick controls the selection
// screen, the loading of a saved cabinet, the cut list screen and the
// standards editor use, with New Cabinet, Help, the cabinet's own
// standards and the exit. Produce Cutlist is shown but not yet available.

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
    QLineEdit* txtCabNotes = nullptr;
    QCheckBox* KickExtLeft = nullptr;
    QCheckBox* KickExtRight = nullptr;
    QLineEdit* KickExt = nullptr;
    QLabel* labKickExt = nullptr;
    QLabel* labKickLeft = nullptr;
    QLabel* labKickRight = nullptr;
    CommandButton* PRDCLIST = nullptr;
    CommandButton* butNEWCAB = nullptr;
    CommandButton* SSCommand2 = nullptr;  // Help
    CommandButton* SSCommand6 = nullptr;  // Modify This Cabinet's Standards
    CommandButton* EXIT = nullptr;

    // The paint rule: the kick-extension controls show while
    // CurrentCabinet.KickHeight is greater than 0.
    void updateKickControls();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace trevano
