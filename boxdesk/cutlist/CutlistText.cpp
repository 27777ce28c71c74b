/*
 * Builds the cut list's text export and prints its page. The export is a fixed layout: a centred
 * job name, the id and date line, a column heading and the list lines, each ended by a line feed.
 * The file form adds a CRLF after it. The printed page uses bold 12-point text, blank lines that
 * each check for a page break, underlined headings at tab columns 10, 36 and 65, and the list
 * lines at tab 6.
 */
#include "CutlistText.h"

#include "boxdesk/logic/PrintedHeading.h"
#include "platform/Printer.h"

#include <cmath>

namespace trevano {

namespace {

// A negative count gives no blanks rather than an error.
QString Blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), QLatin1Char(' ')); }

// Every blank line goes through BreakPageIfFull before the new line is started.
void EmptyLine(PrintJob& job) {
    BreakPageIfFull(job);
    job.newLine();
}

}  // namespace

QString CutlistExportText(const QString& jobCaption, const QString& cabinetIdField, const QString& date,
                          const QStringList& lines) {
    const QString job = jobCaption.trimmed();
    // n is floor((80 - length) / 2). For example, "KITCHEN" (7 characters) gives floor(36.5) = 36
    // blanks, and an 85-character name gives -3, which Blanks turns into none.
    const qsizetype n = static_cast<qsizetype>(std::floor((80.0 - double(job.size())) / 2.0));
    const QChar lf(10);
    QString text;
    text += Blanks(n) + job + lf;
    // The id is written untrimmed, so its padding sets where the 35 blanks and "DATE: " fall.
    text += Blanks(4) + QStringLiteral("CABID: ") + cabinetIdField + Blanks(35) + QStringLiteral("DATE: ") + date + lf;
    text += lf;
    text += lf;
    text += Blanks(6) + QStringLiteral("Quanity") + Blanks(7) + QStringLiteral("Dimension") + Blanks(19) +
            QStringLiteral("Item") + lf;
    text += lf;
    for (const QString& line : lines) text += line + lf;
    return text;
}

// The file ends with the export's final line feed followed by this CRLF.
QString CutlistExportFile(const QString& exportText) { return exportText + QStringLiteral("\r\n"); }


void PrintCutlistPage(PrintJob& job, const QString& fontName, const QString& jobName, const QString& cabinetIdField,
                      const QString& date, const QStringList& lines) {
    PrintFont font;
    font.name = fontName;
    font.bold = true;
    font.points = 12;
    job.setFont(font);
    // The column is worked out from the trimmed name's length, so surrounding blanks do not shift
    // the centring.
    const QString name = jobName.trimmed();
    EmptyLine(job);
    EmptyLine(job);
    EmptyLine(job);
    // The underline is switched by setting the whole font again, which keeps the name, bold and
    // size.
    font.underline = true;
    job.setFont(font);
    job.tab(CentredJobNameColumn(static_cast<int>(name.size())));
    job.print(name);
    font.underline = false;
    job.setFont(font);
    job.newLine();
    // The id starts at tab 10, in line with the "Quanity" heading below, and the date starts at
    // tab 61.
    job.tab(10);
    job.print(QStringLiteral("Cabinet: ") + cabinetIdField);
    job.tab(61);
    job.print(QStringLiteral("Date: ") + date);
    job.newLine();
    EmptyLine(job);
    EmptyLine(job);
    font.underline = true;
    job.setFont(font);
    job.tab(10);
    job.print(QStringLiteral("Quanity"));
    job.tab(36);
    job.print(QStringLiteral("Dimension"));
    job.tab(65);
    job.print(QStringLiteral("Item"));
    font.underline = false;
    job.setFont(font);
    job.newLine();
    EmptyLine(job);
    // Each list line is printed at tab 6 through PrintLineAtTab.
    for (const QString& line : lines) PrintLineAtTab(job, 6, line);
    EmptyLine(job);
    EmptyLine(job);
}

}  // namespace trevano
