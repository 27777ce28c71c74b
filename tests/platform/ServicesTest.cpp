// The printer, launcher, dialog filters and program folder of the platform
// layer, with their doubles.
#include "platform/Drives.h"
#include "platform/FileDialog.h"
#include "platform/Fonts.h"
#include "platform/Launcher.h"
#include "platform/Paths.h"
#include "platform/Printer.h"
#include "platform/TextFiles.h"
#include "platform/doubles/TestDoubles.h"
#include "tests/support/ProgramFolder.h"
#include "tests/support/WriteFailures.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QFontInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trevano;

TEST(RecordingPrinter, RecordsTextAtTabColumnsAndPageBreaks) {
    RecordingPrinter printer;
    auto job = printer.begin("Cut list");
    ASSERT_TRUE(job);
    job->setFont({"Courier New", 10, false, false, false});
    job->tab(8);
    job->print("1");
    job->tab(18);
    job->print("34 1/2");
    job->newLine();
    job->tab(56);  // a column right of the position stays on the line
    job->print("END PANEL");
    job->tab(5);   // left of the position: a new line
    job->print("X");
    job->newPage();
    job->print("second page");
    EXPECT_TRUE(job->end());

    ASSERT_EQ(printer.documents.size(), 1u);
    const PrintedDocument& doc = printer.documents.front();
    EXPECT_EQ(doc.name, "Cut list");
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pageLines(0), QStringList({QString(7, ' ') + "1" + QString(9, ' ') + "34 1/2",
                                             QString(55, ' ') + "END PANEL", "    X"}));
    EXPECT_EQ(doc.pageLines(1), QStringList({"second page"}));
    EXPECT_TRUE(doc.ended);
}

