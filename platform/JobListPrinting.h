#pragma once
// Printing a job list's pages (common/JobListOutput.h): the list's font at
// 12 points, bold; each item underlined as it says, at its tab column; a
// line end after each line, a new page between pages. The old printer
// broke a page that runs past the paper by itself; so does this. The
// caller ends the document.

#include <QString>
#include <vector>

#include "common/JobListOutput.h"

namespace trevano {

class MessageBox;
class PrintJob;
class Printer;

void PrintJobListPages(PrintJob& job, const QString& fontName, const std::vector<PrintPage>& pages);

// One document of a job list's pages on the printer, ended so that it
// prints. A printer that cannot start or a document that cannot be
// printed shows the printer error; the document is then abandoned.
void PrintJobListDocument(Printer& printer, MessageBox& messages, const QString& documentName,
                          const QString& fontName, const std::vector<PrintPage>& pages);

}  // namespace trevano
