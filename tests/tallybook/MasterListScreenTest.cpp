// The master cut list screen: PRODUCE CUTLIST on cabinets saved by Boxdesk
// reaches it in the job screen's place; the files that could not be read
// are named first; the printed pages with their headings and page lengths;
// the text export; RETURN and the window box.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/cutlistscreen/CUTLIST.h"
#include "tallybook/jobscreen/REPSELECT.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"
#include "tallybook/process/ProcessJob.h"
#include "tests/tallybook/TallybookTestApp.h"

using namespace trevano;
using namespace trevano::tallybook;
using trevano::testing::CabinetOverrides;
using trevano::testing::ExampleBaseCabinet;
using trevano::testing::ExampleDrawerStack;
using trevano::testing::ExampleOverheadCabinet;

namespace {

std::vector<std::string> Texts(const QStringList& list) {
    std::vector<std::string> out;
    for (const QString& s : list) out.push_back(s.toStdString());
    return out;
}

// A job folder of cabinets saved by Boxdesk (a base cabinet, an overhead
// one under a lower-case name, a stack of drawers), listed whole.
struct Job {
    TallybookTestApp t;
    REPSELECT& screen = t.app.repselect();

    explicit Job(bool withBase = true) {
        if (withBase) t.saveCabinet("BASE.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "SINK"}));
        t.saveCabinet("upper.cbe", ExampleOverheadCabinet(CabinetOverrides{.id = "UPPER"}));
        if (withBase) t.saveCabinet("STACK.CBE", ExampleDrawerStack(CabinetOverrides{.id = "STACK"}));
        t.app.start();
        screen.picker->Dir1->setPath(t.job.path());
        screen.NEWJOBNAME->setText(" SMITH KITCHEN ");
        screen.picker->ADDALL_Click();
    }
    CUTLIST& list() { return *t.app.existing<CUTLIST>(); }
    std::vector<std::string> entries() const { return Texts(screen.picker->entries()); }
};

// The list lines a printed page holds (printed at column 3: "  L12").
QStringList ListLinesOf(const PrintedDocument& doc, std::size_t page) {
    static const QRegularExpression listLine(QStringLiteral("^  (L\\d+)$"));
    QStringList out;
    for (const QString& line : doc.pageLines(page))
        if (const QRegularExpressionMatch m = listLine.match(line); m.hasMatch()) out << m.captured(1);
    return out;
}

QStringList Numbered(int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << QStringLiteral("L%1").arg(i);
    return out;
}

class WatchingMessageBox final : public MessageBox {
public:
    void exclamation(const QString& text, const QString&) override {
        shown << text;
        if (onShow) onShow();
    }
    QStringList shown;
    std::function<void()> onShow;
};

}  // namespace

TEST(MasterListScreen, ProduceCutlistOnCabinetsSavedByBoxdeskShowsEachKindInTheJobScreensPlace) {
    const struct {
        const char* caption;  // clicked before PRODUCE CUTLIST; nullptr keeps box parts
        std::vector<std::string> (*builder)(JobTables&);
        ListKind kind;
    } cases[] = {
        {nullptr, [](JobTables& t) { return MPARTSLIST(t); }, ListKind::BoxParts},
        {"AUTOMATIC", [](JobTables& t) { return DBCUTLIST(t); }, ListKind::DrawerBoxes},
        {"Command2", [](JobTables& t) { return DFCUTLIST(t); }, ListKind::DoorsFronts},
    };
    for (const auto& c : cases) {
        Job j;
        j.screen.move(140, 90);
        if (c.caption) j.screen.findChild<QAbstractButton*>(c.caption)->click();
        j.screen.PROCESS->click();
        ASSERT_NE(j.t.app.existing<CUTLIST>(), nullptr);
        CUTLIST& l = j.list();
        EXPECT_TRUE(j.t.doubles.messages.shown.empty());
        EXPECT_TRUE(l.isVisible());
        EXPECT_FALSE(j.screen.isVisible());
        // The frame and the inside both where the job screen's are.
        EXPECT_EQ(l.pos(), j.screen.pos());
        EXPECT_EQ(l.geometry().topLeft(), j.screen.geometry().topLeft());
        EXPECT_EQ(l.windowTitle(), "MASTER CUTLISTS");
        EXPECT_FALSE(l.MCUTLIST->isHidden());
        EXPECT_EQ(l.focusWidget(), l.RETURN);
        EXPECT_EQ(l.DATE->text(), j.t.doubles.clock.date);
        EXPECT_EQ(l.JOBNAME->text(), " SMITH KITCHEN ");  // the box's text at the click
        // Three cabinets read (the lower-case ".cbe" too), then the builder.
        ProcessedJob expected = ProcessJob(j.entries(), c.kind, KeepEveryCabinet);
        EXPECT_EQ(expected.tables.rowCount(), 3u);
        EXPECT_EQ(Texts(TallybookTestApp::items(l.MCUTLIST)), c.builder(expected.tables));
        EXPECT_TRUE(TallybookTestApp::items(l.MCUTLIST).contains("**"));
        EXPECT_EQ(j.t.app.state.Kind, c.kind);
        EXPECT_EQ(j.t.app.state.Job.tables.BaseCount, expected.tables.BaseCount);
        EXPECT_EQ(j.t.app.state.Job.tables.OverheadCount, expected.tables.OverheadCount);
        for (QWidget* w : l.findChildren<QWidget*>()) {
            if (w->parentWidget() == &l && !w->isHidden() && w != l.Picture5) {
                EXPECT_TRUE(l.rect().contains(w->geometry())) << w->objectName().toStdString();
            }
        }
    }
}

TEST(MasterListScreen, FilesThatCannotBeReadAreNamedBeforeTheListAppears) {
    TallybookTestApp t;
    WatchingMessageBox messages;
    Services services = t.doubles.services();
    Services watched{messages,       services.dialog, services.printer, services.launcher,
                     services.clock, services.paths,  services.drives};
    Tallybook app(watched, [] {});
    REPSELECT& s = app.repselect();
    const QString good = t.saveCabinet("GOOD.CBE", ExampleBaseCabinet());
    CabinetRecord noDrawers = ExampleDrawerStack();
    noDrawers.RemainingDrawers = 0;
    const QString empty = t.saveCabinet("EMPTY.CBE", noDrawers);
    TallybookTestApp::writeFile(t.jobFile("SHORT.CBE"), QByteArray(510, 'x'));
    const QString notes = t.jobFile("NOTES.TXT");
    TallybookTestApp::writeFile(notes, QByteArray(511, ' '));
    for (const QString& e : {good, t.jobFile("GONE.CBE"), t.jobFile("SHORT.CBE"), empty, notes}) s.picker->addEntry(e);
    app.start();
    bool listShownAtMessage = true;
    messages.onShow = [&] { listShownAtMessage = !s.isVisible() || app.cutlist().isVisible(); };
    s.PROCESS->click();
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0], "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" + t.jobFile("GONE.CBE") +
                                     "\n" + t.jobFile("SHORT.CBE") + "\n" + empty + "\n" + notes);
    EXPECT_FALSE(listShownAtMessage);
    EXPECT_TRUE(app.cutlist().isVisible());
    EXPECT_EQ(app.state.Job.tables.rowCount(), 1u);
    EXPECT_FALSE(QFile::exists(t.jobFile("GONE.CBE")));  // reading never creates a file
}

