/*
 * Prints the cabinet's elevation. PrintElevation names the document after the cabinet id and opens
 * it through PrintDocument. Inside that job it sets a bold 12-point list font and asks
 * ElevationPage for the page's operations, sized to the printer's page and text height.
 * PlayElevationPage then hands each operation to PageOpPlayer, which turns it into PrintJob calls
 * in the order the page gives them.
 */
#include "PrintElevation.h"

#include "boxdesk/logic/PrintedHeading.h"
#include "platform/Printer.h"

#include <variant>

namespace trevano {

namespace {

// The page takes the font name of the cut list's list.
const char* const kListFontName = "Courier New";

// There is one overload for each kind of PageOp, and std::visit picks the one that matches the
// type the variant holds. A new kind of operation therefore needs an overload here, or the visit
// does not compile.
struct PageOpPlayer {
    PrintJob& job;
    void operator()(const PageFont& f) const {
        PrintFont font;
        font.name = QString::fromStdString(f.name);
        font.points = f.points;
        font.bold = f.bold;
        font.underline = f.underline;
        job.setFont(font);
    }
    void operator()(const PageTextLine& line) const {
        for (const TabText& item : line.items) {
            job.tab(item.column);
            job.print(QString::fromStdString(item.text));
        }
        job.newLine();
    }
    void operator()(const PageMove& move) const { job.setPosition(move.x, move.y); }
    void operator()(const PageStrokeWidth& width) const { job.setLineWidth(width.width); }
    void operator()(const Stroke& s) const { job.line(s.x1, s.y1, s.x2, s.y2); }
};

}  // namespace

void PlayElevationPage(PrintJob& job, const std::vector<PageOp>& page) {
    for (const PageOp& op : page) std::visit(PageOpPlayer{job}, op);
}

void PrintElevation(Printer& printer, MessageBox& messages, const CabinetRecord& cabinet, const QString& date) {
    const QString name =
        PrintedDocumentName(QStringLiteral("Cabinet Elevation"), QString::fromStdString(PrintedField(cabinet.CabinetID)));
    PrintDocument(printer, messages, name, [&](PrintJob& job) {
        // The page is laid out for the printer's own page and line height.
        PrintFont font;
        font.name = QString::fromLatin1(kListFontName);
        font.points = 12;
        font.bold = true;
        job.setFont(font);
        // The area is read only after the font is set, so textHeight is taken with the bold
        // 12-point font in place.
        const PrintArea area{job.pageWidth(), job.pageHeight(), job.textHeight()};
        PlayElevationPage(job, ElevationPage(cabinet, date.toStdString(), kListFontName, area));
    });
}

}  // namespace trevano
