#pragma once
// The help viewer of the suite's programs: a help text read from a file
// into a scrolling text box, a button that prints all of it, one that
// prints only the selected part, and one that hides the window (it keeps
// its text, and the next showing reads nothing again). Each program gives
// its window's design and adds its own strip and buttons.

#include <QFont>
#include <QPlainTextEdit>

#include "CommandButton.h"
#include "Form.h"
#include "JobFilePicker.h"  // TwipsPlace
#include "Services.h"

namespace trevano {

class PrintJob;

struct HelpButtonDesign {
    QString caption;
    TwipsPlace place;
    QFont font;
};

struct HelpViewerDesign {
    FormDesign window;
    QString fileName;  // read from the program folder; also the printed document's name
    TwipsPlace text;
    QFont textFont;
    bool editable;              // typing shows and prints, never saves
    QString initialText;        // what the box holds when the file cannot be read
    HelpButtonDesign Command1;  // prints the whole text
    HelpButtonDesign OK;        // hides the window
    HelpButtonDesign Command2;  // prints the selected text
    bool threeDButtons;         // the old 3-D button face
};

class HelpViewer : public Form {
    Q_OBJECT
public:
    HelpViewer(const Services& services, const HelpViewerDesign& design);

    QPlainTextEdit* Text1 = nullptr;
    CommandButton* Command1 = nullptr;
    CommandButton* OK = nullptr;
    CommandButton* Command2 = nullptr;

    // The text selected in Text1, its line breaks as line feeds.
    QString selectedText() const;

    void Command1_Click();
    void Command2_Click();
    void OK_Click();

protected:
    // The load, run by the program's window once its controls are all
    // placed: rescaled, centred, then the help file read (a missing or
    // unreadable file leaves the design text, with no message).
    void load();

private:
    void printText(const QString& text);

    Services services_;
    QString fileName_;
};

// Prints a help text as one item followed by a line end: "COURIER NEW" 10,
// each of its own line breaks starting a new line at the left margin, a new
// page where the page is full. The caller ends the document.
void PrintHelpText(PrintJob& job, const QString& text);

}  // namespace trevano
