#pragma once
// BASESCRN: the base cabinet input screen (being built). The controls other
// screens fill or read are public, under their form names.

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace trevano {

class Boxdesk;

class BASESCRN : public Form {
    Q_OBJECT
public:
    explicit BASESCRN(Boxdesk& app);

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

private:
    Boxdesk& app_;
};

}  // namespace trevano