TEST(QtPrinter, WritesAReadablePdfIntoThePrintFolder) {
    QTemporaryDir dir;
    qputenv("TREVANO_PRINT_DIR", dir.path().toUtf8());
    QtPrinter printer;
    auto job = printer.begin("Cut list B-12");
    ASSERT_TRUE(job);
    job->setFont({"Courier New", 10, false, false, true});
    job->tab(8);
    job->print("CUT LIST");
    job->newLine();
    job->line(0, 500, 1440, 500);
    job->circle(720, 1440, 200);
    job->newPage();
    job->print("page two");
    EXPECT_TRUE(job->end());
    qunsetenv("TREVANO_PRINT_DIR");

    const QStringList pdfs = QDir(dir.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(pdfs.first().startsWith("Cut list B-12"));
    QFile file(QDir(dir.path()).filePath(pdfs.first()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.contains("/Count 2"));  // two pages
}

// The document is written whole when it ends, or not at all.
TEST(QtPrinter, APdfThatCannotBeWrittenIsAFailedPrint) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("prints");
    qputenv("TREVANO_PRINT_DIR", folder.toUtf8());
    QtPrinter printer;
    auto job = printer.begin("Cut list");
    qunsetenv("TREVANO_PRINT_DIR");
    ASSERT_TRUE(job);
    job->print("CUT LIST");
    ASSERT_TRUE(QDir(folder).removeRecursively());
    EXPECT_FALSE(job->end());
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST(QtPrinter, AnUnwritablePrintFolderGivesNoJob) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TREVANO_PRINT_DIR", dir.filePath("file/below").toUtf8());  // a folder under a file
    QtPrinter printer;
    EXPECT_FALSE(printer.begin("Cut list"));
    qunsetenv("TREVANO_PRINT_DIR");

    RecordingMessageBox messages;
    ReportPrinterError(messages);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
    EXPECT_EQ(messages.shown[0].title, "PRINTER ERROR");
}

namespace {

// A stand-in program; started, it adds its name as a line to the log.
void MakeExecutable(const QString& path, const QString& log = {}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    if (!log.isEmpty()) f.write(("echo " + QFileInfo(path).fileName() + " >> '" + log + "'\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

QStringList LogLines(const QString& log) {
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// An environment variable set for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Every message Qt's logging gets (warnings included) for the length of a
// scope.
class ScopedLogCapture {
public:
    ScopedLogCapture() : previous_(qInstallMessageHandler(&ScopedLogCapture::capture)) {}
    ~ScopedLogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& captured() {
        static QStringList messages;
        return messages;
    }

private:
    static void capture(QtMsgType, const QMessageLogContext&, const QString& message) { captured() << message; }
    QtMessageHandler previous_;
};

}  // namespace

TEST(Launcher, MapsWindowsNamesToTheProgramFolderAndThePath) {
    QTemporaryDir programs, bin;
    MakeExecutable(programs.filePath("stilecraft"));
    MakeExecutable(programs.filePath("reckonpad"));
    MakeExecutable(bin.filePath("mousepad"));
    MakeExecutable(bin.filePath("kate"));
    const QString folder = programs.path(), path = bin.path();
    struct Case {
        const char* name;
        QString editorOverride;
        QString expected;
    } cases[] = {
        {"STILECRAFT.EXE", {}, programs.filePath("stilecraft")},
        {"RECKONPAD.EXE", {}, programs.filePath("reckonpad")},
        {"C:\\QXWINFV\\RECKONPAD.EXE", {}, programs.filePath("reckonpad")},
        {"TALLYBOOK.EXE", {}, {}},                         // not there: nothing
        {"write.exe", {}, bin.filePath("kate")},           // the first known editor on the path
        {"WRITE.EXE", "mousepad", bin.filePath("mousepad")},
        {"write.exe", "no-such-editor", {}},
        {"..\\..\\bin\\sh.exe", {}, {}},                   // only the suite's own folder
        {"", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveProgram(c.name, folder, c.editorOverride, path), c.expected);
    }
    // The input screens name the calculator by its full path.
    EXPECT_EQ(ResolveProgram(programs.filePath("RECKONPAD.EXE"), folder, {}, path), programs.filePath("reckonpad"));
}

// The editor is looked for only in the folders of the search path given:
// with none, or with an empty folder, there is no editor, even while the
// process's own PATH leads to one.
TEST(Launcher, NoEditorOnTheSearchPathGivenIsNoEditor) {
    QTemporaryDir programs, standIn, empty;
    MakeExecutable(standIn.filePath("gedit"));
    const ScopedVariable processPath("PATH", standIn.path().toLocal8Bit());
    const QString folder = programs.path();
    for (const QString& searchPath : {QString(), empty.path()}) {
        SCOPED_TRACE(searchPath.toStdString());
        EXPECT_EQ(ResolveProgram("write.exe", folder, {}, searchPath), QString());
        EXPECT_EQ(ResolveProgram("write.exe", folder, "gedit", searchPath), QString());
    }
    // The same folder given as the search path has the editor.
    EXPECT_EQ(ResolveProgram("write.exe", folder, {}, standIn.path()), standIn.filePath("gedit"));
    EXPECT_EQ(ResolveProgram("write.exe", folder, "gedit", standIn.path()), standIn.filePath("gedit"));
}

// A program that cannot be started is skipped without a word: nothing else
// is started in its place (not the editor on the path for an editor named
// that does not exist), and nothing is shown or logged. A program that is
// there, started after them the same way, shows that a start is seen.
TEST(Launcher, AMissingProgramIsSkippedSilently) {
    QTemporaryDir programs, bin;
    const QString log = programs.filePath("started.log");
    MakeExecutable(programs.filePath("reckonpad"), log);
    MakeExecutable(bin.filePath("gedit"), log);  // a known editor on the path
    const ScopedVariable path("PATH", bin.path().toLocal8Bit());
    const ScopedVariable editor("TREVANO_TEXT_EDITOR", "no-such-editor");
    Paths paths(programs.path());
    QtLauncher launcher(paths);
    {
        const ScopedLogCapture logging;
        ScopedLogCapture::captured().clear();
        launcher.start("STILECRAFT.EXE");  // not in the program folder
        launcher.start("write.exe");
        launcher.start("RECKONPAD.EXE");
        QTRY_VERIFY(!LogLines(log).isEmpty());
        QTest::qWait(300);  // time enough for a second start to be seen
        EXPECT_TRUE(ScopedLogCapture::captured().isEmpty()) << ScopedLogCapture::captured().join('|').toStdString();
    }
    EXPECT_EQ(LogLines(log).join(u' ').toStdString(), "reckonpad");
    for (const QWidget* window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->metaObject()->className();
}

TEST(FileDialogFilter, MatchesExtensionsWithoutRegardToCase) {
    EXPECT_EQ(FilterPatterns("Cabinets (*.cbe)|*.cbe"), QStringList({"*.cbe"}));
    EXPECT_EQ(QtNameFilters("Cabinets (*.cbe)|*.cbe"), QStringList({"Cabinets (*.cbe)"}));
    EXPECT_EQ(QtNameFilters("Text (*.txt)|*.txt|All|*.txt;*.prn"), QStringList({"Text (*.txt)", "All (*.txt *.prn)"}));
    for (const char* name : {"K-12.cbe", "K-12.CBE", "k-12.Cbe"}) EXPECT_TRUE(MatchesPattern(name, "*.cbe")) << name;
    for (const char* name : {"K-12.cbd", "K-12.cbe.txt", "cbe"}) EXPECT_FALSE(MatchesPattern(name, "*.cbe")) << name;
}

// The dialog shows the filter as written and lists the files it matches,
// whatever the case of their names.
TEST(QtFileDialog, ShowsTheFilterAsWrittenAndListsNamesInAnyCase) {
    QTemporaryDir dir;
    for (const char* name : {"K-12.cbe", "K-13.CBE", "k-14.Cbe", "notes.txt"}) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QStringList shownFilters, listed;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        auto* combo = box->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->count(); ++i) shownFilters << combo->itemText(i);
        auto* view = box->findChild<QListView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        const auto names = [view] {
            QStringList out;
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r) {
                const QModelIndex i = view->model()->index(r, 0, root);
                if (!view->isRowHidden(r) && (view->model()->flags(i) & Qt::ItemIsEnabled)) out << i.data().toString();
            }
            out.sort();
            return out;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return names().size() >= 3; }, 5000));
        listed = names();
        box->reject();
    });
    FileDialogSettings settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.fileName = dir.filePath("K-12.cbe");
    settings.flags = dialog_flags::FileMustExist;
    QtFileDialog dialog;
    EXPECT_EQ(dialog.showOpen(settings), std::nullopt);
    EXPECT_EQ(shownFilters.join('|').toStdString(), "Cabinets (*.cbe)");
    EXPECT_EQ(listed.join(' ').toStdString(), "K-12.cbe K-13.CBE k-14.Cbe");
}

