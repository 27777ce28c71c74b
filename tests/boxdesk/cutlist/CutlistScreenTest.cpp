// The cut list screen: the builder contract, RETURN, the window
// box, SAVE AS TEXT and PRINT CUTLIST.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/cutlist/CutlistText.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "platform/FileDialog.h"
#include "tests/support/WriteFailures.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

// Three rows of a cut list, the middle one blank. The tests expect them back unchanged on the
// screen, in the export and in print.
const std::vector<std::string> kLines = {"       2         23 1/4     X     34 1/2          Ends", "",
                                         "       1         22 1/2     X     23 1/4          Floor"};

// Each test gets its own test application, whose dialog answers, messages, launches and printed
// documents are recorded by its doubles.
struct Cutlist : ::testing::Test {
    BoxdeskTestApp t;

    // Clears the current cabinet record before setting its orientation, type, job name and id, so
    // no field from an earlier test or case carries over.
    void cabinet(const char* orientation, const char* type, const char* job, const char* id) {
        CabinetRecord& c = t.app.state.CurrentCabinet;
        ClearCabinetRecord(c);
        SetText(c.Orientation, orientation);
        SetText(c.CabinetType, type);
        SetText(c.JobName, job);
        SetText(c.CabinetID, id);
    }
    // An overhead cabinet built from its (shown) input screen.
    CUTLIST& buildFromOverhead() {
        cabinet("O", "OH1D", " SMITH KITCHEN ", "K1");
        OVHDSCRN& oh = t.app.ovhdscrn();
        // The overhead screen gets a known place so the tests can see the cut list take it over.
        oh.setGeometry(120, 90, 700, 520);
        oh.show();
        CUTLIST& cl = t.app.cutlist();
        cl.build(oh, kLines);
        return cl;
    }
    // A file that cannot be opened reads as empty bytes.
    QByteArray fileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

// Checks the screen's fixed layout: its size in twips, 9495 by 6810, and a column heading of 4 + 7
// + 19 + 9 + 18 + 4 = 61 characters, spelled as shown.
TEST_F(Cutlist, LayoutOfTheScreen) {
    CUTLIST& cl = t.app.cutlist();
    EXPECT_EQ(cl.windowTitle(), QStringLiteral("CABINET CUTLIST"));
    EXPECT_DOUBLE_EQ(cl.formWidthTwips(), 9495);
    EXPECT_DOUBLE_EQ(cl.formHeightTwips(), 6810);
    EXPECT_EQ(cl.Label1->text(), QString(4, ' ') + "QUANITY" + QString(19, ' ') + "DIMENSION" + QString(18, ' ') + "ITEM");
    EXPECT_EQ(cl.Label1->text().size(), 61);
    EXPECT_EQ(cl.RETURN->text(), QStringLiteral("RETURN"));
    EXPECT_EQ(cl.Command2->text(), QStringLiteral("SAVE AS TEXT"));
    EXPECT_EQ(cl.PRINT->text(), QStringLiteral("PRINT CUTLIST"));
    EXPECT_TRUE(cl.TEMPTEXT->isHidden());
    EXPECT_EQ(cl.findChild<QLabel*>("Label2")->text(), QStringLiteral("Trevano"));
    EXPECT_EQ(cl.findChild<QLabel*>("Label3")->text(), QStringLiteral("Kelo 2.0"));
}

// Building copies the lines into the list and shows the job name trimmed along with the id. It
// also hides the input screen and takes over its geometry of 120, 90, 700 by 520.
TEST_F(Cutlist, BuildFillsTheScreenAndTakesTheInputScreensPlace) {
    CUTLIST& cl = buildFromOverhead();
    OVHDSCRN& oh = t.app.ovhdscrn();
    EXPECT_EQ(cl.listLines(), QStringList({QString::fromStdString(kLines[0]), "", QString::fromStdString(kLines[2])}));
    EXPECT_EQ(cl.JOBNAME->text(), QStringLiteral("SMITH KITCHEN"));
    EXPECT_EQ(cl.CABINETID->text(), QStringLiteral("K1"));
    EXPECT_EQ(cl.DATE->text(), QStringLiteral("12/12/2026"));
    EXPECT_TRUE(cl.isVisible());
    EXPECT_FALSE(oh.isVisible());
    EXPECT_EQ(cl.geometry(), QRect(120, 90, 700, 520));
    // A second build starts the list afresh.
    oh.show();
    cl.build(oh, {"one"});
    EXPECT_EQ(cl.listLines(), QStringList({"one"}));
}

TEST_F(Cutlist, ALineLongerThanTheFirstIsNotCutToItsWidth) {
    // A row wider than the list after a short first row, in a list long
    // enough to scroll: no row is cut to the list's width (a long item name
    // once showed as "Short Partition(...").
    std::vector<std::string> lines(40, kLines[0]);
    lines[1] = std::string(100, ' ') + "Short Partition(s)";
    CUTLIST& cl = buildFromOverhead();
    cl.build(t.app.ovhdscrn(), lines);
    // Lets the list lay out its rows before their rectangles are measured.
    QCoreApplication::processEvents();
    const QFontMetrics metrics(cl.CUTLIST2->font());
    // Each row's visual rectangle must be at least as wide as its text in the list's font.
    for (int i = 0; i < cl.CUTLIST2->count(); ++i) {
        QListWidgetItem* item = cl.CUTLIST2->item(i);
        EXPECT_GE(cl.CUTLIST2->visualItemRect(item).width(), metrics.horizontalAdvance(item->text())) << i;
    }
}

// RETURN empties the rows but not the labels and hides the cut list. It shows the overhead screen
// where the cut list had been moved to, and the cut list screen still exists afterwards.
TEST_F(Cutlist, ReturnEmptiesTheListAndGivesItsPlaceBack) {
    CUTLIST& cl = buildFromOverhead();
    cl.move(200, 150);
    const QRect place = cl.geometry();
    cl.RETURN->click();
    OVHDSCRN& oh = t.app.ovhdscrn();
    EXPECT_EQ(cl.CUTLIST2->count(), 0);
    EXPECT_EQ(cl.JOBNAME->text(), QStringLiteral("SMITH KITCHEN"));  // the labels keep their captions
    EXPECT_FALSE(cl.isVisible());
    EXPECT_TRUE(oh.isVisible());
    EXPECT_EQ(oh.geometry(), place);
    EXPECT_NE(t.app.existing<CUTLIST>(), nullptr);
}

// For an SD cabinet, RETURN shows the drawers screen and never creates the overhead screen.
TEST_F(Cutlist, ReturnGoesToTheStackOfDrawersScreenForSD) {
    cabinet("B", "SD", "J", "S1");
    SDSCRN& sd = t.app.sdscrn();
    sd.show();
    CUTLIST& cl = t.app.cutlist();
    cl.build(sd, kLines);
    cl.RETURN->click();
    EXPECT_TRUE(sd.isVisible());
    EXPECT_EQ(t.app.existing<OVHDSCRN>(), nullptr);
}

// Closing by the window box, unlike RETURN, shows the input screen at its own place, not the cut
// list's, and destroys the cut list screen. settle() lets that deletion happen before the check.
TEST_F(Cutlist, WindowBoxShowsTheInputScreenWhereItWasAndUnloads) {
    CUTLIST& cl = buildFromOverhead();
    OVHDSCRN& oh = t.app.ovhdscrn();
    oh.move(10, 20);  // hidden, somewhere else
    const QRect ohPlace = oh.geometry();
    cl.move(300, 200);
    cl.close();
    BoxdeskTestApp::settle();
    EXPECT_EQ(t.app.existing<CUTLIST>(), nullptr);
    EXPECT_TRUE(oh.isVisible());
    EXPECT_EQ(oh.geometry(), ohPlace);
}

TEST_F(Cutlist, SaveAsTextWritesTheExactExport) {
    CUTLIST& cl = buildFromOverhead();
    // The proposed name is read from this box, blanks and all, and must come out trimmed.
    t.app.ovhdscrn().CABID->setText(" K1 ");
    // A load left "file must exist" behind; the export must not use it.
    t.app.CmDialog1.settings.flags = 0x201004;
    const QString path = t.programFile("k1");
    t.doubles.dialog.answers.push_back(path);
    cl.Command2->click();
    // The dialog is used once as a save dialog, with this use's own settings: the txt filter and
    // extension, the overwrite prompt on and file-must-exist off.
    ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
    const auto& use = t.doubles.dialog.uses[0];
    EXPECT_TRUE(use.save);
    EXPECT_EQ(use.settings.filter, QStringLiteral("Cabinets (*.txt)|*.txt"));
    EXPECT_EQ(use.settings.fileName, QStringLiteral("K1"));  // trimmed, as Save Cabinet proposes it
    EXPECT_EQ(use.settings.title, QStringLiteral("Open Cabinet"));
    EXPECT_FALSE(use.settings.flags & dialog_flags::FileMustExist);
    EXPECT_TRUE(use.settings.flags & dialog_flags::OverwritePrompt);
    EXPECT_EQ(use.settings.defaultExt, QStringLiteral("txt"));
    // The shared dialog keeps its options for the next use.
    EXPECT_EQ(t.app.CmDialog1.settings.flags, 0x201004u);
    EXPECT_EQ(t.app.CmDialog1.settings.defaultExt, QStringLiteral("cbd"));
    // Unlike the flags and the default extension, the filter stays at the export's value.
    EXPECT_EQ(t.app.CmDialog1.settings.filter, QStringLiteral("Cabinets (*.txt)|*.txt"));

    // The expected export is built as follows. The job name comes after 33 blanks. The id line has
    // 'K1' followed by ten blanks, then 35 more blanks before the date. Two blank lines follow,
    // then the column heading and a blank line. Each row ends with a line feed, the blank row
    // included, and the file ends with a final CRLF.
    const QByteArray expected = QByteArray(33, ' ') + "SMITH KITCHEN\n" + "    CABID: K1" + QByteArray(10, ' ') +
                                QByteArray(35, ' ') + "DATE: 12/12/2026\n\n\n" + "      Quanity       Dimension" +
                                QByteArray(19, ' ') + "Item\n\n" + QByteArray::fromStdString(kLines[0]) + "\n\n" +
                                QByteArray::fromStdString(kLines[2]) + "\n\r\n";
    EXPECT_EQ(fileBytes(path + ".txt"), expected);  // ".txt" added
    // The file is the hidden text box's plain text plus that CRLF.
    EXPECT_EQ(cl.TEMPTEXT->toPlainText().toUtf8() + "\r\n", expected);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

// A typed extension is kept: list.doc is written and no list.doc.txt appears.
TEST_F(Cutlist, SaveAsTextKeepsAnExtensionTyped) {
    CUTLIST& cl = buildFromOverhead();
    const QString path = t.programFile("list.doc");
    t.doubles.dialog.answers.push_back(path);
    cl.Command2->click();
    EXPECT_FALSE(fileBytes(path).isEmpty());
    EXPECT_FALSE(QFile::exists(path + ".txt"));
}

// An empty job name leaves the first line as 40 blanks. An empty list leaves the heading followed
// by a blank line and the CRLF.
TEST_F(Cutlist, ExportOfAnEmptyListEndsInLineFeedAndCrLf) {
    cabinet("O", "OH1D", "", "AB");
    OVHDSCRN& oh = t.app.ovhdscrn();
    oh.show();
    CUTLIST& cl = t.app.cutlist();
    cl.build(oh, {});
    t.doubles.dialog.answers.push_back(t.programFile("empty.txt"));
    cl.Command2->click();
    const QByteArray bytes = fileBytes(t.programFile("empty.txt"));
    EXPECT_TRUE(bytes.startsWith(QByteArray(40, ' ') + "\n    CABID: AB" + QByteArray(10, ' ') + QByteArray(35, ' ') + "DATE: "));
    EXPECT_TRUE(bytes.endsWith("Item\n\n\r\n"));
}

// With no answer scripted, the dialog returns as cancelled: it is used once, nothing is written
// and no message shows.
TEST_F(Cutlist, CancellingTheSaveWritesNothingAndSaysNothing) {
    CUTLIST& cl = buildFromOverhead();
    cl.Command2->click();  // nothing scripted: cancel
    EXPECT_EQ(t.doubles.dialog.uses.size(), 1u);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files), QStringList());
}