TEST(MasterListScreen, PrintsFortyOneFortyThreeFortyAndFortyTwoLinesAPage) {
    Job j;
    // The first page prints 53 lines (its headings and 41 of the list), as
    // many as an A4 page of the PDF stand-in holds, and a letter page of the
    // real printer.
    j.t.doubles.printer.pageHeight = 16838 - 2 * 360;
    j.screen.PROCESS->click();
    // A list of 250 lines with the overhead mark at 50 and the totals at 150.
    QStringList lines = Numbered(0, 249);
    lines[50] = " * ";
    lines[150] = "**";
    j.t.app.showMasterList(lines);
    j.list().PRINT->click();
    ASSERT_EQ(j.t.doubles.printer.documents.size(), 1u);
    const PrintedDocument& doc = j.t.doubles.printer.documents.front();
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(doc.name, "MASTER CUTLIST SMITH KITCHEN");  // the kind and the job name
    const std::vector<QStringList> expected = {
        Numbered(2, 42),     // the first page: 41
        Numbered(43, 49),    // continued: up to the mark
        Numbered(53, 92),    // the overhead section's first page: 40
        Numbered(93, 135),   // continued: 43
        Numbered(136, 149),  //
        Numbered(151, 192),  // the totals page: 42
        Numbered(193, 235),  // continued: 43
        Numbered(236, 249),
    };
    ASSERT_EQ(doc.pages.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) EXPECT_EQ(ListLinesOf(doc, p), expected[p]) << "page " << p;
    const PrintOp& first = doc.pages[0].front();
    EXPECT_EQ(first.font.name, "Courier New");
    EXPECT_EQ(first.font.points, 12);
    EXPECT_TRUE(first.font.bold);
    // "SMITH KITCHEN" is 13 characters: column (83 - 13) / 2 = 35.
    const QString job = QString(34, ' ') + "SMITH KITCHEN";
    EXPECT_EQ(doc.pageLines(0).size(), 46);  // five lines of headings, 41 of the list
    EXPECT_EQ(
        doc.pageLines(0).mid(0, 4),
        QStringList({job, QString(9, ' ') + "Date: 12/12/2026" + QString(39, ' ') + "PAGE 1",
                     QString(21, ' ') + "MASTER CUTLIST FOR BASE CABINET BOXES", QString(21, ' ') + QString(37, '=')}));
    EXPECT_EQ(doc.pageLines(1).mid(0, 2),
              QStringList({job, QString(9, ' ') + "CONTINUED" + QString(46, ' ') + "PAGE  2"}));
    EXPECT_EQ(doc.pageLines(2)[2], QString(19, ' ') + "MASTER CUTLIST FOR OVERHEAD CABINET BOXES");
    EXPECT_EQ(doc.pageLines(3)[1], QString(9, ' ') + "CONTINUED" + QString(46, ' ') + "PAGE  2");
    EXPECT_EQ(doc.pageLines(5).mid(0, 3),
              QStringList({job, QString(9, ' ') + "Date: 12/12/2026" + QString(39, ' ') + "PAGE 1", "  L151"}));
}

