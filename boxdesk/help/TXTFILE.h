#pragma once
// TXTFILE: the help viewer. It shows "KMANUAL.TXT" from the
// program folder, prints all of it or the selected part, and opens the
// typical-box pictures.

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QPlainTextEdit>
#include <functional>

namespace trevano {

class BoxdeskApp;
class SampleCabs;

class TXTFILE : public Form {
    Q_OBJECT
public:
    // The typical-box pictures open in the window the program keeps for them
    // (created again when needed).
    TXTFILE(BoxdeskApp& app, std::function<SampleCabs&()> pictures);

    QWidget* Picture5 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    CommandButton* Command3 = nullptr;  // View Typical Base Box
    CommandButton* Command4 = nullptr;  // View Typical Sink Box
    CommandButton* Command5 = nullptr;  // View Typical Overhead Box
    CommandButton* OK = nullptr;        // RETURN
    CommandButton* Command1 = nullptr;  // PRINT HELP FILE
    CommandButton* Command2 = nullptr;  // PRINT SELECTED TEXT ONLY

    // The text selected in Text1, its line breaks as line feeds.
    QString selectedText() const;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void OK_Click();

private:
    void printText(const QString& text);

    BoxdeskApp& app_;
    std::function<SampleCabs&()> pictures_;
};

// Prints a help text as one item followed by a line end: "COURIER NEW" 10,
// each of its own line breaks starting a new line at the left margin, a new
// page where the page is full. The caller ends the document.
void PrintHelpText(class PrintJob& job, const QString& text);

}  // namespace trevano