// A path into a missing folder makes the write fail with the save message.
TEST_F(Cutlist, AFailedWriteSaysTheFileCouldNotBeSaved) {
    CUTLIST& cl = buildFromOverhead();
    t.doubles.dialog.answers.push_back(t.programFile("no such folder/list.txt"));
    cl.Command2->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, QStringLiteral("THE FILE COULD NOT BE SAVED."));
}

// The disk refuses the export for real (a file-size limit, a folder that may
// not be written): the message shows, and the old export stays whole with
// no temporary file beside it.
TEST_F(Cutlist, AnExportTheDiskRefusesLeavesTheOldFileWhole) {
    const QString folder = t.programFile("job");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/list.txt";
    const QByteArray old(8000, 'o');
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    cabinet("O", "OH1D", "SMITH KITCHEN", "K1");
    OVHDSCRN& oh = t.app.ovhdscrn();
    oh.show();
    CUTLIST& cl = t.app.cutlist();
    cl.build(oh, std::vector<std::string>(200, kLines[0]));  // some 12000 bytes

    // Each attempt clears earlier messages and answers the dialog with the existing file.
    const auto save = [&] {
        t.doubles.messages.shown.clear();
        t.doubles.dialog.answers.push_back(path);
        cl.Command2->click();
    };
    // A refusal must leave exactly one message, the old 8000 bytes untouched and no other file in
    // the folder, hidden ones included. An ASSERT inside this lambda ends only the lambda.
    const auto expectRefused = [&] {
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(t.doubles.messages.shown[0].text, QStringLiteral("THE FILE COULD NOT BE SAVED."));
        EXPECT_EQ(fileBytes(path), old);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"list.txt"});
    };
    {
        // The 2048-byte limit is far below the export and lasts only for this block, so the checks
        // after it run without it.
        const testsupport::ScopedFileSizeLimit limit(2048);
        save();
    }
    expectRefused();
    {
        const testsupport::ScopedReadOnlyFolder readOnly(folder.toStdString());
        // Where the folder accepts writes anyway, the read-only case cannot be shown, so the test
        // is skipped rather than failed.
        if (!readOnly.refuses()) GTEST_SKIP() << "this system writes into a read-only folder";
        save();
    }
    expectRefused();
}