TEST(MasterListScreen, TheFirstPageHeadingFollowsTheKindAndTheCabinetsOfTheJob) {
    const struct {
        bool withBase;
        const char* caption;
        QString heading;  // empty: no heading line
    } cases[] = {
        {true, nullptr, "MASTER CUTLIST FOR BASE CABINET BOXES"},
        {false, nullptr, "MASTER CUTLIST FOR OVERHEAD CABINET BOXES"},
        {true, "Command2", "MASTER CUTLIST FOR BASE DOORS AND DRAWER FRONTS"},
        {false, "Command2", "MASTER CUTLIST FOR OVERHEAD DOORS"},
        {false, "AUTOMATIC", "MASTER CUTLIST FOR DRAWER BOXES"},
    };
    for (const auto& c : cases) {
        Job j(c.withBase);
        if (c.caption) j.screen.findChild<QAbstractButton*>(c.caption)->click();
        j.screen.PROCESS->click();
        j.list().PRINT->click();
        const PrintedDocument& doc = j.t.doubles.printer.documents.front();
        const QStringList page = doc.pageLines(0);
        ASSERT_GE(page.size(), 4);
        EXPECT_EQ(page[2].trimmed(), c.heading);
        EXPECT_EQ(page[3].trimmed(), QString(c.heading.size(), '='));
        // The list's own two heading lines are not printed.
        const QString own = TallybookTestApp::items(j.list().MCUTLIST)[0].trimmed();
        EXPECT_EQ(page.filter(own).size(), own == c.heading ? 1 : 0) << own.toStdString();
    }
}

