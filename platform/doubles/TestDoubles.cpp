/*
 * Implements the scripted file dialog and the recording printer. The dialog records each call,
 * then uses up one scripted answer. Each begin on the printer adds a PrintedDocument and hands
 * back a RecordingJob, which appends every font, text, line and circle operation to the document's
 * last page and tracks a current position with fixed-pitch metrics. pageLines later rebuilds a
 * page's text from its text operations.
 */
#include "TestDoubles.h"

#include <map>

namespace trevano {

std::optional<QString> ScriptedFileDialog::answer(bool save, const FileDialogSettings& s) {
    // The use is recorded before the script is checked, so a cancel also shows up in uses.
    uses.push_back({save, s});
    if (answers.empty()) return std::nullopt;
    const QString a = answers.front();
    answers.pop_front();
    if (a.isEmpty()) return std::nullopt;
    return a;
}

namespace {

// Fixed-pitch metrics for the recorded pages: a character of a 10-point
// font is 120 twips wide, a line 240 twips high (scaled by the font size).
double CharWidth(const PrintFont& f) { return f.points * 12.0; }
double LineHeight(const PrintFont& f) { return f.points * 24.0; }

class RecordingJob final : public PrintJob {
public:
    RecordingJob(PrintedDocument& doc, bool failToEnd, double pageHeight)
        : doc_(doc), failToEnd_(failToEnd), pageHeight_(pageHeight) {
        // A job opens with one empty page, so pages.back() is valid for the first operation.
        doc_.pages.emplace_back();
    }
    void setFont(const PrintFont& f) override {
        font_ = f;
        doc_.pages.back().push_back({PrintOp::Font, x_, y_, 0, 0, {}, f});
    }
    PrintFont font() const override { return font_; }
    void setPosition(double x, double y) override { x_ = x, y_ = y; }
    double currentX() const override { return x_; }
    double currentY() const override { return y_; }
    void tab(int column) override {
        // Column 1 is x 0; at 10 points, column 11 is 1200 twips. A column left of the current x
        // first starts a new line, so a tab backwards never overprints.
        const double x = std::max(0, column - 1) * CharWidth(font_);
        if (x < x_) newLine();
        x_ = x;
    }
    void print(const QString& text) override {
        doc_.pages.back().push_back({PrintOp::Text, x_, y_, 0, 0, text, font_});
        // Fixed pitch: five characters at 10 points move x by 600 twips.
        x_ += textWidth(text);
    }
    void newLine() override { x_ = 0, y_ += LineHeight(font_); }
    void setLineWidth(double twips) override { lineWidth_ = twips; }
    void line(double x1, double y1, double x2, double y2) override {
        doc_.pages.back().push_back({PrintOp::Line, x1, y1, x2, y2, {}, font_, lineWidth_});
        // A line leaves the current position at its end point, while a circle leaves it unchanged.
        x_ = x2, y_ = y2;
    }
    void circle(double cx, double cy, double r) override {
        doc_.pages.back().push_back({PrintOp::Circle, cx, cy, r, 0, {}, font_});
    }
    void newPage() override {
        doc_.pages.emplace_back();
        x_ = y_ = 0;
    }
    // Letter width less two quarter-inch margins: 12240 - 720 = 11520 twips.
    double pageWidth() const override { return 8.5 * 1440 - 2 * 360; }
    double pageHeight() const override { return pageHeight_; }
    double textWidth(const QString& text) const override { return text.size() * CharWidth(font_); }
    double textHeight() const override { return LineHeight(font_); }
    bool end() override {
        // ended turns true only when the script lets the end succeed.
        doc_.ended = !failToEnd_;
        return !failToEnd_;
    }

private:
    PrintedDocument& doc_;
    bool failToEnd_;
    double pageHeight_;
    PrintFont font_;
    double lineWidth_ = 0;
    double x_ = 0, y_ = 0;
};

}  // namespace

std::unique_ptr<PrintJob> RecordingPrinter::begin(const QString& documentName) {
    // A failed start records no document.
    if (failToStart) return nullptr;
    documents.push_back({documentName, {}, false});
    // The job keeps a reference to documents.back(); the deque keeps that reference valid when
    // later documents are added.
    return std::make_unique<RecordingJob>(documents.back(), failToEnd, pageHeight);
}

QStringList PrintedDocument::pageLines(std::size_t page) const {
    // The map keeps lines in top-to-bottom order of y, and texts at the same y join into one line.
    std::map<double, QString> lines;
    if (page >= pages.size()) return {};
    for (const PrintOp& op : pages[page]) {
        if (op.kind != PrintOp::Text) continue;
        QString& line = lines[op.y];
        // The column is x rounded to the nearest character: x 1200 at 10 points gives column 10,
        // zero-based.
        const int column = static_cast<int>(op.x / CharWidth(op.font) + 0.5);
        // A shorter line is padded with blanks to the column, then the text is spliced in,
        // overwriting what lay under it and keeping what lies past it.
        if (line.size() < column) line = line.leftJustified(column, ' ');
        line = line.left(column) + op.text + line.mid(column + op.text.size());
    }
    QStringList out;
    for (auto& [y, text] : lines) out << text;
    return out;
}

}  // namespace trevano
