#pragma once
// OVHDSCRN: the overhead input screen. Until the overhead design is built it
// holds only the boxes and options the selection screen, the loading of a
// saved cabinet, the cut list screen and the standards editor use,
// with New Cabinet, Help, the cabinet's own standards and the exit. Produce
// Cutlist is shown but not yet available.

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
    QLabel* labNumDoors = nullptr;
    QRadioButton* OneDoor = nullptr;
    QRadioButton* TwoDoor = nullptr;
    CommandButton* PRDCLIST = nullptr;
    CommandButton* butNEWCAB = nullptr;
    CommandButton* SSCommand2 = nullptr;  // Help
    CommandButton* SSCommand4 = nullptr;  // Modify This Cabinet's Standards
    CommandButton* EXIT = nullptr;

protected:
    // The door-count options show for a microwave cabinet only.
    void afterFill() override;
};

}  // namespace trevano
