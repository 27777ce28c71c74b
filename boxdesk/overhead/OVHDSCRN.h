#pragma once
// OVHDSCRN: the overhead input screen. Until the overhead design is built it
// holds only the boxes and options the selection screen, the loading of a
// saved cabinet, the cut list screen and the standards editor use.

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace trevano {

class Boxdesk;

class OVHDSCRN : public Form {
    Q_OBJECT
public:
    explicit OVHDSCRN(Boxdesk& app);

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

private:
    Boxdesk& app_;
};

}  // namespace trevano