// For an SD cabinet, the proposed name comes from the drawers screen's id box.
TEST_F(Cutlist, TheProposedNameComesFromTheCabinetsOwnScreen) {
    cabinet("B", "SD", "J", "S1");
    SDSCRN& sd = t.app.sdscrn();
    sd.CABID->setText("DRAWERS 1");
    sd.show();
    CUTLIST& cl = t.app.cutlist();
    cl.build(sd, kLines);
    cl.Command2->click();
    ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
    EXPECT_EQ(t.doubles.dialog.uses[0].settings.fileName, QStringLiteral("DRAWERS 1"));
}

TEST_F(Cutlist, TheProposedNameFollowsTheOrientationAndType) {
    struct Case {
        const char* orientation;
        const char* type;
        const char* expected;
    };
    // Neither "B" nor "O": the base screen's box, although RETURN would go
    // to the overhead screen. Every id is proposed trimmed, its "/" mapped
    // as Save Cabinet maps it, never as a path into a folder.
    const Case cases[] = {{"B", "SD", "DRAWERS-1"},  {"B", "B2D", "BASE-1"},  {"O", "OHM", "OVERHEAD-1"},
                          {"O", "SD", "OVERHEAD-1"}, {" ", "OH1D", "BASE-1"}, {"X", "B1D", "BASE-1"}};
    t.app.basescrn().CABID->setText(" BASE/1 ");
    t.app.sdscrn().CABID->setText("DRAWERS/1");
    t.app.ovhdscrn().CABID->setText("OVERHEAD/1 ");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + "/" + c.type);
        cabinet(c.orientation, c.type, "J", "ID");
        // Every case builds from the base screen: the proposed name follows the record's
        // orientation and type, not the screen handed to build().
        Form& screen = t.app.basescrn();
        screen.show();
        CUTLIST& cl = t.app.cutlist();
        cl.build(screen, kLines);
        // Cleared each case so the single use to check is at index 0.
        t.doubles.dialog.uses.clear();
        cl.Command2->click();
        ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
        EXPECT_EQ(t.doubles.dialog.uses[0].settings.fileName, QString::fromLatin1(c.expected));
    }
}

