// The job screen: its start, the list kinds and their caption buttons, the
// job name, PRODUCE CUTLIST's checks, the job notes and the end of the
// program.
#include <gtest/gtest.h>

#include <limits>

#include "tallybook/cutlistscreen/CUTLIST.h"
#include "tallybook/jobscreen/REPSELECT.h"
#include "tests/support/FirstKeyCases.h"
#include "tests/support/OptionChecks.h"
#include "tests/support/SameControls.h"
#include "tests/support/TabChain.h"
#include "tests/support/UnreadableFiles.h"
#include "tests/tallybook/TallybookTestApp.h"

using namespace trevano;
using namespace trevano::tallybook;
using trevano::testing::CabinetOverrides;
using trevano::testing::ExampleBaseCabinet;

namespace {

// DOOROPT (box parts), AUTOOPT (drawer boxes), Option1 (doors and fronts).
std::vector<bool> Options(const REPSELECT& s) { return {s.DOOROPT->value(), s.AUTOOPT->value(), s.Option1->value()}; }

}  // namespace

TEST(JobScreen, StartsOnTheProgramFoldersCabinetsWithBoxPartsChosen) {
    TallybookTestApp t;
    for (const char* name : {"K1.CBE", "k2.cbe", "extra.CDD", "TALLIES.TXT"})
        TallybookTestApp::writeFile(t.programFile(name), "");
    t.app.start();
    REPSELECT& s = t.app.repselect();
    TallybookTestApp::activate(s);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.picker->folder(), t.folder.path());
    EXPECT_EQ(s.picker->File1->fileNames(), QStringList({"K1.CBE", "k2.cbe"}));
    EXPECT_EQ(s.picker->DIRPATH->path(), t.folder.path() + "/");
    EXPECT_TRUE(s.picker->Dir1->hasFocus());
    for (QWidget* b : {s.picker->ADDSINGLE, s.picker->ADDALL, s.picker->REMSINGLE, s.picker->REMALL})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(Options(s), std::vector<bool>({true, false, false}));
    EXPECT_EQ(s.listKind(), ListKind::BoxParts);
    EXPECT_EQ(s.Label2->buddy(), s.NEWJOBNAME);
    EXPECT_EQ(s.PROCESS->text(), "PRODUCE CUTLIST");
    // Every control lies inside the window (the title strip runs past its
    // right edge, as designed); the second exit lies under the strip.
    for (QWidget* w : s.findChildren<QWidget*>()) {
        if (w->parentWidget() == &s && !w->isHidden() && w != s.Picture5) {
            EXPECT_TRUE(s.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    QWidget* onTop = s.childAt(s.SSCommand2->geometry().center());
    EXPECT_TRUE(onTop == s.Picture5 || s.Picture5->isAncestorOf(onTop));
    EXPECT_EQ(t.app.existing<CUTLIST>(), nullptr);
    EXPECT_FALSE(t.ended);
}

// The start shows the window before it makes the controls; the screen ends
// as one made whole.
TEST(JobScreen, TheStartedScreenIsTheWholeOne) {
    TallybookTestApp t;
    t.app.start();
    REPSELECT whole(t.app);
    whole.setAttribute(Qt::WA_DeleteOnClose, false);
    whole.show();
    EXPECT_EQ(t.app.repselect().geometry(), whole.geometry());
    trevano::testing::ExpectSameControls(t.app.repselect(), whole);
}

TEST(JobScreen, TheThreeKindsAreOneGroupAndEachCaptionButtonInvertsItsOwn) {
    const struct {
        std::vector<const char*> clicks;
        std::vector<bool> after;  // DOOROPT, AUTOOPT, Option1
        std::optional<ListKind> kind;
    } cases[] = {
        {{"DOORS"}, {false, false, false}, std::nullopt},  // the chosen kind cleared: none left
        {{"DOORS", "DOORS"}, {true, false, false}, ListKind::BoxParts},
        {{"AUTOMATIC"}, {false, true, false}, ListKind::DrawerBoxes},
        {{"Command2"}, {false, false, true}, ListKind::DoorsFronts},
        {{"Command2", "AUTOMATIC"}, {false, true, false}, ListKind::DrawerBoxes},
        {{"AUTOMATIC", "AUTOMATIC"}, {false, false, false}, std::nullopt},
        {{"Option1"}, {false, false, true}, ListKind::DoorsFronts},  // a click on an option selects it
        {{"Option1", "Option1"}, {false, false, true}, ListKind::DoorsFronts},
        {{"AUTOOPT"}, {false, true, false}, ListKind::DrawerBoxes},
    };
    for (const auto& c : cases) {
        TallybookTestApp t;
        REPSELECT& s = t.app.repselect();
        for (const char* name : c.clicks) s.findChild<QAbstractButton*>(name)->click();
        EXPECT_EQ(Options(s), c.after) << c.clicks.front();
        EXPECT_EQ(s.listKind(), c.kind) << c.clicks.front();
    }
}

// Tab and Shift+Tab once round the window, from each choice of kind (box
// parts, which Tab crosses on the way to PRODUCE CUTLIST, among them), a
// click on another control and the window shown again change no option.
TEST(JobScreen, TheFocusComingOrGoingLeavesTheChosenKindAsItWas) {
    const struct {
        const char* caption;  // clicked first; nullptr keeps box parts
        std::vector<bool> kinds;
    } cases[] = {{nullptr, {true, false, false}},
                 {"DOORS", {false, false, false}},
                 {"AUTOMATIC", {false, true, false}},
                 {"Command2", {false, false, true}}};
    for (const auto& c : cases) {
        const std::string name = c.caption ? c.caption : "box parts";
        TallybookTestApp t;
        t.app.start();
        REPSELECT& s = t.app.repselect();
        TallybookTestApp::activate(s);
        if (c.caption) s.findChild<QAbstractButton*>(c.caption)->click();
        ASSERT_EQ(Options(s), c.kinds) << name;
        testsupport::WalkTabChain(s, false);
        EXPECT_EQ(Options(s), c.kinds) << name;
        testsupport::WalkTabChain(s, true);
        EXPECT_EQ(Options(s), c.kinds) << name;
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(s.NEWJOBNAME, Qt::LeftButton);
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        s.hide();
        TallybookTestApp::activate(s);
        EXPECT_TRUE(s.DOOROPT->hasFocus()) << name;
        EXPECT_EQ(Options(s), c.kinds) << name;
    }
}

// A click on an option sets it, a click on its caption inverts it, Space on
// an option sets it: each from another control, as a user does it. Each
// kind's option is named by its caption button, for a screen reader.
TEST(JobScreen, AClickOrSpaceOnAnOptionAndAClickOnItsCaptionChooseTheKind) {
    TallybookTestApp t;
    REPSELECT& s = t.app.repselect();
    TallybookTestApp::activate(s);
    // DOOROPT, AUTOOPT, Option1 after each step.
    testsupport::ExpectOptionSteps(s, s.NEWJOBNAME,
                                   {{"DOOROPT", false, {true, false, false}},
                                    {"DOORS", false, {false, false, false}},
                                    {"DOOROPT", false, {true, false, false}},
                                    {"AUTOOPT", false, {false, true, false}},
                                    {"Command2", false, {false, false, true}},
                                    {"Command2", false, {false, false, false}},
                                    {"DOOROPT", true, {true, false, false}},
                                    {"Option1", true, {false, false, true}}},
                                   [&s] { return Options(s); });
    testsupport::ExpectNamedByCaptions({{s.DOOROPT, s.DOORS}, {s.AUTOOPT, s.AUTOMATIC}, {s.Option1, s.Command2}});
}

// A whole job by the keyboard alone, from the folder list the window starts
// on: Tab to the files (the first one marked), Down picks the second, Tab to
// ADD (enabled by the file list), Enter adds it; Tab on to the job name, a
// name typed, Tab across the kinds to PRODUCE CUTLIST, Enter: the box parts
// list of the cabinet.
TEST(JobScreen, AWholeJobIsBuiltAndProducedByTheKeyboardAlone) {
    TallybookTestApp t;
    for (const char* id : {"K1", "K2"}) {
        const QString file = t.programFile(QString::fromLatin1(id) + ".CBE");
        ASSERT_TRUE(
            trevano::testing::SaveAsBoxdeskDoes(file.toStdString(), ExampleBaseCabinet(CabinetOverrides{.id = id})));
    }
    const QString k2 = t.programFile("K2.CBE");
    t.app.start();
    REPSELECT& s = t.app.repselect();
    TallybookTestApp::activate(s);
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        TallybookTestApp::settle();
    };
    const auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    ASSERT_EQ(focused(), "Dir1");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "File1");
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(s.picker->File1->selectedFileName(), "K2.CBE");
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), "ADDSINGLE");
    EXPECT_TRUE(s.picker->ADDSINGLE->isEnabled());
    press(Qt::Key_Return);
    EXPECT_EQ(s.picker->entries(), QStringList({k2}));
    for (const char* next : {"ADDALL", "TOPROCESS", "REMSINGLE", "REMALL", "NEWJOBNAME"}) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), next);
    }
    QTest::keyClicks(s.NEWJOBNAME, "SMITH");
    for (const char* next :
         {"AUTOMATIC", "AUTOOPT", "DOOROPT", "DOORS", "Command2", "Option1", "SSCommand1", "PROCESS"}) {
        press(Qt::Key_Tab);
        ASSERT_EQ(focused(), next);
    }
    press(Qt::Key_Return);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    ASSERT_NE(t.app.existing<CUTLIST>(), nullptr);
    EXPECT_TRUE(t.app.existing<CUTLIST>()->isVisible());
    EXPECT_EQ(t.app.state.Kind, ListKind::BoxParts);
    EXPECT_EQ(t.app.state.Job.tables.rowCount(), 1u);
    EXPECT_EQ(t.app.existing<CUTLIST>()->JOBNAME->text(), "SMITH");
    // Tab goes on past PRODUCE CUTLIST to the two buttons seen, and round.
    t.app.existing<CUTLIST>()->RETURN->click();
    TallybookTestApp::activate(s);
    s.PROCESS->setFocus(Qt::TabFocusReason);
    for (const char* next : {"SSCommand3", "SSCommand5", "Drive1", "Dir1"}) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }
}

