// The real programs, as built, under a file-size limit (RLIMIT_FSIZE, as
// `ulimit -f` sets it) with SIGXFSZ at its default when they start. Each
// test runs a program on an X display of its own and works it as a user
// would, by keys and clicks: a save of each kind (cabinet, shop standards,
// text export, extra-door file, printed PDF) shows its message, the program
// keeps running, and the old file is whole with no temporary left beside it.

#include "RunningProgram.h"
#include "XSession.h"
#include "common/CabinetRecord.h"
#include "tests/support/ExampleCabinets.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>

using trevano::testsupport::RunningProgram;
using trevano::testsupport::XSession;

namespace trevano {
namespace {

// Below every file the programs write (an extra-door file is 32 bytes).
constexpr rlim_t kLimit = 16;

// A control's centre, in pixels of a screen of 96 dots per inch (15 twips
// to the pixel, where the forms are not rescaled), from its design place.
int Px(double twips) { return int(twips / 15.0 + 0.5); }

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QStringList Files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QByteArray CabinetBytes(const CabinetRecord& record) {
    const auto bytes = EncodeCabinetRecord(record);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
}

// A program on a display of its own; a file dialog answered by typing.
struct Session {
    XSession x;
    RunningProgram program;
    explicit Session(const QString& name) : program(x, name) {}

    // Types the path into the file dialog shown as `window` and accepts it.
    void choose(const QString& window, const QString& path) {
        ASSERT_TRUE(x.key(window, QStringLiteral("alt+n ctrl+a")));
        ASSERT_TRUE(x.type(window, path));
        ASSERT_TRUE(x.key(window, QStringLiteral("Return")));
    }
    // The dialog asks before replacing the file (its second window of the
    // same caption): Yes.
    void replace(const QString& dialogCaption) {
        const QString ask = x.waitForWindow(dialogCaption, 2);
        ASSERT_FALSE(ask.isEmpty()) << "the dialog did not ask before replacing the file";
        ASSERT_TRUE(x.key(ask, QStringLiteral("alt+y")));
    }
    // The program shows `text` titled `title` and is still running; OK
    // closes the message and the program goes on.
    void expectMessage(const QString& title, const QString& text) {
        const QString box = x.waitForWindow(title);
        ASSERT_FALSE(box.isEmpty()) << "no message titled " << title.toStdString() << "; the program "
                                    << (program.running() ? "runs" : "ended") << ": "
                                    << program.errorOutput().toStdString();
        QProcess check;
        check.setProcessEnvironment(x.environment(QDir::tempPath()));
        check.start(QStringLiteral(TREVANO_MESSAGE_CHECK), {box, title, text});
        ASSERT_TRUE(check.waitForFinished(30000));
        EXPECT_EQ(check.exitCode(), 0) << "the message is not \"" << text.toStdString() << "\": "
                                       << check.readAllStandardError().toStdString();
        EXPECT_TRUE(program.running());
        ASSERT_TRUE(x.key(box, QStringLiteral("Return")));
        EXPECT_TRUE(x.waitUntilGone(title));
        EXPECT_TRUE(program.running());
    }
};

// Boxdesk with a job folder holding the cabinet "K-12.cbe", past its splash.
struct BoxdeskSession : Session {
    QTemporaryDir job;
    QString cabinetFile = QDir(job.path()).filePath(QStringLiteral("K-12.cbe"));
    QString selection;

