#pragma once
// The default printer, as the programs print: a current position in twips,
// text at that position or at a tab column counted in characters, lines,
// circles, new pages and the end of the document.

#include <QString>
#include <functional>
#include <memory>

namespace trevano {

struct PrintFont {
    QString name = QStringLiteral("Courier New");
    double points = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class PrintJob {
public:
    virtual ~PrintJob() = default;
    virtual void setFont(const PrintFont& font) = 0;
    virtual PrintFont font() const = 0;
    // Current position in twips from the top-left of the printable area.
    virtual void setPosition(double xTwips, double yTwips) = 0;
    virtual double currentX() const = 0;
    virtual double currentY() const = 0;
    // Moves to a column counted in characters of the current font, 1 the
    // leftmost; a column left of the current position starts a new line.
    virtual void tab(int column) = 0;
    // Writes the text at the current position and moves past it.
    virtual void print(const QString& text) = 0;
    // Ends the line: back to the left edge, one line of the current font down.
    virtual void newLine() = 0;
    // The width of the lines drawn from now on, in twips; 0 is the thinnest
    // line the printer draws (the width a document starts with).
    virtual void setLineWidth(double twips) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void circle(double cx, double cy, double radius) = 0;
    virtual void newPage() = 0;
    virtual double pageWidth() const = 0;   // printable area, twips
    virtual double pageHeight() const = 0;
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight() const = 0;
    // Finishes the document; false when it could not be printed. A job
    // dropped without end() is abandoned: nothing of it is printed.
    virtual bool end() = 0;
};

class Printer {
public:
    virtual ~Printer() = default;
    // A new document; nothing when no document can be started.
    virtual std::unique_ptr<PrintJob> begin(const QString& documentName) = 0;
};

// The name of a printed document: its kind and what it is of, the cabinet
// id or the job name, trimmed ("Cabinet Cutlist K-12"); the kind alone when
// that is empty. A PDF stand-in takes it into its file name.
QString PrintedDocumentName(const QString& kind, const QString& of);

// Starts a new page when one more line would run past the bottom of the
// page (the old printer broke pages itself; Qt does not).
void BreakPageIfFull(PrintJob& job);
// Prints one line at a tab column, on a new page when the page is full.
void PrintLineAtTab(PrintJob& job, int column, const QString& text);

class MessageBox;
// What every print failure shows: "A PRINTER ERROR HAS OCCURED!" titled
// "PRINTER ERROR"; the program goes on.
void ReportPrinterError(MessageBox& messages);

// One document on the printer: drawn by `draw`, then ended so that it
// prints. A printer that cannot start, a drawing that throws or a document
// that cannot be printed shows the printer error and the document is
// abandoned. True when it printed.
bool PrintDocument(Printer& printer, MessageBox& messages, const QString& documentName,
                   const std::function<void(PrintJob&)>& draw);

// QPrinter on the system's default printer; PDF files in TREVANO_PRINT_DIR,
// or in the user's Documents folder when the system has no printer.
//
// How a PDF is named: the document's name
// (PdfFileBaseName) and the time the print began ("Cabinet Cutlist K-12
// 2026-12-12 22.58.43.pdf"); when the file is written at the end of the
// print and that name is taken, the first of " (2)", " (3)" ... added to it
// that is free. A print never replaces a file and never follows a link at
// its name (common/SafeWrite.h, WriteNewFileAtomically), so two prints
// begun in the same second keep two PDFs. Nothing else of the folder is
// touched but this: each PDF print first removes the temporaries of PDFs
// that prints killed while writing left there.
class QtPrinter final : public Printer {
public:
    std::unique_ptr<PrintJob> begin(const QString& documentName) override;
};

// A document's name made safe for a file name: "/" made "-" as the file
// dialogs propose names, every other character but letters, digits, blanks,
// "_", "." and "-" made "_", trimmed, cut to 120 bytes of UTF-8 (a whole
// character kept or dropped) so that the time, a " (2)" and ".pdf" still
// fit in one name; "document" when nothing is left.
QString PdfFileBaseName(const QString& documentName);

// The folder PDF documents go to, and whether printing goes there at all.
QString PdfPrintFolder();
bool PrintsToPdf();

}  // namespace trevano