TEST(JobScreen, TheJobNameIsSelectedOnTheFocusTrimmedWhenLeftAndEnterGoesToTheFolders) {
    TallybookTestApp t;
    REPSELECT& s = t.app.repselect();
    TallybookTestApp::activate(s);
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(s.NEWJOBNAME, "  SMITH KITCHEN  ");
    QTest::keyClick(s.NEWJOBNAME, Qt::Key_Return);
    EXPECT_TRUE(s.picker->Dir1->hasFocus());
    EXPECT_EQ(s.NEWJOBNAME->text(), "SMITH KITCHEN");
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    TallybookTestApp::settle();
    EXPECT_EQ(s.NEWJOBNAME->selectedText(), "SMITH KITCHEN");
}

// A click into the job name edits where it lands: the name is not selected.
TEST(JobScreen, AClickIntoTheJobNamePutsTheCursorWhereItLands) {
    TallybookTestApp t;
    REPSELECT& s = t.app.repselect();
    testsupport::CheckClickFromAnotherBox("REPSELECT", s.picker->Dir1, s.NEWJOBNAME, nullptr);
}

// Clicked once, left, and given the focus again by the list screen's
// RETURN: the job name is selected, and a name typed replaces it.
TEST(JobScreen, TheJobNameClickedBeforeIsSelectedWhenTheFocusComesBack) {
    TallybookTestApp t;
    REPSELECT& s = t.app.repselect();
    testsupport::CheckKeyboardFocusAfterAClickSelects("REPSELECT", s.picker->Dir1, s.NEWJOBNAME,
                                                      [&s] { s.focusJobName(); });
}

