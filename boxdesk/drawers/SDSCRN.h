#pragma once
// SDSCRN: the stack-of-drawers input screen. Until the stack-of-drawers
// design is built it holds only the boxes and kick controls the selection
// screen, the loading of a saved cabinet, the cut list screen and the
// standards editor use.

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QLineEdit>

namespace trevano {

class Boxdesk;

class SDSCRN : public Form {
    Q_OBJECT
public:
    explicit SDSCRN(Boxdesk& app);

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
    CommandButton* PRDCLIST = nullptr;

private:
    Boxdesk& app_;
};

}  // namespace trevano
