#pragma once
// REPSELECT: Tallybook's job screen, the window it starts with and keeps for
// the whole run. The user picks a job's saved cabinets (".CBE") into
// TOPROCESS, chooses one kind of master list, names the job and presses
// PRODUCE CUTLIST. From here the help and the job notes open, and the
// program ends.

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "platform/CommandButton.h"
#include "platform/JobFilePicker.h"
#include "platform/OptionButton.h"
#include "tallybook/kit/JobScreen.h"
#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

class TallybookApp;

class REPSELECT : public JobScreen {
    Q_OBJECT
public:
    // Made whole, or by the shell's start frame first (platform/FrameFirst.h).
    explicit REPSELECT(TallybookApp& app, Making making = Making::Whole);

    QWidget* Picture5 = nullptr;          // the title strip
    CommandButton* SSCommand3 = nullptr;  // EXIT
    CommandButton* SSCommand2 = nullptr;  // the second exit, under the strip
    JobFilePicker* picker = nullptr;      // Label1, File1, DIRPATH, Dir1, Drive1, the four buttons, Label5, TOPROCESS
    CommandButton* SSCommand1 = nullptr;  // &Help
    QWidget* Picture1 = nullptr;          // MASTER CUTLIST SELECTIONS
    QWidget* Picture3 = nullptr;          // the option group
    OptionButton* DOOROPT = nullptr;      // cabinet box parts
    CommandButton* DOORS = nullptr;
    OptionButton* AUTOOPT = nullptr;  // drawer boxes
    CommandButton* AUTOMATIC = nullptr;
    OptionButton* Option1 = nullptr;  // doors and drawer fronts
    CommandButton* Command2 = nullptr;
    QLabel* Label2 = nullptr;  // JOB NAME ---:
    QLineEdit* NEWJOBNAME = nullptr;
    CommandButton* PROCESS = nullptr;     // PRODUCE CUTLIST
    CommandButton* SSCommand5 = nullptr;  // Job Notes

    // The kind of list the options choose; none when all three are clear.
    std::optional<ListKind> listKind() const;

    // JobScreen
    QString jobName() const override;
    void focusJobName() override;

    void PROCESS_Click();

protected:
    QWidget* buildControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeOptions();

    TallybookApp& app_;
};

}  // namespace trevano::tallybook
