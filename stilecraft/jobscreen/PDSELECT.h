#pragma once
// PDSELECT: Stilecraft's job screen, the window it starts with and keeps for
// the whole run. The user picks a job's saved cabinets (".CBE") and extra
// doors (".CDD") into TOPROCESS, names the job, chooses slab or panel doors
// and fronts and the automatic centre parts, and presses PROCESS. From here
// the standards, the extra doors and the help open, and the program ends.

#include <QLabel>
#include <QLineEdit>

#include "platform/CommandButton.h"
#include "platform/JobFilePicker.h"
#include "platform/OptionButton.h"
#include "stilecraft/kit/JobScreen.h"

namespace trevano {

class StilecraftApp;

class PDSELECT : public JobScreen {
    Q_OBJECT
public:
    // Made whole, or by the shell's start frame first (platform/FrameFirst.h).
    explicit PDSELECT(StilecraftApp& app, Making making = Making::Whole);

    QWidget* Picture5 = nullptr;          // the title strip
    CommandButton* SSCommand3 = nullptr;  // EXIT
    JobFilePicker* picker = nullptr;      // Label1, File1, DIRPATH, Dir1, Drive1, the four buttons, Label5, TOPROCESS
    CommandButton* SSCommand1 = nullptr;  // &Help
    CommandButton* INDDORDF = nullptr;    // Additional Doors and Drawer Fronts
    QWidget* Picture1 = nullptr;          // PROCESSING  OPTIONS
    OptionButton* DOOROPT = nullptr;      // Slab Doors
    CommandButton* DOORS = nullptr;
    OptionButton* DOOROPT2 = nullptr;  // Pannel Doors
    CommandButton* DOORS2 = nullptr;
    OptionButton* DRWFRNTOPT = nullptr;  // Slab  Fronts
    CommandButton* DRWFRNTS = nullptr;
    OptionButton* DRWFRNTOPT2 = nullptr;  // Pannel  Fronts
    CommandButton* DRWFRNTS2 = nullptr;
    OptionButton* AUTOOPT = nullptr;  // Automatic Center Stiles and Center Rails
    CommandButton* AUTOMATIC = nullptr;
    QLabel* Label2 = nullptr;  // JOB NAME ---:
    QLineEdit* NEWJOBNAME = nullptr;
    CommandButton* EDITSTNDS = nullptr;  // EDIT STANDARDS
    CommandButton* PROCESS = nullptr;

    // JobScreen
    QStringList jobEntries() const override;
    void addToJob(const QString& path) override;
    QString jobName() const override;
    void refreshFolderLists() override;
    void focusJobList() override;
    void focusJobName() override;

    void PROCESS_Click();
    void SSCommand3_Click();

protected:
    QWidget* buildControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void makeOptions();

    StilecraftApp& app_;
};

}  // namespace trevano
