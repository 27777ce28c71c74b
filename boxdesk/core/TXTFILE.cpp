/*
 * Shows the manual text in a read-only window, where it can be printed whole or by the selection,
 * and opens the typical-box pictures. The constructor lays out the title strip, the text box and
 * six buttons in twips, connects the buttons, scales and centres the form, and then loads
 * KMANUAL.TXT. Both print buttons go through printText, which opens a print job, writes the text
 * with PrintHelpText and reports a printer error if the job cannot start or cannot end. RETURN
 * only hides the window.
 */
#include "TXTFILE.h"

#include "Boxdesk.h"
#include "BoxdeskLook.h"
#include "CutlistText.h"
#include "SampleCabs.h"
#include "TitleStrip.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"

#include <QRegularExpression>

namespace trevano {

// The font is taken from the job and then changed, so any other font settings stay as they were
// and only the name and size are replaced.
void PrintHelpText(PrintJob& job, const QString& text) {
    PrintFont font = job.font();
    font.name = QStringLiteral("COURIER NEW");
    font.points = 10;
    job.setFont(font);
    // "\r\n" is tried first, so a CRLF ends one line instead of two. For example, "a\r\nb\rc"
    // prints three lines, "a", "b" and "c", each at tab 1. An empty text splits into one empty
    // string and prints one empty line.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) PrintLineAtTab(job, 1, line);
}

TXTFILE::TXTFILE(Boxdesk& app) : app_(app) {
    setObjectName(QStringLiteral("TXTFILE"));
    setWindowTitle(QStringLiteral("KMANUAL.TXT"));
    SetBackColor(this, kDarkTeal);
    setFont(CourierNewFont(9.75));
    // The designed 9495 x 7185 leaves the lowest buttons and the scroll bar
    // under the frame; the window is made just large enough to hold them.
    setFormSizeTwips(9615, 7620);

    // The title strip spans the full width given to setFormSizeTwips, 9615 twips.
    Picture5 = MakeTitleStrip(*this, 9615, 750, "Label1", "Label2");

    Text1 = place(new QPlainTextEdit(this), 75, 825, 9375, 5325, ControlKind::TextBox);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(CourierNewFont(9.75));
    setDesignFont(Text1, 9.75);
    Text1->setReadOnly(true);
    // The box is read-only but can still be selected by mouse and keyboard, which PRINT SELECTED
    // TEXT ONLY depends on.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A vertical scroll bar only: long lines wrap at the box's width.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    // The single blank stays in the box when the manual cannot be loaded.
    Text1->setPlainText(QStringLiteral(" "));

    // Each button is placed in twips, named so it can be found by object name, and given the 3D
    // look in the font it is passed.
    auto button = [this](const char* name, const QString& caption, double l, double t, double w, double h,
                         const QFont& font) {
        auto* b = place(new CommandButton(caption, this), l, t, w, h);
        b->setObjectName(QString::fromLatin1(name));
        Make3DButton(b, font);
        return b;
    };
    const QFont courier = CourierNewFont(9.75);
    Command3 = button("Command3", QStringLiteral("View Typical Base Box"), 198, 6225, 3405, 255, courier);
    Command4 = button("Command4", QStringLiteral("View Typical Sink Box"), 198, 6555, 3405, 255, courier);
    Command5 = button("Command5", QStringLiteral("View Typical Overhead Box"), 198, 6885, 3405, 255, courier);
    // RETURN is taller than the others and uses MS Sans Serif instead of Courier New.
    OK = button("OK", QStringLiteral("RETURN"), 4147, 6517, 1200, 330, MsSansSerifFont(8.25));
    Command1 = button("Command1", QStringLiteral("PRINT HELP FILE"), 5898, 6360, 3405, 255, courier);
    Command2 = button("Command2", QStringLiteral("PRINT SELECTED TEXT ONLY"), 5898, 6735, 3405, 255, courier);

    connect(Command1, &QPushButton::clicked, this, &TXTFILE::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &TXTFILE::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &TXTFILE::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TXTFILE::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &TXTFILE::Command5_Click);
    connect(OK, &QPushButton::clicked, this, &TXTFILE::OK_Click);

    // Load: rescale, centre, then read the manual (a missing or unreadable
    // file leaves the single blank).
    ScaleFormToScreen(*this);
    CentreOnScreen(*this);
    // The text is replaced only when the file is found and read; an empty optional keeps the
    // blank.
    if (const auto text = ReadTextFile(app_.services.paths.existingFile(QStringLiteral("KMANUAL.TXT"))))
        Text1->setPlainText(*text);
}

// QTextCursor::selectedText marks line breaks with Unicode paragraph and line separators. They are
// turned into '\n' here so that PrintHelpText's split breaks the lines where the box shows them.
QString TXTFILE::selectedText() const {
    QString text = Text1->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TXTFILE::printText(const QString& text) {
    // When no job can be started, an error is reported and nothing is printed. A job that starts
    // but fails to end is reported the same way.
    std::unique_ptr<PrintJob> job = app_.services.printer.begin(QStringLiteral("KMANUAL.TXT"));
    if (!job) {
        ReportPrinterError(app_.services.messages);
        return;
    }
    PrintHelpText(*job, text);
    if (!job->end()) ReportPrinterError(app_.services.messages);
}

void TXTFILE::Command1_Click() { printText(Text1->toPlainText()); }
// When nothing is selected the text is empty, and the job still runs, printing one empty line.
void TXTFILE::Command2_Click() { printText(selectedText()); }
void TXTFILE::Command3_Click() { app_.sampleCabs().showPicture(TypicalBox::Base); }
void TXTFILE::Command4_Click() { app_.sampleCabs().showPicture(TypicalBox::Sink); }
void TXTFILE::Command5_Click() { app_.sampleCabs().showPicture(TypicalBox::Overhead); }
// The form is hidden rather than closed, so it and its loaded text remain for the next time it is
// shown.
void TXTFILE::OK_Click() { hide(); }

}  // namespace trevano