    BoxdeskSession() : Session(QStringLiteral("boxdesk")) {
        CabinetRecord cabinet = testing::ExampleBaseCabinet();
        SetText(cabinet.CabinetID, "K-12");
        Put(cabinetFile, CabinetBytes(cabinet));
    }
    bool start() {
        if (!program.start(kLimit)) return false;
        selection = x.waitForWindow(QStringLiteral("Cabinet Selection Screen"));
        return !selection.isEmpty();
    }
    // Load Saved Cabinet Data (the selection screen's LOADCAB, in its footer
    // strip at 0,5955: 5205,435 3660 x 315), K-12.cbe typed into the dialog:
    // the base screen.
    QString loadCabinet() {
        EXPECT_TRUE(x.click(selection, Px(5205 + 3660 / 2.0), Px(5955 + 435 + 315 / 2.0)));
        const QString open = x.waitForWindow(QStringLiteral("Open Cabinet"));
        EXPECT_FALSE(open.isEmpty());
        choose(open, cabinetFile);
        return x.waitForWindow(QStringLiteral("Base Cabinet Data Input Screen"));
    }
    // The cabinet loaded, Produce Cutlist, then a click on the cut list
    // screen's button at `left`, 6420 (each 2175 x 255): the cut list screen.
    QString pressOnCutlist(double left) {
        const QString base = loadCabinet();
        EXPECT_FALSE(base.isEmpty());
        EXPECT_TRUE(x.key(base, QStringLiteral("alt+p")));
        const QString cutlist = x.waitForWindow(QStringLiteral("CABINET CUTLIST"));
        EXPECT_FALSE(cutlist.isEmpty());
        EXPECT_TRUE(x.click(cutlist, Px(left + 2175 / 2.0), Px(6420 + 255 / 2.0)));
        return cutlist;
    }
};

}  // namespace

// Each program ignores SIGXFSZ from its start: the signal is at its default
// when the program is started, and ignored once its first window shows.
TEST(FileSizeLimit, EveryProgramIgnoresTheSignalFromItsStart) {
    const struct {
        const char* program;
        const char* firstWindow;
    } programs[] = {{"boxdesk", "Trevano Kelo  Version 2.0"},
                    {"stilecraft", "Stilecraft 1.0"},
                    {"tallybook", "Tallybook"},
                    {"reckonpad", "Reckonpad"}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        Session s(QString::fromLatin1(p.program));
        ASSERT_TRUE(s.program.start(kLimit));
        ASSERT_FALSE(s.x.waitForWindow(QString::fromLatin1(p.firstWindow)).isEmpty());
        EXPECT_TRUE(s.program.ignoredSignals() & (quint64(1) << (SIGXFSZ - 1)));
    }
}

// Save Cabinet over the cabinet just loaded: the dialog opens in the job
// folder (where the load ended) proposing "K-12", asks before replacing
// K-12.cbe, and the write fails at the limit.
TEST(FileSizeLimit, SaveCabinetSaysTheFileCouldNotBeSavedAndKeepsTheOldFile) {
    BoxdeskSession s;
    ASSERT_TRUE(s.start());
    const QByteArray old = FileBytes(s.cabinetFile);
    const QString base = s.loadCabinet();
    ASSERT_FALSE(base.isEmpty());
    ASSERT_TRUE(s.x.key(base, QStringLiteral("alt+s")));
    const QString save = s.x.waitForWindow(QStringLiteral("Open Cabinet"));
    ASSERT_FALSE(save.isEmpty());
    ASSERT_TRUE(s.x.key(save, QStringLiteral("Return")));  // the proposed name, where the load ended
    s.replace(QStringLiteral("Open Cabinet"));
    s.expectMessage(QStringLiteral("Boxdesk"), QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_FALSE(s.x.windows(QStringLiteral("Base Cabinet Data Input Screen")).isEmpty());
    EXPECT_EQ(FileBytes(s.cabinetFile), old);
    EXPECT_EQ(Files(s.job.path()), QStringList({"K-12.cbe"}));
}

// SAVE on the shop standards editor (its SAVE: 7920,7470 1800 x 495), over
// the program folder's KELOSTDS.DAT.
TEST(FileSizeLimit, SaveShopStandardsSaysTheFileCouldNotBeSavedAndKeepsTheOldFile) {
    BoxdeskSession s;
    const QString standardsFile = QDir(s.program.programFolder()).filePath(QStringLiteral("KELOSTDS.DAT"));
    const QByteArray old = CabinetBytes(testing::ExampleBaseCabinet());
    Put(standardsFile, old);
    ASSERT_TRUE(s.start());
    // Edit Cabinet Standards: STANEDIT, 5205,75 3660 x 315 in the footer strip.
    ASSERT_TRUE(s.x.click(s.selection, Px(5205 + 3660 / 2.0), Px(5955 + 75 + 315 / 2.0)));
    const QString editor = s.x.waitForWindow(QStringLiteral("CABINET STANDARDS"));
    ASSERT_FALSE(editor.isEmpty());
    ASSERT_TRUE(s.x.click(editor, Px(7920 + 1800 / 2.0), Px(7470 + 495 / 2.0)));
    s.expectMessage(QStringLiteral("Boxdesk"), QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_FALSE(s.x.windows(QStringLiteral("CABINET STANDARDS")).isEmpty());
    EXPECT_EQ(FileBytes(standardsFile), old);
    EXPECT_FALSE(Files(s.program.programFolder()).join(u' ').contains(QStringLiteral(".tmp")));
}

// The cut list's SAVE AS TEXT (at 3645) over an export of the cabinet made
// before.
TEST(FileSizeLimit, CutlistTextExportSaysTheFileCouldNotBeSavedAndKeepsTheOldFile) {
    BoxdeskSession s;
    const QString exportFile = QDir(s.job.path()).filePath(QStringLiteral("K-12.txt"));
    const QByteArray old = "the cut list exported before\n";
    Put(exportFile, old);
    ASSERT_TRUE(s.start());
    ASSERT_FALSE(s.pressOnCutlist(3645).isEmpty());
    const QString save = s.x.waitForWindow(QStringLiteral("Open Cabinet"));
    ASSERT_FALSE(save.isEmpty());
    ASSERT_TRUE(s.x.key(save, QStringLiteral("Return")));  // "K-12", ".txt" added, in the job folder
    s.replace(QStringLiteral("Open Cabinet"));
    s.expectMessage(QStringLiteral("Boxdesk"), QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_FALSE(s.x.windows(QStringLiteral("CABINET CUTLIST")).isEmpty());
    EXPECT_EQ(FileBytes(exportFile), old);
    EXPECT_EQ(Files(s.job.path()), QStringList({"K-12.cbe", "K-12.txt"}));
}

// The cut list's PRINT CUTLIST (at 6960) to the PDF stand-in:
// the printer error; the PDF printed before is whole and nothing is added.
TEST(FileSizeLimit, PrintToPdfShowsThePrinterErrorAndKeepsTheOldPrint) {
    BoxdeskSession s;
    const QString oldPrint =
        QDir(s.program.printFolder()).filePath(QStringLiteral("Cabinet Cutlist K-12 2026-12-12 22.58.43.pdf"));
    const QByteArray old = "%PDF-1.4 printed before\n";
    Put(oldPrint, old);
    ASSERT_TRUE(s.start());
    ASSERT_FALSE(s.pressOnCutlist(6960).isEmpty());
    s.expectMessage(QStringLiteral("PRINTER ERROR"), QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
    EXPECT_FALSE(s.x.windows(QStringLiteral("CABINET CUTLIST")).isEmpty());
    EXPECT_EQ(FileBytes(oldPrint), old);
    EXPECT_EQ(Files(s.program.printFolder()), QStringList({QFileInfo(oldPrint).fileName()}));
}

// Stilecraft's extra doors (opened by "Additional Doors and Drawer Fronts",
// 5963,4020 2895 x 495): an entry typed box by box, &SAVE over AB.cdd.
TEST(FileSizeLimit, ExtraDoorSaveSaysTheFileCouldNotBeSavedAndKeepsTheOldFile) {
    Session s(QStringLiteral("stilecraft"));
    QTemporaryDir job;
    const QString doorFile = QDir(job.path()).filePath(QStringLiteral("AB.cdd"));
    const QByteArray old(32, 'o');
    Put(doorFile, old);
    ASSERT_TRUE(s.program.start(kLimit));
    const QString jobScreen = s.x.waitForWindow(QStringLiteral("Stilecraft 1.0"));
    ASSERT_FALSE(jobScreen.isEmpty());
    ASSERT_TRUE(s.x.click(jobScreen, Px(5963 + 2895 / 2.0), Px(4020 + 495 / 2.0)));
    const QString doors = s.x.waitForWindow(QStringLiteral("Add Additional Doors and/or Drawer Fronts"));
    ASSERT_FALSE(doors.isEmpty());
    for (const char* value : {"AB", "2", "15", "30", "1", "5", "14"}) {
        ASSERT_TRUE(s.x.type(doors, QString::fromLatin1(value)));
        ASSERT_TRUE(s.x.key(doors, QStringLiteral("Return")));
    }
    ASSERT_TRUE(s.x.key(doors, QStringLiteral("alt+s")));
    const QString save = s.x.waitForWindow(QStringLiteral("Save As"));
    ASSERT_FALSE(save.isEmpty());
    s.choose(save, doorFile);
    s.replace(QStringLiteral("Save As"));
    s.expectMessage(QStringLiteral("Stilecraft"), QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_FALSE(s.x.windows(QStringLiteral("Add Additional Doors and/or Drawer Fronts")).isEmpty());
    EXPECT_EQ(FileBytes(doorFile), old);
    EXPECT_EQ(Files(job.path()), QStringList({"AB.cdd"}));
}

}  // namespace trevano