TEST(MasterListScreen, AListOfOnlyItsHeadingPrintsOnePageOfHeadings) {
    Job j;
    j.screen.PROCESS->click();
    j.t.app.showMasterList({"OWN HEADING", "==========="});
    j.list().PRINT->click();
    const PrintedDocument& doc = j.t.doubles.printer.documents.front();
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList page = doc.pageLines(0);
    ASSERT_EQ(page.size(), 5);
    EXPECT_EQ(page[4], QString(9, ' ') + "Quanity" + QString(13, ' ') + "Dimension" + QString(16, ' ') + "Item");
    EXPECT_TRUE(page.filter("OWN HEADING").isEmpty());
}

TEST(MasterListScreen, APrintFailureIsReportedAndTheDocumentAbandoned) {
    for (bool noPrinter : {true, false}) {
        Job j;
        j.screen.PROCESS->click();
        j.t.doubles.printer.failToStart = noPrinter;
        j.t.doubles.printer.failToEnd = !noPrinter;
        j.list().PRINT->click();
        ASSERT_EQ(j.t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(j.t.doubles.messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
        EXPECT_EQ(j.t.doubles.messages.shown[0].title, "PRINTER ERROR");
        ASSERT_EQ(j.t.doubles.printer.documents.size(), noPrinter ? 0u : 1u);
        if (!noPrinter) {
            EXPECT_FALSE(j.t.doubles.printer.documents[0].ended);
        }
    }
}

TEST(MasterListScreen, SaveAsTextWritesTheListAfterAskingBeforeAReplace) {
    Job j;
    j.screen.PROCESS->click();
    CUTLIST& l = j.list();
    const QString file = j.t.jobFile("SMITH");  // typed without ".txt": written so
    TallybookTestApp::writeFile(file, "OLD TEXT, LONGER THAN NOTHING");
    j.t.doubles.dialog.answers = {file};
    l.SAVETEXT->click();
    ASSERT_EQ(j.t.doubles.dialog.uses.size(), 1u);
    const FileDialogSettings& used = j.t.doubles.dialog.uses[0].settings;
    EXPECT_TRUE(j.t.doubles.dialog.uses[0].save);
    EXPECT_EQ(used.filter, "Cabinets (*.txt)|*.txt");
    EXPECT_EQ(used.fileName, "SMITH KITCHEN");
    EXPECT_EQ(used.flags, dialog_flags::OverwritePrompt);  // the dialog asks before replacing
    EXPECT_TRUE(used.defaultExt.isEmpty());
    const QStringList lines = TallybookTestApp::items(l.MCUTLIST);
    std::string expected(33, ' ');
    expected += "SMITH KITCHEN\n      Quanity            Dimension                   Item\n\n";
    for (const QString& line : lines) expected += line.toStdString() + "\n";
    expected += "\r\n";
    const QByteArray written = TallybookTestApp::readFile(file);
    EXPECT_EQ(written.toStdString(), expected);
    EXPECT_EQ(written.count('\n'), lines.size() + 3 + 1);  // n + 3 lines, then CR LF
    EXPECT_TRUE(j.t.doubles.messages.shown.empty());
}

// The save dialog opens where its last use ended (the working folder at
// first), also after the window was closed by its window box and made
// again; a job name with "/" is proposed with "-", and names the printed
// document.
TEST(MasterListScreen, SaveAsTextOpensWhereItsLastUseEndedAndProposesNoSlash) {
    Job j;
    QTemporaryDir other;
    j.screen.NEWJOBNAME->setText("SMITH 12/5");
    j.screen.PROCESS->click();
    j.t.doubles.dialog.answers = {QDir(other.path()).filePath("SMITH 12-5.txt"), j.t.jobFile("again.txt")};
    j.list().SAVETEXT->click();
    j.list().close();
    TallybookTestApp::settle();
    ASSERT_EQ(j.t.app.existing<CUTLIST>(), nullptr);
    j.screen.PROCESS->click();
    j.list().SAVETEXT->click();

    const auto& uses = j.t.doubles.dialog.uses;
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].settings.folder, "");
    EXPECT_EQ(uses[0].settings.fileName, "SMITH 12-5");
    EXPECT_EQ(uses[1].settings.folder, QDir(other.path()).absolutePath());
    EXPECT_TRUE(QFile::exists(QDir(other.path()).filePath("SMITH 12-5.txt")));
    EXPECT_TRUE(QFile::exists(j.t.jobFile("again.txt")));

    j.list().PRINT->click();
    ASSERT_EQ(j.t.doubles.printer.documents.size(), 1u);
    EXPECT_EQ(j.t.doubles.printer.documents[0].name, "MASTER CUTLIST SMITH 12/5");
}

