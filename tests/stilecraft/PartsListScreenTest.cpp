// The parts list screen: PROCESS on cabinets saved by Boxdesk reaches it;
// the toggle, the text export, the printed pages, RETURN, and a new PROCESS
// while it is open.
#include <gtest/gtest.h>

#include "stilecraft/extradoors/INDDOOR.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/partslists/CabinetPartsList.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/partslistscreen/CUTLIST.h"
#include "stilecraft/process/PanelDoorStandards.h"
#include "tests/stilecraft/StilecraftTestApp.h"

using namespace trevano;
using trevano::testing::CabinetOverrides;
using trevano::testing::ExampleBaseCabinet;
using trevano::testing::ExampleDrawerStack;
using trevano::testing::ExampleOverheadCabinet;

namespace {

// Turns the list builders' lines into a QStringList so they compare directly with the rows read by
// Items.
QStringList Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& l : lines) out << QString::fromStdString(l);
    return out;
}

// Reads every row in order, whether the list is shown or hidden, so a hidden list's count and
// contents can be checked.
QStringList Items(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// A job folder of three cabinets saved by Boxdesk, listed whole, processed.
struct ProcessedJob {
    StilecraftTestApp t;
    // Declared after t, so it is bound once the app exists. Members are built in declaration
    // order, and moving this above t would take a reference into an app not yet made.
    PDSELECT& screen = t.app.pdselect();

    ProcessedJob() {
        t.writeStandards();
        t.saveCabinet("BASE.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "SINK"}));
        // A lower-case file name, still picked up by ADDALL, since its UPPER id appears in the
        // list checked below.
        t.saveCabinet("upper.cbe", ExampleOverheadCabinet(CabinetOverrides{.id = "UPPER"}));
        t.saveCabinet("STACK.CBE", ExampleDrawerStack(CabinetOverrides{.id = "STACK"}));
        // ADDALL takes the files from the folder Dir1 shows, so it is pointed at the job folder
        // first. The job name set here heads the list screen and the saved text.
        screen.picker->Dir1->setPath(t.job.path());
        screen.NEWJOBNAME->setText("SMITH KITCHEN");
        screen.picker->ADDALL_Click();
        screen.DRWFRNTS2->click();  // panel fronts too
        screen.PROCESS->click();
    }
    // Dereferences without a check, so it is only valid after a PROCESS has made the screen and
    // before its window box unloads it.
    CUTLIST& list() { return *t.app.existing<CUTLIST>(); }
};

}  // namespace

TEST(PartsListScreen, ProcessOnCabinetsSavedByBoxdeskShowsTheCabinetList) {
    ProcessedJob j;
    ASSERT_NE(j.t.app.existing<CUTLIST>(), nullptr);
    CUTLIST& c = j.list();
    EXPECT_TRUE(c.isVisible());
    EXPECT_EQ(c.windowTitle(), "CABINET PARTS LIST");
    EXPECT_TRUE(j.t.doubles.messages.shown.empty());
    ASSERT_EQ(j.t.app.state.Job.tables.Rows(), 3u);
    const QStringList lines = Items(c.ICUTLIST);
    // The screen shows exactly the cabinet list built from the job state, line for line; the
    // checks after it pin a few lines of that list.
    EXPECT_EQ(lines, Lines(stilecraft::IPARTSLIST(j.t.app.state.Job)));
    // The files in name order (BASE, STACK, upper), each headed by its id.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], "      SINK        ");
    EXPECT_TRUE(lines.contains("      STACK       "));
    EXPECT_TRUE(lines.contains("      UPPER       "));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.endsWith("Pannels"); }));
    EXPECT_EQ(c.JOBNAME->text(), "SMITH KITCHEN");
    EXPECT_EQ(c.DATE->text(), j.t.doubles.clock.date);
    EXPECT_FALSE(c.ICUTLIST->isHidden());
    EXPECT_TRUE(c.MCUTLIST->isHidden());
    EXPECT_EQ(c.MCUTLIST->count(), 0);
    EXPECT_EQ(c.Command1->text(), "MASTER CUTLIST");
    EXPECT_EQ(c.focusWidget(), c.RETURN);
}