TEST(FileDialogFilter, DefaultExtensionOnlyWhenNoneIsTyped) {
    EXPECT_EQ(WithDefaultExtension("/job/K-12", "cbe"), "/job/K-12.cbe");
    EXPECT_EQ(WithDefaultExtension("/job/K-12.txt", "cbe"), "/job/K-12.txt");
    EXPECT_EQ(WithDefaultExtension("/job.d/K-12", "txt"), "/job.d/K-12.txt");
}

TEST(CommonDialog, KeepsItsSettingsAndTheChosenPath) {
    ScriptedFileDialog dialog;
    CommonDialog cm;
    cm.settings = {"*.cbd", "default", "cbd", "Open Cabinet", 0, {}};
    dialog.answers = {"/job/K-1.cbe", ""};
    cm.settings.filter = "Cabinets (*.cbe)|*.cbe";
    EXPECT_EQ(cm.showOpen(dialog), QString("/job/K-1.cbe"));
    EXPECT_EQ(cm.settings.fileName, "/job/K-1.cbe");
    EXPECT_EQ(cm.showSave(dialog), std::nullopt);  // cancelled
    EXPECT_EQ(cm.settings.fileName, "/job/K-1.cbe");
    ASSERT_EQ(dialog.uses.size(), 2u);
    EXPECT_EQ(dialog.uses[1].settings.title, "Open Cabinet");
    EXPECT_TRUE(dialog.uses[1].save);
}

TEST(Paths, FixedWindowsPathsMapIntoTheProgramFolder) {
    QTemporaryDir dir;
    QFile f(dir.filePath("Tallies.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    Paths paths(dir.path());
    EXPECT_EQ(paths.file("KELOSTDS.DAT"), dir.filePath("KELOSTDS.DAT"));
    EXPECT_EQ(paths.fixedPath("C:\\VELDORS\\QXWIN\\TALLIES.TXT"), dir.filePath("Tallies.txt"));  // any case
    EXPECT_EQ(paths.fixedPath("C:\\VELDORS\\QXWIN\\RECKONPAD.TXT"), dir.filePath("RECKONPAD.TXT"));
}

// Every help text the programs read lies in the built program folder under
// the name they look for, and README.TXT under the name the splash gives it.
// Their lines keep the width the help windows show whole and the print in
// "COURIER NEW" 10 keeps on the page: 74 columns, 54 in the calculator's
// narrower window; a tab would print at a width of its own.
TEST(Paths, TheProgramFolderHoldsEveryHelpTextAndTheReadme) {
    const QString folder = testsupport::BuiltProgramFolder();
    ASSERT_FALSE(folder.isEmpty());
    const Paths paths(folder);
    const struct {
        QString path;
        qsizetype widest;
    } texts[] = {
        {paths.existingFile("KMANUAL.TXT"), 74},
        {paths.existingFile("PANNEL.TXT"), 74},
        {paths.fixedPath("C:\\VELDORS\\QXWIN\\TALLIES.TXT"), 74},
        {paths.fixedPath("C:\\VELDORS\\QXWIN\\RECKONPAD.TXT"), 54},
        {paths.file("README.TXT"), 74},
    };
    for (const auto& [path, widest] : texts) {
        SCOPED_TRACE(path.toStdString());
        const std::optional<QString> text = ReadTextFile(path);
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->trimmed().isEmpty());
        const QStringList lines = text->split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), widest) << "line " << i + 1 << ": " << lines[i].toStdString();
            EXPECT_FALSE(lines[i].contains(u'\t')) << "line " << i + 1;
        }
    }
}

