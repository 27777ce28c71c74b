#pragma once
// INDDOOR: the extra doors and fronts screen, modal over the job screen. An
// entry (an id, a number of doors of one size, a number of drawer fronts of
// one size) is added to the job (&ADD: written into TEMPADD under the
// program folder and listed in TOPROCESS) or saved to a file the user
// chooses (&SAVE).

#include <QLineEdit>

#include "platform/CommandButton.h"
#include "platform/Form.h"

namespace trevano {

class StilecraftApp;

class INDDOOR : public Form {
    Q_OBJECT
public:
    explicit INDDOOR(StilecraftApp& app);

    QWidget* Picture1 = nullptr;
    QLineEdit* DOORID = nullptr;
    QLineEdit* NUMDOORS = nullptr;
    QLineEdit* INDWIDTH = nullptr;
    QLineEdit* INDHEIGHT = nullptr;
    QLineEdit* NUMFRONTS = nullptr;
    QLineEdit* INDFHEIGHT = nullptr;
    QLineEdit* INDFWIDTH = nullptr;
    CommandButton* CANCEL = nullptr;      // &RETURN
    CommandButton* AddInd = nullptr;      // &ADD
    CommandButton* SAVE = nullptr;        // &SAVE
    CommandButton* SSCommand2 = nullptr;  // the calculator

    void AddInd_Click();
    void SAVE_Click();
    void CANCEL_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The seven boxes and the entry emptied.
    void emptyBoxes();

    StilecraftApp& app_;
};

}  // namespace trevano