// Printing ends one document whose first page has six lines. It shows the job name after 35
// blanks, then the cabinet and date line, then each row indented five blanks; the third and fifth
// page lines are not checked.
TEST_F(Cutlist, PrintRecordsTheWholePage) {
    CUTLIST& cl = buildFromOverhead();
    cl.PRINT->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 1u);
    const PrintedDocument& doc = t.doubles.printer.documents.front();
    EXPECT_TRUE(doc.ended);
    const QStringList page = doc.pageLines(0);
    ASSERT_EQ(page.size(), 6);
    EXPECT_EQ(page[0], QString(35, ' ') + "SMITH KITCHEN");  // 13 characters: tab 36
    EXPECT_EQ(page[1], QString(9, ' ') + "Cabinet: K1          " + QString(30, ' ') + "Date: 12/12/2026");
    EXPECT_EQ(page[3], QString(5, ' ') + QString::fromStdString(kLines[0]));
    EXPECT_EQ(page[5], QString(5, ' ') + QString::fromStdString(kLines[2]));
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    // Its PDF stand-in names the file by the document: the kind and the id.
    EXPECT_EQ(doc.name, QStringLiteral("Cabinet Cutlist K1"));
    // With an empty id, the document name is the kind alone; only the record changes here, while
    // the list on the screen stays.
    cabinet("O", "OH1D", "J", "");
    cl.PRINT->click();
    EXPECT_EQ(t.doubles.printer.documents.back().name, QStringLiteral("Cabinet Cutlist"));
}

// A failure to end and then a failure to start each show the same PRINTER ERROR message, and the
// cut list stays shown with its three rows.
TEST_F(Cutlist, APrinterFailureIsReportedAndTheProgramGoesOn) {
    CUTLIST& cl = buildFromOverhead();
    t.doubles.printer.failToEnd = true;
    cl.PRINT->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
    EXPECT_EQ(t.doubles.messages.shown[0].title, QStringLiteral("PRINTER ERROR"));
    t.doubles.printer.failToStart = true;
    cl.PRINT->click();
    EXPECT_EQ(t.doubles.messages.shown.size(), 2u);
    EXPECT_TRUE(cl.isVisible());
    EXPECT_EQ(cl.CUTLIST2->count(), 3);
}