TEST(TextFiles, ReadsUtf8OrWindows1252AndWritesWhole) {
    QTemporaryDir dir;
    const QString utf8 = dir.filePath("a.txt"), latin = dir.filePath("b.txt");
    ASSERT_TRUE(WriteTextFile(utf8, QString::fromUtf8("34 \xC2\xBD\n")));
    EXPECT_EQ(ReadTextFile(utf8), QString::fromUtf8("34 \xC2\xBD\n"));
    QFile f(latin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("caf\xE9 \x80");
    f.close();
    EXPECT_EQ(ReadTextFile(latin), QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(ReadTextFile(dir.filePath("missing.txt")), std::nullopt);
    // A failed write leaves the old file whole.
    EXPECT_FALSE(WriteTextFile(dir.filePath("a.txt/inside"), "x"));
    EXPECT_EQ(ReadTextFile(utf8), QString::fromUtf8("34 \xC2\xBD\n"));
}

// A text export that fails for real (a full disk or a size limit, a folder
// that may not be written) says so and leaves the old export whole.
TEST(TextFiles, AFailedWriteLeavesTheOldFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("CUTLIST.txt");
    const QString old(8000, 'o');
    const auto onDisk = [&] { return ReadTextFile(path).value_or(QString()).toStdString(); };
    ASSERT_TRUE(WriteTextFile(path, old));
    {
        const testsupport::ScopedFileSizeLimit limit(2048);
        EXPECT_FALSE(WriteTextFile(path, QString(8000, 'n')));
    }
    EXPECT_EQ(onDisk(), old.toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CUTLIST.txt"});

    const testsupport::ScopedReadOnlyFolder readOnly(dir.path().toStdString());
    if (!readOnly.refuses()) GTEST_SKIP() << "this system writes into a read-only folder";
    EXPECT_FALSE(WriteTextFile(path, QStringLiteral("new")));
    EXPECT_EQ(onDisk(), old.toStdString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"CUTLIST.txt"});
}

TEST(Drives, RootFirstAndEachDriveRemembersItsFolder) {
    const QStringList drives = MountedDrives();
    ASSERT_FALSE(drives.isEmpty());
    EXPECT_EQ(drives.first(), "/");
    DriveFolders folders;
    const QString home = QDir::homePath();
    EXPECT_EQ(folders.currentFolder(DriveOf(home)), home);  // at first the home folder on its drive
    folders.remember(DriveOf(home), "/tmp");
    EXPECT_EQ(folders.currentFolder(DriveOf(home)), "/tmp");
}

TEST(CommonDialog, ASaveForOneKindOfFileKeepsTheDialogsOwnSettings) {
    ScriptedFileDialog dialog;
    CommonDialog cm;
    cm.settings = {"Cabinets (*.txt)|*.txt", "K-1", "cbd", "Open Cabinet", dialog_flags::FileMustExist, {}};
    dialog.answers = {"/job/K-1", "/job/K-2.TXT", ""};
    EXPECT_EQ(cm.showSaveFor(dialog, "txt", dialog_flags::OverwritePrompt), QString("/job/K-1.txt"));
    EXPECT_EQ(dialog.uses[0].settings.defaultExt, "txt");
    EXPECT_EQ(dialog.uses[0].settings.flags, dialog_flags::OverwritePrompt);
    EXPECT_EQ(cm.settings.defaultExt, "cbd");  // its own, for the next use
    EXPECT_EQ(cm.settings.flags, dialog_flags::FileMustExist);
    EXPECT_EQ(cm.settings.fileName, "/job/K-1.txt");
    EXPECT_EQ(cm.showSaveFor(dialog, "txt"), QString("/job/K-2.TXT"));  // an extension of its own is kept
    EXPECT_EQ(dialog.uses[1].settings.flags, dialog_flags::FileMustExist);
    EXPECT_EQ(cm.showSaveFor(dialog, "txt"), std::nullopt);  // cancelled
    EXPECT_EQ(cm.settings.fileName, "/job/K-2.TXT");
}

// The old forms' fonts come out as one of their installed metric twins, the
// fixed-pitch ones fixed-pitch, so the lists keep their columns.
TEST(Fonts, EachWindowsFontIsAnInstalledTwin) {
    const struct {
        const char* name;
        QStringList twins;
        bool fixedPitch;
    } cases[] = {
        {"Courier New", {"Courier New", "Liberation Mono", "Nimbus Mono PS"}, true},
        {"courier", {"Courier", "Courier New", "Liberation Mono", "Nimbus Mono PS"}, true},
        {"Times New Roman", {"Times New Roman", "Liberation Serif", "Nimbus Roman"}, false},
        {"MS Sans Serif", {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFontInfo info(WindowsFont(c.name, 10, true));
        EXPECT_TRUE(c.twins.contains(info.family(), Qt::CaseInsensitive)) << info.family().toStdString();
        EXPECT_EQ(info.fixedPitch(), c.fixedPitch);
        EXPECT_TRUE(info.bold());
    }
}
