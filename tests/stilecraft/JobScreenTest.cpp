// The job screen: its start, the options and their caption buttons, the job
// name, PROCESS's checks and the end of the program.
#include <gtest/gtest.h>

#include <limits>

#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/partslistscreen/CUTLIST.h"
#include "stilecraft/process/PanelDoorStandards.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/FirstKeyCases.h"
#include "tests/support/OptionChecks.h"
#include "tests/support/SameControls.h"
#include "tests/support/TabChain.h"
#include "tests/support/UnreadableFiles.h"

using namespace trevano;
using trevano::testing::CabinetOverrides;
using trevano::testing::ExampleBaseCabinet;
using trevano::testing::ExampleDrawerStack;
using trevano::testing::ExampleOverheadCabinet;

namespace {

std::vector<bool> Options(const PDSELECT& s) {
    return {s.DOOROPT->value(), s.DOOROPT2->value(), s.DRWFRNTOPT->value(), s.DRWFRNTOPT2->value(), s.AUTOOPT->value()};
}

}  // namespace

TEST(JobScreen, StartsOnTheProgramFolderWithTheButtonsOff) {
    StilecraftTestApp t;
    StilecraftTestApp::writeFile(t.programFile("K1.CBE"), "");
    StilecraftTestApp::writeFile(t.programFile("extra.cdd"), "");
    StilecraftTestApp::writeFile(t.programFile("PANNEL.TXT"), "");
    t.app.start();
    PDSELECT& s = t.app.pdselect();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.picker->folder(), t.folder.path());
    EXPECT_EQ(s.picker->File1->fileNames(), QStringList({"extra.cdd", "K1.CBE"}));
    EXPECT_EQ(s.picker->DIRPATH->path(), t.folder.path() + "/");
    for (QWidget* b : {s.picker->ADDSINGLE, s.picker->ADDALL, s.picker->REMSINGLE, s.picker->REMALL})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Panel doors, slab fronts, automatic centre parts.
    EXPECT_EQ(Options(s), std::vector<bool>({false, true, true, false, true}));
    EXPECT_EQ(s.Label2->buddy(), s.NEWJOBNAME);
    EXPECT_EQ(s.picker->Label1->buddy(), s.picker->File1);
    EXPECT_EQ(s.picker->Label5->buddy(), s.picker->TOPROCESS);
    // Every control lies inside the window (the title strip runs past its
    // right edge, as designed).
    for (QWidget* w : s.findChildren<QWidget*>()) {
        if (w->parentWidget() == &s && !w->isHidden() && w != s.Picture5) {
            EXPECT_TRUE(s.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    EXPECT_FALSE(t.ended);
}

// The start shows the window before it makes the controls; the screen ends
// as one made whole, its focus on the folder list once it is active.
TEST(JobScreen, TheStartedScreenIsTheWholeOneWithTheFolderListFocused) {
    StilecraftTestApp t;
    t.app.start();
    PDSELECT& s = t.app.pdselect();
    PDSELECT whole(t.app);
    whole.setAttribute(Qt::WA_DeleteOnClose, false);
    whole.show();
    EXPECT_EQ(s.geometry(), whole.geometry());
    trevano::testing::ExpectSameControls(s, whole);
    StilecraftTestApp::activate(s);
    EXPECT_TRUE(s.picker->Dir1->hasFocus());
}

TEST(JobScreen, CaptionButtonsInvertTheirOptions) {
    const struct {
        const char* caption;
        std::vector<bool> after;  // DOOROPT, DOOROPT2, DRWFRNTOPT, DRWFRNTOPT2, AUTOOPT
    } cases[] = {
        {"DOORS", {true, false, true, false, true}},
        {"DOORS DOORS", {false, false, true, false, true}},  // clicked again while set: neither set
        {"DOORS2", {false, false, true, false, true}},       // clearing leaves neither door option set
        {"DRWFRNTS", {false, true, false, false, true}},
        {"DRWFRNTS2", {false, true, false, true, true}},
        {"AUTOMATIC", {false, true, true, false, false}},
    };
    for (const auto& c : cases) {
        StilecraftTestApp t;
        PDSELECT& s = t.app.pdselect();
        for (const QString& caption : QString(c.caption).split(' ')) s.findChild<QPushButton*>(caption)->click();
        EXPECT_EQ(Options(s), c.after) << c.caption;
    }
}

// Tab and Shift+Tab once round the window, from options set in several ways
// ("Slab Doors" set and clear among them), a click on another control and
// the window shown again change no option; the chain runs as designed.
TEST(JobScreen, TheFocusComingOrGoingLeavesEveryOptionAsItWas) {
    const struct {
        const char* captions;  // clicked first, blank separated
        std::vector<bool> options;
    } cases[] = {
        {"", {false, true, true, false, true}},
        {"DOORS DRWFRNTS2 AUTOMATIC", {true, false, false, true, false}},
        {"DOORS2 DRWFRNTS", {false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        StilecraftTestApp t;
        t.app.start();
        PDSELECT& s = t.app.pdselect();
        StilecraftTestApp::activate(s);
        for (const QString& caption : QString(c.captions).split(' ', Qt::SkipEmptyParts))
            s.findChild<QPushButton*>(caption)->click();
        ASSERT_EQ(Options(s), c.options) << c.captions;
        const std::vector<std::string> forward = testsupport::WalkTabChain(s, false);
        EXPECT_EQ(Options(s), c.options) << c.captions;
        testsupport::WalkTabChain(s, true);
        EXPECT_EQ(Options(s), c.options) << c.captions;
        EXPECT_EQ(forward, std::vector<std::string>(
                               {"File1",      "ADDSINGLE",   "ADDALL",     "TOPROCESS",  "REMSINGLE", "REMALL",
                                "NEWJOBNAME", "DOOROPT",     "DOORS",      "DOOROPT2",   "DOORS2",    "DRWFRNTOPT",
                                "DRWFRNTS",   "DRWFRNTOPT2", "DRWFRNTS2",  "AUTOOPT",    "AUTOMATIC", "EDITSTNDS",
                                "INDDORDF",   "PROCESS",     "SSCommand1", "SSCommand3", "Drive1",    "Dir1"}));
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(s.NEWJOBNAME, Qt::LeftButton);
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        s.hide();
        StilecraftTestApp::activate(s);
        EXPECT_TRUE(s.DOOROPT->hasFocus()) << c.captions;
        EXPECT_EQ(Options(s), c.options) << c.captions;
    }
}

// A click on an option sets it, a click on its caption inverts it, Space on
// an option sets it: each from another control, as a user does it. Each
// option is named by its caption button, for a screen reader.
TEST(JobScreen, AClickOrSpaceOnAnOptionAndAClickOnItsCaptionStillChoose) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    StilecraftTestApp::activate(s);
    // DOOROPT, DOOROPT2, DRWFRNTOPT, DRWFRNTOPT2, AUTOOPT after each step.
    testsupport::ExpectOptionSteps(s, s.NEWJOBNAME,
                                   {{"DOOROPT", false, {true, false, true, false, true}},
                                    {"DOORS", false, {false, false, true, false, true}},
                                    {"DOOROPT", false, {true, false, true, false, true}},
                                    {"DOOROPT2", true, {false, true, true, false, true}},
                                    {"DRWFRNTS2", false, {false, true, false, true, true}},
                                    {"AUTOMATIC", false, {false, true, false, true, false}},
                                    {"AUTOOPT", true, {false, true, false, true, true}},
                                    {"DOOROPT", true, {true, false, false, true, true}}},
                                   [&s] { return Options(s); });
    testsupport::ExpectNamedByCaptions({{s.DOOROPT, s.DOORS},
                                        {s.DOOROPT2, s.DOORS2},
                                        {s.DRWFRNTOPT, s.DRWFRNTS},
                                        {s.DRWFRNTOPT2, s.DRWFRNTS2},
                                        {s.AUTOOPT, s.AUTOMATIC}});
}

TEST(JobScreen, TheJobNameIsSelectedOnTheFocusTrimmedWhenLeftAndEnterGoesToTheFolders) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    StilecraftTestApp::activate(s);
    t.app.state.FirstKey.spend();
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(s.NEWJOBNAME, "  SMITH KITCHEN  ");
    QTest::keyClick(s.NEWJOBNAME, Qt::Key_Return);
    EXPECT_TRUE(s.picker->Dir1->hasFocus());
    EXPECT_EQ(s.NEWJOBNAME->text(), "SMITH KITCHEN");
    EXPECT_FALSE(t.app.state.FirstKey.spent());
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    StilecraftTestApp::settle();
    EXPECT_EQ(s.NEWJOBNAME->selectedText(), "SMITH KITCHEN");
}

// A click into the job name edits where it lands: the name is not selected.
TEST(JobScreen, AClickIntoTheJobNamePutsTheCursorWhereItLands) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    testsupport::CheckClickFromAnotherBox("PDSELECT", s.picker->Dir1, s.NEWJOBNAME, nullptr);
}

// Clicked once, left, and given the focus again by the parts list screen's
// RETURN: the job name is selected, and a name typed replaces it.
TEST(JobScreen, TheJobNameClickedBeforeIsSelectedWhenTheFocusComesBack) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    testsupport::CheckKeyboardFocusAfterAClickSelects("PDSELECT", s.picker->Dir1, s.NEWJOBNAME,
                                                      [&s] { s.focusJobName(); });
}

