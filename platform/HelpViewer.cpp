/*
 * A help window. The constructor builds a scrolling text box and three buttons from a design.
 * load() rescales, centres and puts the file's text over the design text. The buttons print the
 * whole text or the selection through PrintDocument, or hide the window.
 */
#include "HelpViewer.h"

#include <QRegularExpression>

#include "ClassicLook.h"
#include "Printer.h"
#include "TextFiles.h"

namespace trevano {

void PrintHelpText(PrintJob& job, const QString& text) {
    PrintFont font = job.font();
    font.name = QStringLiteral("COURIER NEW");
    font.points = 10;
    job.setFont(font);
    // \r\n comes first in the alternation, so "a\r\nb" splits into two lines, not three with an
    // empty one between.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) PrintLineAtTab(job, 1, line);
}

HelpViewer::HelpViewer(const Services& services, const HelpViewerDesign& d)
    : services_(services), fileName_(d.fileName) {
    applyDesign(d.window);

    Text1 = placeNamed(new QPlainTextEdit(this), "Text1", d.text.left, d.text.top, d.text.width, d.text.height,
                       ControlKind::TextBox);
    setControlFont(Text1, d.textFont);
    Text1->setReadOnly(!d.editable);
    // Read-only alone would leave keyboard selection off; these flags allow selecting by mouse and
    // keys.
    if (!d.editable) Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A vertical scroll bar only: long lines wrap at the box's width.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    // Tab moves on to the buttons rather than typing into the text.
    Text1->setTabChangesFocus(true);
    Text1->setPlainText(d.initialText);

    // The lambda captures d by reference and is only called during the constructor.
    const auto button = [this, &d](const char* name, const HelpButtonDesign& b) {
        auto* control = placeNamed(new CommandButton(b.caption, this), name, b.place.left, b.place.top, b.place.width,
                                   b.place.height);
        if (d.threeDButtons)
            Make3DButton(control, b.font);
        else
            control->setFont(b.font);
        return control;
    };
    Command1 = button("Command1", d.Command1);
    OK = button("OK", d.OK);
    Command2 = button("Command2", d.Command2);
    connect(Command1, &QPushButton::clicked, this, &HelpViewer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &HelpViewer::Command2_Click);
    connect(OK, &QPushButton::clicked, this, &HelpViewer::OK_Click);
}

void HelpViewer::load() {
    rescaleAndCentre();
    // Nothing read means the design's initialText stays.
    if (const auto text = ReadTextFile(services_.paths.existingFile(fileName_))) Text1->setPlainText(*text);
}

QString HelpViewer::selectedText() const {
    QString text = Text1->textCursor().selectedText();
    // Qt returns selected line breaks as U+2029 or U+2028. They become '\n' so PrintHelpText's
    // split sees them.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void HelpViewer::printText(const QString& text) {
    // The help file's name doubles as the printed document's name.
    PrintDocument(services_.printer, services_.messages, fileName_, [&](PrintJob& job) { PrintHelpText(job, text); });
}

void HelpViewer::Command1_Click() { printText(Text1->toPlainText()); }
void HelpViewer::Command2_Click() { printText(selectedText()); }
// Hidden, not closed: the window would be deleted on close, losing its text.
void HelpViewer::OK_Click() { hide(); }

}  // namespace trevano