TEST(PartsListScreen, TheToggleRebuildsEachListAndNamesTheOther) {
    ProcessedJob j;
    CUTLIST& c = j.list();
    const QStringList cabinet = Items(c.ICUTLIST);
    // The first click shows the master list and empties the hidden cabinet list. The second click
    // rebuilds the cabinet list from the job, so its rows equal the first ones rather than being
    // added to them.
    c.Command1->click();
    EXPECT_EQ(c.Command1->text(), "DOOR CUTLIST");
    EXPECT_TRUE(c.ICUTLIST->isHidden());
    EXPECT_EQ(c.ICUTLIST->count(), 0);
    EXPECT_EQ(Items(c.MCUTLIST), Lines(stilecraft::MPARTSLIST(j.t.app.state.Job)));
    EXPECT_TRUE(Items(c.MCUTLIST).contains("**"));
    c.Command1->click();
    EXPECT_EQ(c.Command1->text(), "MASTER CUTLIST");
    EXPECT_EQ(Items(c.ICUTLIST), cabinet);  // rebuilt, not doubled
    EXPECT_EQ(c.MCUTLIST->count(), 0);
}

TEST(PartsListScreen, SaveAsTextWritesTheVisibleListThroughTheDialog) {
    ProcessedJob j;
    CUTLIST& c = j.list();
    c.Command1->click();                        // the master list
    const QString file = j.t.jobFile("SMITH");  // typed without ".txt": written so
    // The dialog double hands out queued answers, one per use; here the single answer is the file
    // to save.
    j.t.doubles.dialog.answers = {file};
    c.Command2->click();
    ASSERT_EQ(j.t.doubles.dialog.uses.size(), 1u);
    const FileDialogSettings& used = j.t.doubles.dialog.uses[0].settings;
    EXPECT_TRUE(j.t.doubles.dialog.uses[0].save);
    EXPECT_EQ(used.filter, "Cabinets (*.txt)|*.txt");
    EXPECT_EQ(used.fileName, "SMITH KITCHEN");
    EXPECT_EQ(used.flags, 2099206u);
    EXPECT_TRUE(used.defaultExt.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds 33 spaces, the job name, the column heading and a blank line, then each
    // master list line ending in a newline, and one final CR LF.
    std::string expected(33, ' ');
    expected += "SMITH KITCHEN\n      Quanity            Dimension                   Item\n\n";
    for (const std::string& line : stilecraft::MPARTSLIST(j.t.app.state.Job)) expected += line + "\n";
    expected += "\r\n";
    EXPECT_EQ(f.readAll().toStdString(), expected);
}

// The job screen's one dialog opens where its last use ended, &SAVE of the
// extra doors and SAVE AS TEXT alike (the working folder at first); a job
// name with "/" is proposed with "-", and names the printed document.
TEST(PartsListScreen, SaveAsTextOpensWhereTheDialogsLastUseEndedAndProposesNoSlash) {
    ProcessedJob j;
    QTemporaryDir doors;
    // The name carries a slash, and PROCESS runs again so the open list screen takes the new name.
    j.screen.NEWJOBNAME->setText("SMITH 12/5");
    j.screen.PROCESS->click();
    // Three answers for three dialogs, in order: the first save as text, the extra doors' SAVE,
    // and the second save as text.
    j.t.doubles.dialog.answers = {j.t.jobFile("SMITH 12-5.txt"), QDir(doors.path()).filePath("AB.cdd"),
                                  j.t.jobFile("again.txt")};
    j.list().Command2->click();
    j.screen.INDDORDF->click();
    INDDOOR* d = j.t.app.existing<INDDOOR>();
    ASSERT_NE(d, nullptr);
    QLineEdit* boxes[] = {d->DOORID, d->NUMDOORS, d->INDWIDTH, d->INDHEIGHT, d->NUMFRONTS, d->INDFHEIGHT, d->INDFWIDTH};
    const char* texts[] = {"AB", "2", "15", "30", "1", "5", "14"};
    for (int i = 0; i < 7; ++i) boxes[i]->setText(texts[i]);
    d->SAVE->click();
    d->CANCEL->click();  // &RETURN
    j.list().Command2->click();

    const auto& uses = j.t.doubles.dialog.uses;
    ASSERT_EQ(uses.size(), 3u);
    // Each use opens in the folder of the file the previous use chose: empty at first, then the
    // job folder, then the temporary doors folder. The proposal swaps / for - both times, while
    // the printed name below keeps the slash.
    EXPECT_EQ(uses[0].settings.folder, "");
    EXPECT_EQ(uses[0].settings.fileName, "SMITH 12-5");
    EXPECT_EQ(uses[1].settings.folder, QDir(j.t.job.path()).absolutePath());
    EXPECT_EQ(uses[2].settings.folder, QDir(doors.path()).absolutePath());
    EXPECT_EQ(uses[2].settings.fileName, "SMITH 12-5");
    EXPECT_TRUE(QFile::exists(j.t.jobFile("SMITH 12-5.txt")));
    EXPECT_TRUE(QFile::exists(QDir(doors.path()).filePath("AB.cdd")));
    EXPECT_TRUE(j.t.doubles.messages.shown.empty());

    j.list().PRINT->click();
    ASSERT_EQ(j.t.doubles.printer.documents.size(), 1u);
    EXPECT_EQ(j.t.doubles.printer.documents[0].name, "CABINET PARTS LIST SMITH 12/5");
}

TEST(PartsListScreen, ACancelledSaveWritesNothingAndAFailedOneSaysSo) {
    ProcessedJob j;
    CUTLIST& c = j.list();
    // With no answer queued, the dialog returns nothing; that counts as a cancel, and no message
    // is shown.
    c.Command2->click();  // cancelled
    EXPECT_TRUE(j.t.doubles.messages.shown.empty());
    // A file in a folder that does not exist cannot be opened for writing, so the save fails with
    // one message.
    j.t.doubles.dialog.answers = {j.t.jobFile("no such folder/LIST.txt")};
    c.Command2->click();
    ASSERT_EQ(j.t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(j.t.doubles.messages.shown[0].text, "THE FILE COULD NOT BE SAVED.");
}

TEST(PartsListScreen, PrintsFortyThreeLinesAPageAndReportsAFailure) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    const QString k = t.saveCabinet("K.CBE", ExampleBaseCabinet());
    // Nine entries of one slab cabinet give 45 rows. At 43 lines a page, the print takes two
    // pages, and the second carries CONTINUED.
    for (int i = 0; i < 9; ++i) s.picker->addEntry(k);  // 9 slab cabinets of 5 lines: 45 lines
    s.PROCESS->click();
    CUTLIST& c = *t.app.existing<CUTLIST>();
    ASSERT_EQ(c.ICUTLIST->count(), 45);
    c.PRINT->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 1u);
    const PrintedDocument& doc = t.doubles.printer.documents.front();
    EXPECT_TRUE(doc.ended);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].front().font.name, "Courier New");
    EXPECT_EQ(doc.pages[0].front().font.points, 12);
    EXPECT_TRUE(doc.pages[0].front().font.bold);
    EXPECT_TRUE(doc.pageLines(1).join('\n').contains("CONTINUED"));
    // Only the second print fails, so exactly one message means the first print raised none.
    t.doubles.printer.failToEnd = true;
    c.PRINT->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
    EXPECT_EQ(t.doubles.messages.shown[0].title, "PRINTER ERROR");
}