TEST(JobScreen, ProcessWithAnEmptyListSaysSoAndPutsTheFocusOnTheList) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    StilecraftTestApp::activate(s);
    s.PROCESS->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
    EXPECT_TRUE(s.picker->TOPROCESS->hasFocus());
    EXPECT_EQ(t.app.state.Job.tables.Rows(), 0u);
}

TEST(JobScreen, ProcessReadsTheListedCabinetsWithTheChosenStyles) {
    const struct {
        const char* caption;  // clicked before PROCESS; nullptr for none
        char doorStyle, frontStyle;
        bool autoCenter;
    } cases[] = {
        {nullptr, 'P', 'S', true},
        {"DOORS2", 'S', 'S', true},  // neither door option set: slab doors
        {"DRWFRNTS2", 'P', 'P', true},
        {"AUTOMATIC", 'P', 'S', false},
    };
    for (const auto& c : cases) {
        StilecraftTestApp t;
        t.writeStandards();
        const QString k1 = t.saveCabinet("K1.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "K1"}));
        PDSELECT& s = t.app.pdselect();
        s.picker->addEntry(k1);
        s.picker->addEntry(k1);  // listed twice, read twice
        if (c.caption) s.findChild<QPushButton*>(c.caption)->click();
        s.PROCESS->click();
        const auto& job = t.app.state.Job;
        ASSERT_EQ(job.tables.Rows(), 2u);
        EXPECT_EQ(job.tables.CabInfo[0].CabinetType, "B2D1D");
        EXPECT_EQ(job.tables.CabSizes[0], job.tables.CabSizes[1]);
        EXPECT_EQ(job.styles.DoorStyle, c.doorStyle);
        EXPECT_EQ(job.styles.FrontStyle, c.frontStyle);
        EXPECT_EQ(job.styles.AutoCenterDoors, c.autoCenter);
        EXPECT_EQ(t.app.state.Working.DoorStileW, 2.25f);  // the standards were read
        EXPECT_TRUE(t.doubles.messages.shown.empty());
    }
}

TEST(JobScreen, ProcessNamesTheFilesItCouldNotRead) {
    StilecraftTestApp t;
    const QString k1 = t.saveCabinet("K1.CBE", ExampleBaseCabinet());
    PDSELECT& s = t.app.pdselect();
    s.picker->addEntry(k1);
    s.picker->addEntry(t.jobFile("GONE.CBE"));
    s.PROCESS->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text,
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" + t.jobFile("GONE.CBE"));
    EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
    EXPECT_EQ(t.app.state.Job.tables.Rows(), 2u);
    EXPECT_FALSE(QFile::exists(t.jobFile("GONE.CBE")));  // reading never creates a file
}

// A standards file that cannot be read, one cut short (10 bytes) and one
// holding a size that is no number: PROCESS says so and stops; no list
// appears and nothing is written.
TEST(JobScreen, ProcessStopsWhenTheStandardsCannotBeRead) {
    const QByteArray withNaN = StilecraftTestApp::StandardsWithNaN(&stilecraft::PanelDoorStandards::DoorMaxWidth);
    const struct {
        const char* name;
        QByteArray bytes;  // empty: a folder of that name
    } cases[] = {{"a folder", {}}, {"10 bytes", withNaN.left(10)}, {"a NaN", withNaN}};
    for (const auto& c : cases) {
        StilecraftTestApp t;
        const QString standards = t.programFile("PDSTDS.DAT");
        if (c.bytes.isEmpty()) {
            QDir(t.folder.path()).mkdir("PDSTDS.DAT");
        } else {
            StilecraftTestApp::writeFile(standards, c.bytes);
        }
        PDSELECT& s = t.app.pdselect();
        s.picker->addEntry(t.saveCabinet("K1.CBE", ExampleBaseCabinet()));
        s.PROCESS->click();
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(t.doubles.messages.shown[0].text, "THE PANEL DOOR STANDARDS FILE PDSTDS.DAT COULD NOT BE READ.");
        EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR") << c.name;
        EXPECT_EQ(t.app.state.Job.tables.Rows(), 0u) << c.name;
        EXPECT_EQ(t.app.existing<CUTLIST>(), nullptr) << c.name;
        if (!c.bytes.isEmpty()) {
            EXPECT_EQ(StilecraftTestApp::readFile(standards), c.bytes) << c.name;
        }
    }
}

// A NaN door width and an infinite front height (damaged files), and a
// cabinet 3E+38 long among three good ones: the three are named, and both
// lists are those of the good cabinets alone, line for line.
TEST(JobScreen, ProcessNamesDamagedAndAbsurdCabinetsAndListsTheOthersAsBefore) {
    const auto process = [](StilecraftTestApp& t, bool withBad, QStringList& names) {
        t.writeStandards();
        PDSELECT& s = t.app.pdselect();
        const QString base = t.saveCabinet("BASE.CBE", ExampleBaseCabinet(CabinetOverrides{.id = "SINK"}));
        const QString upper = t.saveCabinet("UPPER.CBE", ExampleOverheadCabinet(CabinetOverrides{.id = "UPPER"}));
        const QString stack = t.saveCabinet("STACK.CBE", ExampleDrawerStack(CabinetOverrides{.id = "STACK"}));
        CabinetRecord nan = trevano::testing::ComputedAsSaved(ExampleBaseCabinet(CabinetOverrides{.id = "NAN"}));
        nan.DoorWidth = std::numeric_limits<float>::quiet_NaN();
        CabinetRecord inf = trevano::testing::ComputedAsSaved(ExampleBaseCabinet(CabinetOverrides{.id = "INF"}));
        inf.FrontHeight = std::numeric_limits<float>::infinity();
        CabinetRecord big = ExampleBaseCabinet(CabinetOverrides{.id = "BIG"});
        big.CabinetLength = 3e38f;
        names = {t.jobFile("NAN.CBE"), t.jobFile("INF.CBE"), t.jobFile("BIG.CBE")};
        EXPECT_TRUE(WriteRecordFile(names[0].toStdString(), nan));
        EXPECT_TRUE(WriteRecordFile(names[1].toStdString(), inf));
        EXPECT_EQ(t.saveCabinet("BIG.CBE", big), names[2]);
        const QStringList entries =
            withBad ? QStringList{base, names[0], upper, names[1], names[2], stack} : QStringList{base, upper, stack};
        for (const QString& entry : entries) s.picker->addEntry(entry);
        s.DRWFRNTS2->click();  // panel fronts too
        s.PROCESS->click();
    };
    StilecraftTestApp t;
    StilecraftTestApp good;
    QStringList names, none;
    process(t, true, names);
    process(good, false, none);
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text,
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" + names.join("\n"));
    EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
    EXPECT_TRUE(good.doubles.messages.shown.empty());
    CUTLIST& list = *t.app.existing<CUTLIST>();
    CUTLIST& goodList = *good.app.existing<CUTLIST>();
    EXPECT_EQ(StilecraftTestApp::items(list.ICUTLIST), StilecraftTestApp::items(goodList.ICUTLIST));
    list.Command1->click();
    goodList.Command1->click();
    const QStringList master = StilecraftTestApp::items(list.MCUTLIST);
    EXPECT_EQ(master, StilecraftTestApp::items(goodList.MCUTLIST));
    EXPECT_TRUE(master.contains("       6     Square Feet for PANNELS"));
    for (const QString& line : master) EXPECT_FALSE(line.contains("#")) << line.toStdString();
}

// 120 files that cannot be read: twenty named, then the count of the others.
TEST(JobScreen, ProcessNamesTwentyUnreadableFilesThenCountsTheRest) {
    StilecraftTestApp t;
    t.writeStandards();
    PDSELECT& s = t.app.pdselect();
    s.picker->addEntry(t.saveCabinet("K1.CBE", ExampleBaseCabinet()));
    const QStringList gone = testsupport::MissingCabinetFiles(t.job.path(), 120);
    for (const QString& entry : gone) s.picker->addEntry(entry);
    s.PROCESS->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    testsupport::ExpectTwentyNamedThenCounted(t.doubles.messages.shown[0].text, gone);
    EXPECT_TRUE(t.doubles.messages.shown[0].text.endsWith("\nAND 100 MORE."));
    EXPECT_NE(t.app.existing<CUTLIST>(), nullptr);  // the one cabinet read is listed
}

TEST(JobScreen, ExitAndTheWindowBoxEndTheProgram) {
    {
        StilecraftTestApp t;
        t.app.pdselect().SSCommand3->click();
        EXPECT_TRUE(t.ended);
    }
    {
        StilecraftTestApp t;
        t.app.start();
        t.app.pdselect().close();
        EXPECT_TRUE(t.ended);
    }
}
