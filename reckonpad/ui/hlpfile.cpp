#include "reckonpad/ui/hlpfile.h"

#include <QCloseEvent>
#include <QRegularExpression>

#include "platform/FormScaling.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "reckonpad/ui/Fonts.h"

namespace reckonpad {

namespace {

constexpr double kClientWidth = 7095;
constexpr double kClientHeight = 4935;

QString WithNewlines(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    text.replace(QChar::ParagraphSeparator, QChar('\n'));  // line ends of a selection
    return text;
}

}  // namespace

hlpfile::hlpfile(trevano::Services& services, std::function<void()> onUnload, QWidget* parent)
    : Form(parent), services_(services), onUnload_(std::move(onUnload)) {
    setObjectName(QStringLiteral("hlpfile"));
    setWindowTitle(QStringLiteral("Reckonpad Help"));
    // A fixed dialog border with a close box, kept out of the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(trevano::TwipsToPixels(kClientWidth), trevano::TwipsToPixels(kClientHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 64, 64));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(CourierNewFont(9.75, true));

    Text1 = place(new QPlainTextEdit(this), 60, 690, 6945, 3225, trevano::ControlKind::TextBox);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFont(CourierNewFont(9.75, false));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the next control, as in every box of the suite; the
    // text takes no tab characters from the keyboard.
    Text1->setTabChangesFocus(true);
    Text1->setPlainText(QStringLiteral(" \n"));

    Command1 = place(new trevano::CommandButton(QStringLiteral("PRINT CALCULATOR HELP"), this), 75, 4080, 3135, 255);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = place(new trevano::CommandButton(QStringLiteral("PRINT SELECTED TEXT ONLY"), this), 75, 4530, 3135, 255);
    Command2->setObjectName(QStringLiteral("Command2"));
    OK = place(new trevano::CommandButton(QStringLiteral("OK"), this), 4800, 4250, 855, 330);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setFont(MsSansSerifFont(8.25, true));

    QWidget::setTabOrder(OK, Command2);
    QWidget::setTabOrder(Command2, Command1);
    QWidget::setTabOrder(Command1, Text1);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });

    trevano::CentreOnScreen(*this);
    loadHelpText();
}

// A missing or unreadable help file leaves the text as it starts, without a
// message.
void hlpfile::loadHelpText() {
    const std::optional<QString> text = trevano::ReadTextFile(services_.paths.fixedPath(QString::fromLatin1(kHelpFilePath)));
    if (text) Text1->setPlainText(WithNewlines(*text));
}

void hlpfile::Command1_Click() { printText(Text1->toPlainText()); }

void hlpfile::Command2_Click() { printText(Text1->textCursor().selectedText()); }

void hlpfile::OK_Click() { close(); }

void hlpfile::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onUnload_) onUnload_();
}

namespace {

void PrintLines(trevano::PrintJob& job, const QString& text) {
    trevano::PrintFont font;
    font.name = QStringLiteral("COURIER NEW");
    font.points = 10;
    job.setFont(font);
    for (const QString& line : text.split(QChar('\n'))) {
        trevano::BreakPageIfFull(job);
        job.print(line);
        job.newLine();
    }
}

}  // namespace

// The text's own line ends start new lines, and a page that is full goes on
// on the next; lines are not wrapped. A print that cannot start or finish is
// abandoned with the suite's printer message; the window and its text stay
// as they were.
void hlpfile::printText(const QString& text) {
    trevano::PrintDocument(services_.printer, services_.messages, QStringLiteral("Reckonpad help"),
                           [&](trevano::PrintJob& job) { PrintLines(job, WithNewlines(text)); });
}

}  // namespace reckonpad