TEST(PartsListScreen, ReturnEmptiesBothListsAndGoesBackToTheJobName) {
    ProcessedJob j;
    CUTLIST& c = j.list();
    c.Command1->click();
    c.RETURN->click();
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.ICUTLIST->count(), 0);
    EXPECT_EQ(c.MCUTLIST->count(), 0);
    EXPECT_EQ(c.Command1->text(), "MASTER CUTLIST");
    EXPECT_TRUE(j.screen.isVisible());
    StilecraftTestApp::activate(j.screen);
    EXPECT_EQ(j.screen.focusWidget(), j.screen.NEWJOBNAME);
}

TEST(PartsListScreen, ANewProcessWhileItIsOpenShowsOnlyTheNewJob) {
    ProcessedJob j;
    CUTLIST& c = j.list();
    c.Command1->click();  // master list shown, caption "DOOR CUTLIST"
    // REMALL and one re-added file leave a job of BASE.CBE alone, processed while the screen is
    // open on its master list.
    j.screen.picker->REMALL_Click();
    j.screen.picker->addEntry(j.t.jobFile("BASE.CBE"));
    j.screen.PROCESS->click();
    // The open screen is refilled, not appended to: it holds only SINK's lines, the master list is
    // emptied and the caption is back to MASTER CUTLIST.
    EXPECT_EQ(Items(c.ICUTLIST), Lines(stilecraft::IPARTSLIST(j.t.app.state.Job)));
    EXPECT_EQ(c.ICUTLIST->item(0)->text(), "      SINK        ");
    EXPECT_FALSE(Items(c.ICUTLIST).contains("      UPPER       "));
    EXPECT_EQ(c.MCUTLIST->count(), 0);
    EXPECT_EQ(c.Command1->text(), "MASTER CUTLIST");
}

TEST(PartsListScreen, ClosedByItsWindowBoxItIsMadeAgainByTheNextProcess) {
    ProcessedJob j;
    j.list().close();
    StilecraftTestApp::settle();
    EXPECT_EQ(j.t.app.existing<CUTLIST>(), nullptr);
    // PROCESS does not rely on a screen left from before: it makes a new one and fills its cabinet
    // list.
    j.screen.PROCESS->click();
    ASSERT_NE(j.t.app.existing<CUTLIST>(), nullptr);
    EXPECT_GT(j.list().ICUTLIST->count(), 0);
}
