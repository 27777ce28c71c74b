// The job screen: its start, the options and their caption buttons, the job
// name, PROCESS's checks and the end of the program.
#include <gtest/gtest.h>

#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/process/PanelDoorStandards.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/SameControls.h"

using namespace trevano;
using trevano::testing::CabinetOverrides;
using trevano::testing::ExampleBaseCabinet;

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

TEST(JobScreen, SlabDoorsInvertsWhenTabbedIntoAndEndsSetWhenClicked) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    StilecraftTestApp::activate(s);
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    s.DOOROPT->setFocus(Qt::TabFocusReason);  // Tab from the job name
    EXPECT_EQ(Options(s), std::vector<bool>({true, false, true, false, true}));
    s.NEWJOBNAME->setFocus(Qt::BacktabFocusReason);
    s.DOOROPT->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Options(s), std::vector<bool>({false, false, true, false, true}));
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(s.DOOROPT, Qt::LeftButton);
    EXPECT_TRUE(s.DOOROPT->value());
}

TEST(JobScreen, TheJobNameIsSelectedOnTheFocusTrimmedWhenLeftAndEnterGoesToTheFolders) {
    StilecraftTestApp t;
    PDSELECT& s = t.app.pdselect();
    StilecraftTestApp::activate(s);
    t.app.state.FirstKey.set = true;
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(s.NEWJOBNAME, "  SMITH KITCHEN  ");
    QTest::keyClick(s.NEWJOBNAME, Qt::Key_Return);
    EXPECT_TRUE(s.picker->Dir1->hasFocus());
    EXPECT_EQ(s.NEWJOBNAME->text(), "SMITH KITCHEN");
    EXPECT_FALSE(t.app.state.FirstKey.set);
    s.NEWJOBNAME->setFocus(Qt::TabFocusReason);
    StilecraftTestApp::settle();
    EXPECT_EQ(s.NEWJOBNAME->selectedText(), "SMITH KITCHEN");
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

TEST(JobScreen, ProcessStopsWhenTheStandardsCannotBeRead) {
    StilecraftTestApp t;
    QDir(t.folder.path()).mkdir("PDSTDS.DAT");
    PDSELECT& s = t.app.pdselect();
    s.picker->addEntry(t.saveCabinet("K1.CBE", ExampleBaseCabinet()));
    s.PROCESS->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, "THE PANEL DOOR STANDARDS FILE PDSTDS.DAT COULD NOT BE READ.");
    EXPECT_EQ(t.app.state.Job.tables.Rows(), 0u);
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
