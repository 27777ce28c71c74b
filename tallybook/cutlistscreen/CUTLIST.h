#pragma once
// CUTLIST: Tallybook's master cut list screen. It shows the list a builder
// made, with the job name and date, prints it in pages with their own
// headings, saves it as text, and returns to the job screen, whose place it
// takes while it is shown.

#include <QLabel>
#include <QListWidget>

#include "platform/CommandButton.h"
#include "platform/Form.h"

namespace trevano::tallybook {

class TallybookApp;

class CUTLIST : public Form {
    Q_OBJECT
public:
    explicit CUTLIST(TallybookApp& app);

    QWidget* Picture5 = nullptr;  // the title strip
    QLabel* DATE = nullptr;
    QLabel* JOBNAME = nullptr;
    QLabel* DIMENSION = nullptr;
    QListWidget* MCUTLIST = nullptr;  // hidden until a builder shows it
    CommandButton* RETURN = nullptr;
    CommandButton* SAVETEXT = nullptr;  // SAVE AS TEXT
    CommandButton* PRINT = nullptr;     // PRINT CUTLIST

    // The captions of DATE and JOBNAME, set by PRODUCE CUTLIST.
    void stamp(const QString& date, const QString& jobName);
    // A builder's end: the list emptied and filled, shown, the screen in the
    // job screen's place (its position and window state, its own size),
    // the job screen hidden, the focus on RETURN.
    void showList(const QStringList& lines);
    // The lines of MCUTLIST, in order.
    QStringList lines() const;

    void PRINT_Click();
    void SAVETEXT_Click();
    void RETURN_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TallybookApp& app_;
};

}  // namespace trevano::tallybook
