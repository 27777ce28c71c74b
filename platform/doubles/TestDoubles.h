#pragma once
// Test doubles of the platform services: they record what a screen asked
// for and answer from a script, so a test never blocks.

#include "platform/Services.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace trevano {

class RecordingMessageBox final : public MessageBox {
public:
    struct Shown {
        QString text, title;
    };
    void exclamation(const QString& text, const QString& title) override { shown.push_back({text, title}); }
    std::vector<Shown> shown;
};

class ScriptedFileDialog final : public FileDialog {
public:
    struct Use {
        bool save;
        FileDialogSettings settings;
    };
    std::optional<QString> showOpen(const FileDialogSettings& s) override { return answer(false, s); }
    std::optional<QString> showSave(const FileDialogSettings& s) override { return answer(true, s); }

    // Answers in order; nothing scripted, or an empty answer, is a cancel.
    std::deque<QString> answers;
    std::vector<Use> uses;

private:
    std::optional<QString> answer(bool save, const FileDialogSettings& s);
};

// One recorded printer operation.
struct PrintOp {
    enum Kind { Font, Text, Line, Circle } kind;
    double x = 0, y = 0, x2 = 0, y2 = 0;  // twips; a circle's radius in x2
    QString text;
    PrintFont font;
    double lineWidth = 0;  // a line's width, twips
};

struct PrintedDocument {
    QString name;
    std::vector<std::vector<PrintOp>> pages;
    bool ended = false;
    // The text of a page, one line per distinct y, each line built from its
    // texts at their columns (blank-padded), for comparing whole pages.
    QStringList pageLines(std::size_t page) const;
};

class RecordingPrinter final : public Printer {
public:
    std::unique_ptr<PrintJob> begin(const QString& documentName) override;
    std::deque<PrintedDocument> documents;  // stable references for open jobs
    bool failToStart = false;  // no printer at all
    bool failToEnd = false;    // the document cannot be printed
    // The printable height of a page, twips: a letter page with quarter-inch
    // margins. Its lines are 1.2 times their points (Courier New's own are
    // about 1.13), so a test whose page must hold as many lines as the real
    // printer's gives the page of the PDF stand-in (A4).
    double pageHeight = 11 * 1440 - 2 * 360;
};

class RecordingLauncher final : public Launcher {
public:
    void start(const QString& windowsName) override { started << windowsName; }
    QStringList started;
};

class FixedClock final : public Clock {
public:
    QString today() const override { return date; }
    QString date = QStringLiteral("12/12/2026");
};

// Drives as a test sets them: at first the root alone, every drive ready.
class ScriptedDrives final : public Drives {
public:
    QStringList list() const override { return drives; }
    DriveFailure check(const QString& driveRoot) const override {
        return failures.value(driveRoot, DriveFailure::None);
    }
    QStringList drives = {QStringLiteral("/")};
    QMap<QString, DriveFailure> failures;
};

// A full set of doubles, with the program folder of the test's choice.
class TestServices {
public:
    explicit TestServices(const QString& programFolder = QString()) : paths(programFolder) {}
    Services services() { return {messages, dialog, printer, launcher, clock, paths, drives}; }

    RecordingMessageBox messages;
    ScriptedFileDialog dialog;
    RecordingPrinter printer;
    RecordingLauncher launcher;
    FixedClock clock;
    Paths paths;
    ScriptedDrives drives;
};

}  // namespace trevano
