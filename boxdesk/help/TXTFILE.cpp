#include "TXTFILE.h"

#include "SampleCabs.h"
#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/TitleStrip.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"

#include <QRegularExpression>

namespace trevano {

void PrintHelpText(PrintJob& job, const QString& text) {
    PrintFont font = job.font();
    font.name = QStringLiteral("COURIER NEW");
    font.points = 10;
    job.setFont(font);
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& line : lines) PrintLineAtTab(job, 1, line);
}

TXTFILE::TXTFILE(BoxdeskApp& app, std::function<SampleCabs&()> pictures) : app_(app), pictures_(std::move(pictures)) {
    // The designed 9495 x 7185 leaves the lowest buttons and the scroll bar
    // under the frame; the window is made just large enough to hold them.
    applyDesign({"TXTFILE", QStringLiteral("KMANUAL.TXT"), kDarkTeal, CourierNewFont(9.75), 9615, 7620});

    Picture5 = MakeTitleStrip(*this, 9615, 750, "Label1", "Label2");

    Text1 = placeNamed(new QPlainTextEdit(this), "Text1", 75, 825, 9375, 5325, ControlKind::TextBox);
    setControlFont(Text1, CourierNewFont(9.75));
    Text1->setReadOnly(true);
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A vertical scroll bar only: long lines wrap at the box's width.
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; }"));
    Text1->setPlainText(QStringLiteral(" "));

    auto button = [this](const char* name, const QString& caption, double l, double t, double w, double h,
                         const QFont& font) {
        auto* b = placeNamed(new CommandButton(caption, this), name, l, t, w, h);
        Make3DButton(b, font);
        return b;
    };
    const QFont courier = CourierNewFont(9.75);
    Command3 = button("Command3", QStringLiteral("View Typical Base Box"), 198, 6225, 3405, 255, courier);
    Command4 = button("Command4", QStringLiteral("View Typical Sink Box"), 198, 6555, 3405, 255, courier);
    Command5 = button("Command5", QStringLiteral("View Typical Overhead Box"), 198, 6885, 3405, 255, courier);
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
    rescaleAndCentre();
    if (const auto text = ReadTextFile(app_.services.paths.existingFile(QStringLiteral("KMANUAL.TXT"))))
        Text1->setPlainText(*text);
}

QString TXTFILE::selectedText() const {
    QString text = Text1->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TXTFILE::printText(const QString& text) {
    std::unique_ptr<PrintJob> job = app_.services.printer.begin(QStringLiteral("KMANUAL.TXT"));
    if (!job) {
        ReportPrinterError(app_.services.messages);
        return;
    }
    PrintHelpText(*job, text);
    if (!job->end()) ReportPrinterError(app_.services.messages);
}

void TXTFILE::Command1_Click() { printText(Text1->toPlainText()); }
void TXTFILE::Command2_Click() { printText(selectedText()); }
void TXTFILE::Command3_Click() { pictures_().showPicture(TypicalBox::Base); }
void TXTFILE::Command4_Click() { pictures_().showPicture(TypicalBox::Sink); }
void TXTFILE::Command5_Click() { pictures_().showPicture(TypicalBox::Overhead); }
void TXTFILE::OK_Click() { hide(); }

}  // namespace trevano
