/*
 * Printing over Qt. Each job drives a QPainter on either the default QPrinter or a QPdfWriter that
 * writes into an in-memory buffer. The job keeps its own current position in twips and multiplies
 * by scale_ (device dots per twip) only when it draws. QtPrinter::begin chooses PDF or printer,
 * then creates and starts the job. PrintDocument runs a drawing function on the job, ends it, and
 * reports any failure. A PDF reaches the disk only at end(), under a name chosen at that moment.
 */
#include "Printer.h"

#include "Fonts.h"
#include "MessageBox.h"
#include "TypedText.h"
#include "common/SafeWrite.h"

#include <exception>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace trevano {

void BreakPageIfFull(PrintJob& job) {
    if (job.currentY() > 0 && job.currentY() + job.textHeight() > job.pageHeight()) job.newPage();
}

void PrintLineAtTab(PrintJob& job, int column, const QString& text) {
    BreakPageIfFull(job);
    job.tab(column);
    job.print(text);
    job.newLine();
}

void ReportPrinterError(MessageBox& messages) {
    messages.exclamation(QStringLiteral("A PRINTER ERROR HAS OCCURED!"), QStringLiteral("PRINTER ERROR"));
}

bool PrintDocument(Printer& printer, MessageBox& messages, const QString& documentName,
                   const std::function<void(PrintJob&)>& draw) {
    bool printed = false;
    // begin returns null when no job can start, and that also falls through to the error report.
    if (std::unique_ptr<PrintJob> job = printer.begin(documentName)) {
        try {
            draw(*job);
            printed = job->end();
        } catch (const std::exception&) {
            // Leaving the if block destroys the unended job; its destructor aborts a printer job.
            printed = false;  // never ended: the job is abandoned as it goes
        }
    }
    if (!printed) ReportPrinterError(messages);
    return printed;
}

QString PdfPrintFolder() {
    const QString chosen = qEnvironmentVariable("TREVANO_PRINT_DIR");
    // Because PrintsToPdf checks the same variable, setting it sends every print to PDF even when
    // a printer exists.
    if (!chosen.isEmpty()) return chosen;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when the platform reports no Documents folder.
    return documents.isEmpty() ? QDir::homePath() : documents;
}

bool PrintsToPdf() {
    return !qEnvironmentVariable("TREVANO_PRINT_DIR").isEmpty() || QPrinterInfo::defaultPrinter().isNull();
}

QString PrintedDocumentName(const QString& kind, const QString& of) {
    const QString name = TrimBlanks(of);
    return name.isEmpty() ? kind : kind + u' ' + name;
}

QString PdfFileBaseName(const QString& documentName) {
    constexpr qsizetype kMaxBytes = 120;
    // After ProposedFileName, any character other than a letter, digit, blank, "_", "." or "-"
    // becomes "_".
    QString safe = ProposedFileName(documentName);
    safe.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N} _.-]")), QStringLiteral("_"));
    safe = safe.trimmed();
    QString base;
    qsizetype bytes = 0;
    // Walks by code point so a surrogate pair is never split. Each code point adds its UTF-8
    // length, and the loop stops before the first one that would pass 120 bytes. Example: at 119
    // bytes, a 2-byte letter makes 121, so it is dropped.
    for (const char32_t c : safe.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        bytes += one.toUtf8().size();
        if (bytes > kMaxBytes) break;
        base += one;
    }
    // Trimmed again because the cut can leave a trailing blank.
    base = base.trimmed();
    return base.isEmpty() ? QStringLiteral("document") : base;
}

namespace {

// The name of a PDF without its ending: the document's and the time the
// print began.
QString PdfFileStem(const QString& documentName) {
    // The stem is built when the job begins, so the time is the print's start, not when the file
    // is written.
    return PdfFileBaseName(documentName) + QDateTime::currentDateTime().toString(QStringLiteral(" yyyy-MM-dd hh.mm.ss"));
}

// A document on the default printer, or a PDF document kept in memory and
// written, when it ends, by the suite's safe writer as a new file.
class QtPrintJob final : public PrintJob {
public:
    explicit QtPrintJob(std::unique_ptr<QPrinter> printer)
        : printer_(std::move(printer)), device_(printer_.get()), resolution_(printer_->resolution()) {}

    QtPrintJob(const QString& pdfFolder, const QString& pdfStem, const QString& documentName)
        : pdfFolder_(pdfFolder), pdfStem_(pdfStem) {
        // The page and resolution the printer would give a PDF document.
        QPrinter defaults(QPrinter::HighResolution);
        defaults.setOutputFormat(QPrinter::PdfFormat);
        // The buffer is opened before the writer takes it as its device.
        pdfBytes_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
        pdf_->setTitle(documentName);
        pdf_->setResolution(defaults.resolution());
        pdf_->setPageLayout(defaults.pageLayout());
        device_ = pdf_.get();
        resolution_ = pdf_->resolution();
    }

    // A painter that is still active means end() never ran. Aborting tells the printer to drop the
    // pages already sent.
    ~QtPrintJob() override {
        // Never ended: the document is abandoned, never sent with a later
        // one (a PDF document kept in memory is simply never written).
        if (painter_.isActive() && printer_) printer_->abort();
    }

