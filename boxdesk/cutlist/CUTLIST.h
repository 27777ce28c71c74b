#pragma once
// CUTLIST: the cut list screen. A cut list builder fills it
// through build(); the user prints the list, saves it as text, or returns to
// the input screen it came from.

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <string>
#include <vector>

namespace trevano {

class BoxdeskApp;

class CUTLIST : public Form {
    Q_OBJECT
public:
    explicit CUTLIST(BoxdeskApp& app);

    // What every cut list builder does with the screen: clear the list, set
    // JOBNAME from CurrentCabinet, add the lines in order, set CABINETID and
    // DATE, then take the input screen's place (CopyFormGeometry), hide the
    // input screen and take the focus. The lines are UTF-8 text (the
    // builders write ASCII), shown, printed and saved unchanged.
    void build(Form& inputScreen, const std::vector<std::string>& lines);

    // The list's lines, first to last.
    QStringList listLines() const;

    QWidget* Picture5 = nullptr;
    QLabel* CABINETID = nullptr;
    QLabel* JOBNAME = nullptr;
    QLabel* DATE = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* CUTLIST2 = nullptr;
    CommandButton* RETURN = nullptr;
    CommandButton* Command2 = nullptr;  // SAVE AS TEXT
    CommandButton* PRINT = nullptr;     // PRINT CUTLIST
    QPlainTextEdit* TEMPTEXT = nullptr;

    void RETURN_Click();
    void Command2_Click();
    void PRINT_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    BoxdeskApp& app_;
};

}  // namespace trevano
