/*
 * Draws a job list's pages onto a print job in a bold 12-point face of the given font, changing
 * the underline only when an item's flag differs from the one in use. PrintJobListDocument wraps
 * that drawing in PrintDocument, which ends the document or reports its failure.
 */
#include "JobListPrinting.h"

#include "Printer.h"

namespace trevano {

void PrintJobListPages(PrintJob& job, const QString& fontName, const std::vector<PrintPage>& pages) {
    PrintFont font = job.font();
    font.name = fontName;
    font.points = 12;
    font.bold = true;
    font.underline = false;
    // The font is set before the first page, so items that are not underlined need no font change.
    job.setFont(font);
    bool firstPage = true;
    for (const PrintPage& page : pages) {
        // A new page only between pages: the job already starts on a page, so there is no blank
        // first sheet.
        if (!firstPage) job.newPage();
        firstPage = false;
        for (const PrintLine& line : page) {
            // Checked before every line, so a page longer than the paper breaks partway through.
            BreakPageIfFull(job);
            for (const PrintItem& item : line) {
                if (item.underline != font.underline) {
                    font.underline = item.underline;
                    job.setFont(font);
                }
                job.tab(item.column);
                job.print(QString::fromStdString(item.text));
            }
            job.newLine();
        }
    }
    // Leaves the job's font without underline when the last item printed was underlined.
    if (font.underline) {
        font.underline = false;
        job.setFont(font);
    }
}

void PrintJobListDocument(Printer& printer, MessageBox& messages, const QString& documentName,
                          const QString& fontName, const std::vector<PrintPage>& pages) {
    PrintDocument(printer, messages, documentName, [&](PrintJob& job) { PrintJobListPages(job, fontName, pages); });
}

}  // namespace trevano