    bool start() {
        if (!painter_.begin(device_)) return false;
        // Dots per twip. At 1200 dpi, 1200 / 1440 = 0.833, so 1440 twips (one inch) become 1200
        // dots.
        scale_ = resolution_ / 1440.0;
        applyFont();
        return true;
    }

    void setFont(const PrintFont& font) override {
        font_ = font;
        applyFont();
    }
    PrintFont font() const override { return font_; }
    void setPosition(double x, double y) override { x_ = x, y_ = y; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }

    void tab(int column) override {
        // Column 1 is x 0, and each column is the width of "0" in the current font. Example:
        // column 5 with a 120-twip "0" gives x 480. Columns below 1 clamp to 0. A column left of
        // the position starts a new line first, so the text never overlaps.
        const double x = std::max(0, column - 1) * columnWidth();
        if (x < x_) newLine();
        x_ = x;
    }
    void print(const QString& text) override {
        QFontMetricsF metrics(painter_.font(), device_);
        // The position is the top of the line; adding the ascent puts the baseline below it.
        painter_.drawText(QPointF(x_ * scale_, y_ * scale_ + metrics.ascent()), text);
        x_ += textWidth(text);
    }
    void newLine() override {
        x_ = 0;
        y_ += textHeight();
    }
    void setLineWidth(double twips) override {
        QPen pen = painter_.pen();
        pen.setWidthF(std::max(0.0, twips) * scale_);
        painter_.setPen(pen);
    }
    void line(double x1, double y1, double x2, double y2) override {
        painter_.drawLine(QPointF(x1 * scale_, y1 * scale_), QPointF(x2 * scale_, y2 * scale_));
        // The current position moves to the end of the line drawn.
        x_ = x2, y_ = y2;
    }
    void circle(double cx, double cy, double r) override {
        painter_.drawEllipse(QPointF(cx * scale_, cy * scale_), r * scale_, r * scale_);
    }
    void newPage() override {
        device_->newPage();
        x_ = y_ = 0;
    }
    // The printable area in dots, divided by scale_ to give twips.
    double pageWidth() const override { return device_->pageLayout().paintRectPixels(resolution_).width() / scale_; }
    double pageHeight() const override { return device_->pageLayout().paintRectPixels(resolution_).height() / scale_; }
    double textWidth(const QString& text) const override {
        return QFontMetricsF(painter_.font(), device_).horizontalAdvance(text) / scale_;
    }
    double textHeight() const override { return QFontMetricsF(painter_.font(), device_).height() / scale_; }
    bool end() override {
        // A job that was already ended, or never started, reports failure instead of ending twice.
        if (!painter_.isActive()) return false;
        if (!painter_.end()) return false;
        // For a PDF, ending the painter only fills the buffer; success depends on writing the
        // file.
        if (pdf_) return writePdf();
        return printer_->printerState() != QPrinter::Error;
    }

private:
    // The first name still free when the file is written: the stem, then
    // the stem with " (2)", " (3)" ...
    bool writePdf() {
        const QByteArray& bytes = pdfBytes_.data();
        const auto nameFor = [this](int n) {
            // n 1 gives "stem.pdf"; n 2 gives "stem (2).pdf".
            const QString name = n == 1 ? pdfStem_ + QStringLiteral(".pdf") : pdfStem_ + QStringLiteral(" (%1).pdf").arg(n);
            return QFile::encodeName(name).toStdString();
        };
        // An empty result means no file was written, and end() reports failure.
        return WriteNewFileAtomically(QFile::encodeName(pdfFolder_).toStdString(),
                                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                                      nameFor)
            .has_value();
    }
    double columnWidth() const { return textWidth(QStringLiteral("0")); }
    void applyFont() {
        QFont f = WindowsFont(font_.name, font_.points, font_.bold, font_.italic);
        f.setUnderline(font_.underline);
        painter_.setFont(f);
    }

    std::unique_ptr<QPrinter> printer_;
    QString pdfFolder_;
    QString pdfStem_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPagedPaintDevice* device_ = nullptr;
    // Both constructors overwrite this value before start() uses it.
    int resolution_ = 1200;
    QPainter painter_;
    PrintFont font_;
    double scale_ = 1;
    double x_ = 0, y_ = 0;
};

}  // namespace

std::unique_ptr<PrintJob> QtPrinter::begin(const QString& documentName) {
    std::unique_ptr<QtPrintJob> job;
    if (PrintsToPdf()) {
        const QString folder = PdfPrintFolder();
        // mkpath also returns true when the folder already exists.
        if (!QDir().mkpath(folder)) return nullptr;
        // A print killed while writing left its hidden temporary; each print
        // takes away those nobody holds, and nothing else of the folder
        // (the user's Documents by default).
        RemoveAbandonedTemporariesOf(QFile::encodeName(folder).toStdString(), ".pdf");
        job = std::make_unique<QtPrintJob>(folder, PdfFileStem(documentName), documentName);
    } else {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(documentName);
        printer->setPrinterName(QPrinterInfo::defaultPrinter().printerName());
        job = std::make_unique<QtPrintJob>(std::move(printer));
    }
    // start fails when the painter cannot begin on the device. The job is then destroyed before
    // anything is drawn, and the caller gets nothing.
    if (!job->start()) return nullptr;
    return job;
}

}  // namespace trevano
