// The calculator's help window: the help text, editable for this window's
// life only, printed whole or as selected.
#pragma once

#include <QPlainTextEdit>
#include <functional>

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Services.h"

namespace reckonpad {

// Where the help text lives; it maps to RECKONPAD.TXT in the program folder.
inline constexpr const char* kHelpFilePath = "C:\\VELDORS\\QXWIN\\RECKONPAD.TXT";

class hlpfile : public trevano::Form {
    Q_OBJECT
public:
    // Runs the load steps: centred on the screen, the text read from the help
    // file. onUnload runs on every close.
    hlpfile(trevano::Services& services, std::function<void()> onUnload, QWidget* parent = nullptr);

    QPlainTextEdit* Text1;
    trevano::CommandButton* Command1;  // "PRINT CALCULATOR HELP"
    trevano::CommandButton* Command2;  // "PRINT SELECTED TEXT ONLY"
    trevano::CommandButton* OK;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadHelpText();
    void Command1_Click();
    void Command2_Click();
    void OK_Click();
    // One document of the text, line by line, in "COURIER NEW" 10.
    void printText(const QString& text);

    trevano::Services& services_;
    std::function<void()> onUnload_;
};

}  // namespace reckonpad