TEST(MasterListScreen, AnEmptyJobNameProposesNoNameAndCentresNothingInFortyBlanks) {
    Job j;
    j.screen.NEWJOBNAME->clear();
    j.screen.PROCESS->click();
    j.t.doubles.dialog.answers = {j.t.jobFile("LIST.txt")};
    j.list().SAVETEXT->click();
    EXPECT_EQ(j.t.doubles.dialog.uses[0].settings.fileName, "");
    EXPECT_TRUE(
        TallybookTestApp::readFile(j.t.jobFile("LIST.txt")).startsWith(QByteArray(40, ' ') + "\n      Quanity"));
}

TEST(MasterListScreen, ACancelledSaveWritesNothingAndAFailedOneSaysSo) {
    Job j;
    j.screen.PROCESS->click();
    j.list().SAVETEXT->click();  // cancelled
    EXPECT_TRUE(j.t.doubles.messages.shown.empty());
    j.t.doubles.dialog.answers = {j.t.jobFile("no such folder/LIST.txt")};
    j.list().SAVETEXT->click();
    ASSERT_EQ(j.t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(j.t.doubles.messages.shown[0].text, "THE FILE COULD NOT BE SAVED.");
    EXPECT_FALSE(QFile::exists(j.t.jobFile("no such folder")));
}

TEST(MasterListScreen, ReturnEmptiesTheListAndShowsTheJobScreenAsItWas) {
    Job j;
    j.screen.Command2->click();
    j.screen.PROCESS->click();
    CUTLIST& l = j.list();
    TallybookTestApp::activate(l);
    l.RETURN->click();
    EXPECT_FALSE(l.isVisible());
    EXPECT_EQ(l.MCUTLIST->count(), 0);
    EXPECT_FALSE(l.MCUTLIST->isHidden());
    EXPECT_TRUE(j.screen.isVisible());
    (void)QTest::qWaitForWindowActive(&j.screen);
    EXPECT_EQ(j.screen.focusWidget(), j.screen.NEWJOBNAME);
    EXPECT_EQ(j.screen.picker->entries().size(), 3);
    EXPECT_EQ(j.screen.listKind(), ListKind::DoorsFronts);
    // A new PRODUCE CUTLIST reads every file anew, with the date of its click.
    QFile::remove(j.t.jobFile("BASE.CBE"));
    j.t.doubles.clock.date = "1/2/2027";
    j.screen.NEWJOBNAME->setText("JONES");
    j.screen.PROCESS->click();
    ASSERT_EQ(j.t.doubles.messages.shown.size(), 1u);
    EXPECT_TRUE(j.t.doubles.messages.shown[0].text.endsWith(j.t.jobFile("BASE.CBE")));
    EXPECT_EQ(j.t.app.state.Job.tables.rowCount(), 2u);
    EXPECT_EQ(l.DATE->text(), "1/2/2027");
    EXPECT_EQ(l.JOBNAME->text(), "JONES");
    EXPECT_TRUE(l.isVisible());
}

TEST(MasterListScreen, ClosedByItsWindowBoxItReturnsAndIsMadeAgainByTheNextList) {
    Job j;
    j.screen.PROCESS->click();
    j.list().close();
    TallybookTestApp::settle();
    EXPECT_EQ(j.t.app.existing<CUTLIST>(), nullptr);
    EXPECT_TRUE(j.screen.isVisible());
    EXPECT_FALSE(j.t.ended);
    j.screen.PROCESS->click();
    ASSERT_NE(j.t.app.existing<CUTLIST>(), nullptr);
    EXPECT_GT(j.list().MCUTLIST->count(), 0);
    EXPECT_EQ(j.list().JOBNAME->text(), " SMITH KITCHEN ");
}
