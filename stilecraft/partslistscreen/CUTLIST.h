#pragma once
// CUTLIST: the parts list screen, "CABINET PARTS LIST". It shows the
// per-cabinet list (ICUTLIST) or the master list (MCUTLIST) of the last
// PROCESS, one at a time, switches between them, saves the visible one as
// text and prints it, and returns to the job screen.

#include <QLabel>
#include <QListWidget>

#include "platform/CommandButton.h"
#include "platform/Form.h"

namespace trevano {

class StilecraftApp;

class CUTLIST : public Form {
    Q_OBJECT
public:
    explicit CUTLIST(StilecraftApp& app);

    QWidget* Picture6 = nullptr;  // the title strip
    CommandButton* RETURN = nullptr;
    QLabel* DATE = nullptr;
    QLabel* JOBNAME = nullptr;
    QLabel* DIMENSION = nullptr;
    QListWidget* ICUTLIST = nullptr;    // the per-cabinet list
    QListWidget* MCUTLIST = nullptr;    // the master list
    CommandButton* Command1 = nullptr;  // MASTER CUTLIST / DOOR CUTLIST
    CommandButton* Command2 = nullptr;  // SAVE AS TEXT
    CommandButton* PRINT = nullptr;     // PRINT CUTLIST

    // After PROCESS: both lists emptied and the toggle reset (so a new job
    // never mixes with the lines of the last), then the per-cabinet list.
    void showNewJob();
    // IPARTSLIST and MPARTSLIST onto this screen: each fills its list from
    // the job of the last PROCESS, shows it, hides and empties the other one
    // and puts the focus on RETURN.
    void showCabinetList();
    void showMasterList();

    void Command1_Click();
    void Command2_Click();
    void PRINT_Click();
    void RETURN_Click();

    // The lines of the visible list.
    QStringList visibleLines() const;

private:
    StilecraftApp& app_;
};

}  // namespace trevano