TEST(JobScreen, ProduceCutlistRefusesAnEmptyListFirstThenNoKind) {
    const struct {
        bool listed;
        bool clearKind;
        const char* message;
    } cases[] = {
        {false, true, "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."},
        {false, false, "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS."},
        {true, true, "YOU MUST SELECT A CUTLIST TYPE."},
    };
    for (const auto& c : cases) {
        TallybookTestApp t;
        REPSELECT& s = t.app.repselect();
        TallybookTestApp::activate(s);
        if (c.listed) s.picker->addEntry(t.saveCabinet("K1.CBE", ExampleBaseCabinet()));
        if (c.clearKind) s.DOORS->click();
        s.PROCESS->click();
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u) << c.message;
        EXPECT_EQ(t.doubles.messages.shown[0].text, c.message);
        EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
        EXPECT_TRUE(s.picker->TOPROCESS->hasFocus());
        EXPECT_EQ(t.app.existing<CUTLIST>(), nullptr);  // nothing stamped
        EXPECT_TRUE(s.isVisible());
    }
}

TEST(JobScreen, AFileAddedTwiceIsProcessedTwice) {
    TallybookTestApp t;
    t.saveCabinet("K1.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "K1"}));
    REPSELECT& s = t.app.repselect();
    s.picker->Dir1->setPath(t.job.path());
    s.picker->File1->setCurrentRow(0);
    s.picker->ADDSINGLE_Click();
    s.picker->ADDSINGLE_Click();
    ASSERT_EQ(s.picker->entries(), QStringList({t.jobFile("K1.CBE"), t.jobFile("K1.CBE")}));
    s.PROCESS->click();
    EXPECT_EQ(t.app.state.Job.tables.rowCount(), 2u);
    EXPECT_EQ(t.app.state.Job.tables.BaseCount, 2);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

// A NaN length and an infinite kick height (damaged files) and a cabinet
// 3E+38 long among three good ones: for every kind of list the three are
// named and the list is that of the good cabinets alone, line for line.
TEST(JobScreen, ProduceCutlistNamesDamagedAndAbsurdCabinetsAndListsTheOthersAsBefore) {
    const auto produce = [](TallybookTestApp& t, const char* kindButton, bool withBad, QStringList& names) {
        REPSELECT& s = t.app.repselect();
        const QString base = t.saveCabinet("BASE.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "SINK"}));
        const QString upper =
            t.saveCabinet("UPPER.CBE", trevano::testing::ExampleOverheadCabinet(CabinetOverrides{.id = "UPPER"}));
        const QString stack =
            t.saveCabinet("STACK.CBE", trevano::testing::ExampleDrawerStack(CabinetOverrides{.id = "STACK"}));
        CabinetRecord nan = ExampleBaseCabinet(CabinetOverrides{.id = "NAN"});
        nan.CabinetLength = std::numeric_limits<float>::quiet_NaN();
        CabinetRecord inf = ExampleBaseCabinet(CabinetOverrides{.type = "B2D2D", .id = "INF"});
        inf.KickHeight = std::numeric_limits<float>::infinity();
        CabinetRecord big = ExampleBaseCabinet(CabinetOverrides{.id = "BIG"});
        big.CabinetLength = 3e38f;
        names = {t.saveCabinet("NAN.CBE", nan), t.saveCabinet("INF.CBE", inf), t.saveCabinet("BIG.CBE", big)};
        const QStringList entries =
            withBad ? QStringList{base, names[0], upper, names[1], names[2], stack} : QStringList{base, upper, stack};
        for (const QString& entry : entries) s.picker->addEntry(entry);
        if (kindButton) s.findChild<QAbstractButton*>(kindButton)->click();
        s.PROCESS->click();
    };
    for (const char* kind : {static_cast<const char*>(nullptr), "AUTOOPT", "Option1"}) {
        const std::string name = kind ? kind : "DOOROPT";
        TallybookTestApp t;
        TallybookTestApp good;
        QStringList names, none;
        produce(t, kind, true, names);
        produce(good, kind, false, none);
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u) << name;
        EXPECT_EQ(t.doubles.messages.shown[0].text,
                  "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" + names.join("\n"))
            << name;
        EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
        EXPECT_TRUE(good.doubles.messages.shown.empty()) << name;
        const QStringList lines = t.app.existing<CUTLIST>()->lines();
        EXPECT_EQ(lines, good.app.existing<CUTLIST>()->lines()) << name;
        for (const QString& line : lines) EXPECT_FALSE(line.contains("#")) << line.toStdString();
        if (!kind) {
            EXPECT_TRUE(lines.contains("       22    Square Feet for ENDS"));
        }
    }
}

// 120 files that cannot be read: twenty named, then the count of the others.
TEST(JobScreen, ProduceCutlistNamesTwentyUnreadableFilesThenCountsTheRest) {
    TallybookTestApp t;
    REPSELECT& s = t.app.repselect();
    s.picker->addEntry(t.saveCabinet("K1.CBE", ExampleBaseCabinet()));
    const QStringList gone = testsupport::MissingCabinetFiles(t.job.path(), 120);
    for (const QString& entry : gone) s.picker->addEntry(entry);
    s.PROCESS->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    testsupport::ExpectTwentyNamedThenCounted(t.doubles.messages.shown[0].text, gone);
    EXPECT_TRUE(t.doubles.messages.shown[0].text.endsWith("\nAND 100 MORE."));
    EXPECT_EQ(t.app.state.Job.tables.rowCount(), 1u);
}

TEST(JobScreen, ADriveWhoseDiskIsNotReadySaysSoAndKeepsTheFolder) {
    TallybookTestApp t;
    t.doubles.drives.drives = {"/", "/media/floppy"};
    t.doubles.drives.failures["/media/floppy"] = DriveFailure::NotReady;
    REPSELECT& s = t.app.repselect();
    s.picker->Drive1->setCurrentIndex(1);
    s.picker->Drive1_Change(1);
    EXPECT_EQ(s.picker->folder(), t.folder.path());
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, "DISK NOT READY. CHECK DISK, THEN TRY AGAIN.");
    EXPECT_TRUE(t.doubles.messages.shown[0].title.isEmpty());
}

TEST(JobScreen, JobNotesStartsTheTextEditor) {
    TallybookTestApp t;
    t.app.repselect().SSCommand5->click();
    EXPECT_EQ(t.doubles.launcher.started, QStringList({"write.exe"}));
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST(JobScreen, BothExitsAndTheWindowBoxEndTheProgram) {
    for (int way = 0; way < 3; ++way) {
        TallybookTestApp t;
        t.app.start();
        REPSELECT& s = t.app.repselect();
        t.app.showHelp();  // an open help window does not keep the program
        if (way == 0) s.SSCommand3->click();
        if (way == 1) s.SSCommand2->click();
        if (way == 2) s.close();
        EXPECT_TRUE(t.ended) << way;
    }
}
