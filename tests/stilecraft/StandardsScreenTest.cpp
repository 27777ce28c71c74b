// The panel-door standards screen: opening at the job screen's place, the
// field rule through the boxes in both units, the units list, the
// constructions, saving, and going back.
#include <gtest/gtest.h>

#include "stilecraft/help/PDTEXT.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/standards/PANSTDS.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/FirstKeyCases.h"
#include "tests/support/OptionChecks.h"
#include "tests/support/TabChain.h"

using namespace trevano;

namespace {

struct StandardsScreen {
    StilecraftTestApp t;
    PANSTDS* s = nullptr;

    explicit StandardsScreen(bool withFile = true) {
        if (withFile) t.writeStandards();
        t.app.start();
        t.app.pdselect().EDITSTNDS->click();
        s = t.app.existing<PANSTDS>();
        StilecraftTestApp::activate(*s);
    }
    // Types into a box as a user would (its text replaced) and leaves it by Tab.
    void type(const char* box, const QString& text) {
        QLineEdit* b = s->box(box);
        b->setFocus(Qt::TabFocusReason);
        b->selectAll();
        if (text.isEmpty()) QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Tab);
    }
    QString text(const char* box) const { return s->box(box)->text(); }
    QByteArray file() const {
        QFile f(t.programFile("PDSTDS.DAT"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST(StandardsScreen, OpensAtTheJobScreensPlaceShowingTheFileInItsUnits) {
    StandardsScreen f;
    PANSTDS& s = *f.s;
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.pos(), f.t.app.pdselect().pos());
    EXPECT_EQ(s.focusWidget(), s.box("SDSW"));
    // SDSW has the focus: it holds no trailing blank while edited.
    EXPECT_EQ(f.text("SDSW"), " 2 1/4");
    EXPECT_EQ(f.text("SDTRW"), " 2 1/4 ");
    EXPECT_EQ(f.text("SDCSW"), " 3");
    EXPECT_EQ(f.text("SCUTDPTH"), " 3/8 ");
    EXPECT_EQ(s.DimsType->currentText(), "Fractional Inches");
    EXPECT_EQ(f.t.app.state.UnitsCode, 'F');
    EXPECT_TRUE(s.DOOROPT->value());
    EXPECT_FALSE(s.DOOROPT2->value());
    // Every box's caption is its buddy.
    for (QLineEdit* b : s.boxes) {
        const QLabel* caption = s.findChild<QLabel*>(b->objectName() + "Caption");
        ASSERT_NE(caption, nullptr) << b->objectName().toStdString();
        EXPECT_EQ(caption->buddy(), b);
    }
}

TEST(StandardsScreen, OpensAgainWhereTheJobScreenIsNow) {
    // Shown again after RETURN, the window takes the job screen's place
    // anew: frame on frame and inside on inside.
    StandardsScreen f;
    PDSELECT& job = f.t.app.pdselect();
    f.s->CANCEL->click();
    job.move(job.pos() + QPoint(37, 23));
    job.EDITSTNDS->click();
    EXPECT_TRUE(f.s->isVisible());
    EXPECT_EQ(f.s->pos(), job.pos());
    EXPECT_EQ(f.s->geometry().topLeft(), job.geometry().topLeft());
}

TEST(StandardsScreen, WithoutItsFileEveryBoxShowsZeroInMetrics) {
    StandardsScreen f(false);
    for (QLineEdit* b : f.s->boxes) EXPECT_EQ(b->text(), " 0") << b->objectName().toStdString();
    EXPECT_EQ(f.s->DimsType->currentText(), "Metrics");
    EXPECT_EQ(f.t.app.state.UnitsCode, 'M');
    EXPECT_TRUE(f.s->DOOROPT->value());  // as the window was made
    EXPECT_TRUE(f.s->FRONTOPT->value());
    EXPECT_TRUE(f.t.doubles.messages.shown.empty());
    EXPECT_FALSE(QFile::exists(f.t.programFile("PDSTDS.DAT")));  // reading never creates it
}

// A file cut short (10 bytes) or holding a size that is no number could not
// be read: the screen says so as PROCESS does, shows zeros, and writes
// nothing.
TEST(StandardsScreen, ADamagedFileSaysItCouldNotBeReadAndShowsZeros) {
    const QByteArray withNaN = StilecraftTestApp::StandardsWithNaN(&stilecraft::PanelDoorStandards::CutterDepth);
    for (const QByteArray& bytes : {withNaN.left(10), withNaN}) {
        StilecraftTestApp t;
        StilecraftTestApp::writeFile(t.programFile("PDSTDS.DAT"), bytes);
        t.app.start();
        t.app.pdselect().EDITSTNDS->click();
        PANSTDS& s = *t.app.existing<PANSTDS>();
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u) << bytes.size();
        EXPECT_EQ(t.doubles.messages.shown[0].text, "THE PANEL DOOR STANDARDS FILE PDSTDS.DAT COULD NOT BE READ.");
        EXPECT_EQ(t.doubles.messages.shown[0].title, "DATA ERROR");
        for (QLineEdit* b : s.boxes) EXPECT_EQ(b->text(), " 0") << b->objectName().toStdString();
        EXPECT_EQ(StilecraftTestApp::readFile(t.programFile("PDSTDS.DAT")), bytes);
    }
}

TEST(StandardsScreen, TheFieldRuleInBothUnits) {
    StandardsScreen f;
    f.type("SDSW", "1 1/2");
    EXPECT_EQ(f.text("SDSW"), "1 1/2");
    EXPECT_EQ(f.t.app.state.Working.DoorStileW, 1.5f);
    f.type("SDTRW", "1.5");
    EXPECT_EQ(f.text("SDTRW"), " 1 1/2 ");
    f.type("SDBRW", "");
    EXPECT_EQ(f.text("SDBRW"), " 0");
    EXPECT_EQ(f.t.app.state.Working.DoorBotRailW, 0.0f);
    // Decimal inches chosen and the list left: the boxes follow as they are left.
    f.s->DimsType->setFocus(Qt::TabFocusReason);
    f.s->DimsType->setCurrentIndex(0);
    f.s->box("SFSW")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.t.app.state.UnitsCode, 'D');
    f.type("SFSW", "3/4");
    EXPECT_EQ(f.text("SFSW"), " .75");
    f.type("SFTRW", "2.5in");
    EXPECT_EQ(f.text("SFTRW"), "2.5");
    EXPECT_EQ(f.t.app.state.Working.FrontTopRailW, 2.5f);
    EXPECT_EQ(f.text("SDCSW"), " 3");  // not left: not reformatted
    // Typing nothing but leaving clears the first-key flag.
    f.t.app.state.FirstKey.spend();
    f.type("SFBRW", "2");
    EXPECT_FALSE(f.t.app.state.FirstKey.spent());
}

TEST(StandardsScreen, EnterWalksTheBoxesAndEndsOnSave) {
    StandardsScreen f;
    const char* chain[] = {"SDSW",  "SDTRW", "SDBRW", "SDCSW",     "SDMAXWDTH",   "SDMAXHGT", "SDCRW",    "SFSW",
                           "SFTRW", "SFBRW", "SFCSW", "SFMAXWDTH", "SFMAXHEIGHT", "SFCRW",    "SCUTDPTH", "SPANRELIEF"};
    f.s->box("SDSW")->setFocus(Qt::TabFocusReason);
    for (std::size_t i = 0; i < std::size(chain); ++i) {
        ASSERT_TRUE(f.s->box(chain[i])->hasFocus()) << chain[i];
        QTest::keyClick(f.s->box(chain[i]), Qt::Key_Return);
    }
    EXPECT_TRUE(f.s->EDITSTNDS->hasFocus());
    f.s->DimsType->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.s->DimsType, Qt::Key_Return);
    EXPECT_TRUE(f.s->EDITSTNDS->hasFocus());
    EXPECT_TRUE(f.t.doubles.messages.shown.empty());  // nothing saved
}

// The screen has no first-key rule; its boxes are selected when Tab or Enter
// brings the focus, not when a click does.
TEST(StandardsScreen, AClickFromAnotherBoxPutsTheCursorWhereItLands) {
    StandardsScreen f;
    testsupport::CheckClickFromAnotherBox("standards", f.s->box("SDSW"), f.s->box("SDTRW"), nullptr);
    QTest::keyClick(f.s->box("SDTRW"), Qt::Key_Tab);
    EXPECT_EQ(f.t.app.state.Working.DoorTopRailW, 254.0f);
}

TEST(StandardsScreen, EnterIntoABoxClickedBeforeSelectsItsValue) {
    StandardsScreen f;
    testsupport::CheckKeyboardFocusAfterAClickSelects("standards", f.s->box("SDSW"), f.s->box("SDTRW"),
                                                      testsupport::EnterFrom(f.s->box("SDSW")));
}

// The standards in fractional units show fractions with a trailing blank.
TEST(StandardsScreen, EndBackspaceAndADigitChangeTheLastDigitOfAFraction) {
    StandardsScreen f;
    ASSERT_EQ(f.t.app.state.UnitsCode, 'F');
    testsupport::CheckEditAtTheEndOfAFraction("standards", f.s->box("SDSW"), f.s->box("SDTRW"), [&f] {
        EXPECT_EQ(f.t.app.state.Working.DoorTopRailW, 34.25f);
        EXPECT_EQ(f.text("SDTRW"), "34 1/4");
    });
}

TEST(StandardsScreen, SaveWritesTheWorkingValuesInTheChosenUnitsAndShowsThemSo) {
    StandardsScreen f;
    f.type("SDSW", "2.123456789");  // eight characters can be typed
    EXPECT_EQ(f.text("SDSW"), " 2 7/64 ");
    f.s->DimsType->setCurrentIndex(0);  // Decimal Inches
    f.s->DOORS2->click();               // Stiles Between Rails
    f.s->EDITSTNDS->click();
    ASSERT_EQ(f.t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(f.t.doubles.messages.shown[0].text, "PANNEL DOOR AND DRAWER FRONT STANDARDS HAVE BEEN SAVED.");
    EXPECT_TRUE(f.t.doubles.messages.shown[0].title.isEmpty());
    const QByteArray bytes = f.file();
    ASSERT_EQ(bytes.size(), 67);
    stilecraft::PanelDoorStandards expected = StilecraftTestApp::PanelStandards();
    expected.DoorStileW = 2.123456f;
    expected.DoorConstruction = 'S';
    expected.Units = 'D';
    const auto want = stilecraft::EncodePanelDoorStandards(expected);
    EXPECT_EQ(bytes, QByteArray(reinterpret_cast<const char*>(want.data()), 67));
    // Shown again from the file just written, in its units.
    EXPECT_EQ(f.text("SDSW"), " 2.123456");
    EXPECT_EQ(f.text("SCUTDPTH"), " .375");
    EXPECT_EQ(f.t.app.state.UnitsCode, 'D');
}

TEST(StandardsScreen, AConstructionWithNeitherOptionKeepsItsCode) {
    StandardsScreen f;
    f.s->DOORS->click();  // "Rails Between Stiles" was set: now neither
    EXPECT_FALSE(f.s->DOOROPT->value());
    EXPECT_FALSE(f.s->DOOROPT2->value());
    f.s->Command1->click();  // fronts: Stiles Between Rails
    f.s->EDITSTNDS->click();
    EXPECT_EQ(f.file()[20], 'R');
    EXPECT_EQ(f.file()[41], 'S');
}

TEST(StandardsScreen, AShowingUndoesUnsavedUnitsAndTypingButKeepsStoredValues) {
    StandardsScreen f;
    f.type("SDSW", "2");  // stored in the working values
    f.s->DimsType->setCurrentIndex(0);
    f.s->box("SDTRW")->setText("9");  // typed, never left
    f.s->CANCEL->click();
    EXPECT_FALSE(f.s->isVisible());
    EXPECT_TRUE(f.t.app.pdselect().isVisible());
    f.t.app.pdselect().EDITSTNDS->click();
    EXPECT_EQ(f.text("SDSW"), " 2");
    EXPECT_EQ(f.text("SDTRW"), " 2 1/4 ");
    EXPECT_EQ(f.s->DimsType->currentText(), "Fractional Inches");
    // PROCESS reads the file again: the unsaved edit never reaches a job.
    f.t.app.pdselect().picker->addEntry(f.t.saveCabinet("K.CBE", trevano::testing::ExampleBaseCabinet()));
    f.t.app.pdselect().PROCESS->click();
    EXPECT_EQ(f.t.app.state.Working.DoorStileW, 2.25f);
}

TEST(StandardsScreen, AFailedSaveSaysSoAndNeverConfirms) {
    StandardsScreen f;
    QFile::remove(f.t.programFile("PDSTDS.DAT"));
    QDir(f.t.folder.path()).mkdir("PDSTDS.DAT");  // a folder where the file should be
    f.s->EDITSTNDS->click();
    ASSERT_EQ(f.t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(f.t.doubles.messages.shown[0].text, "THE FILE COULD NOT BE SAVED.");
}

// Tab and Shift+Tab once round the window, a click on another control and
// the window shown again change no construction: SAVE STANDARDS then stores
// the codes the file held, rails between stiles or stiles between rails.
TEST(StandardsScreen, TheFocusComingOrGoingLeavesTheConstructionsAsTheyWere) {
    const struct {
        char doors, fronts;
        std::vector<bool> options;  // DOOROPT, DOOROPT2, FRONTOPT, FRONTOPT2
    } cases[] = {{'R', 'S', {true, false, false, true}}, {'S', 'R', {false, true, true, false}}};
    for (const auto& c : cases) {
        StilecraftTestApp t;
        stilecraft::PanelDoorStandards standards = StilecraftTestApp::PanelStandards();
        standards.DoorConstruction = c.doors;
        standards.FrontConstruction = c.fronts;
        t.writeStandards(standards);
        t.app.start();
        t.app.pdselect().EDITSTNDS->click();
        PANSTDS& s = *t.app.existing<PANSTDS>();
        StilecraftTestApp::activate(s);
        const auto options = [&s] {
            return std::vector<bool>{s.DOOROPT->value(), s.DOOROPT2->value(), s.FRONTOPT->value(),
                                     s.FRONTOPT2->value()};
        };
        ASSERT_EQ(options(), c.options) << c.doors;
        ASSERT_TRUE(s.box("SDSW")->hasFocus());
        const std::vector<std::string> forward = testsupport::WalkTabChain(s, false);
        EXPECT_EQ(options(), c.options) << c.doors;
        testsupport::WalkTabChain(s, true);
        EXPECT_EQ(options(), c.options) << c.doors;
        EXPECT_EQ(forward, std::vector<std::string>(
                               {"SDTRW",     "SDBRW",     "SDCSW",      "SDMAXWDTH",   "SDMAXHGT",   "SDCRW",
                                "DOOROPT",   "DOORS",     "DOOROPT2",   "DOORS2",      "SFSW",       "SFTRW",
                                "SFBRW",     "SFCSW",     "SFMAXWDTH",  "SFMAXHEIGHT", "SFCRW",      "FRONTOPT",
                                "Command2",  "FRONTOPT2", "Command1",   "SCUTDPTH",    "SPANRELIEF", "DimsType",
                                "EDITSTNDS", "CANCEL",    "SSCommand1", "SSCommand2",  "SDSW"}));
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(s.box("SDCRW"), Qt::LeftButton);
        s.DOOROPT->setFocus(Qt::TabFocusReason);
        s.CANCEL->click();
        t.app.pdselect().EDITSTNDS->click();
        StilecraftTestApp::activate(s);
        EXPECT_EQ(options(), c.options) << c.doors;
        s.EDITSTNDS->setFocus(Qt::TabFocusReason);
        QTest::keyClick(s.EDITSTNDS, Qt::Key_Return);
        const stilecraft::PanelDoorStandards saved =
            stilecraft::ReadPanelDoorStandardsFile(t.programFile("PDSTDS.DAT").toStdString()).standards;
        EXPECT_EQ(saved.DoorConstruction, c.doors);
        EXPECT_EQ(saved.FrontConstruction, c.fronts);
    }
}

// A click on an option sets it, a click on its caption inverts it, Space on
// an option sets it: each from another control, as a user does it. Each
// option is named by its caption button, for a screen reader.
TEST(StandardsScreen, AClickOrSpaceOnAnOptionAndAClickOnItsCaptionStillChoose) {
    StandardsScreen f;
    PANSTDS& s = *f.s;
    // DOOROPT, DOOROPT2, FRONTOPT, FRONTOPT2 after each step.
    const auto options = [&s] {
        return std::vector<bool>{s.DOOROPT->value(), s.DOOROPT2->value(), s.FRONTOPT->value(), s.FRONTOPT2->value()};
    };
    ASSERT_EQ(options(), std::vector<bool>({true, false, true, false}));
    testsupport::ExpectOptionSteps(s, s.box("SDCRW"),
                                   {{"DOOROPT", false, {true, false, true, false}},  // a set option stays set
                                    {"DOORS", false, {false, false, true, false}},   // its caption clears it
                                    {"DOOROPT", false, {true, false, true, false}},
                                    {"DOORS2", false, {false, true, true, false}},
                                    {"Command1", false, {false, true, false, true}},
                                    {"FRONTOPT", true, {false, true, true, false}},
                                    {"DOOROPT", true, {true, false, true, false}}},
                                   options);
    testsupport::ExpectNamedByCaptions(
        {{s.DOOROPT, s.DOORS}, {s.DOOROPT2, s.DOORS2}, {s.FRONTOPT, s.Command2}, {s.FRONTOPT2, s.Command1}});
}

TEST(StandardsScreen, ReturnAndTheWindowBoxGoBackToTheJobList) {
    StandardsScreen f;
    PDSELECT& job = f.t.app.pdselect();
    f.type("SDSW", "2");  // stored, never saved
    f.s->CANCEL->click();
    StilecraftTestApp::activate(job);
    EXPECT_EQ(job.focusWidget(), job.picker->TOPROCESS);
    // The window box discards the window: the next opening reads the file
    // into the working values again.
    job.NEWJOBNAME->setFocus(Qt::OtherFocusReason);
    job.EDITSTNDS->click();
    EXPECT_EQ(f.text("SDSW"), " 2");
    f.s->close();
    StilecraftTestApp::settle();
    EXPECT_EQ(f.t.app.existing<PANSTDS>(), nullptr);
    StilecraftTestApp::activate(job);
    EXPECT_EQ(job.focusWidget(), job.picker->TOPROCESS);
    job.EDITSTNDS->click();
    EXPECT_EQ(f.t.app.existing<PANSTDS>()->box("SDSW")->text(), " 2 1/4 ");
    EXPECT_EQ(f.t.app.state.Working.DoorStileW, 2.25f);
}

TEST(StandardsScreen, HelpAndCalculator) {
    StandardsScreen f;
    const QString folder = QDir::currentPath();
    f.s->SSCommand2->click();
    EXPECT_EQ(f.t.doubles.launcher.started, QStringList({"RECKONPAD.EXE"}));
    EXPECT_EQ(QDir::currentPath(), folder);  // the working folder is never changed
    f.s->SSCommand1->click();
    ASSERT_NE(f.t.app.existing<PDTEXT>(), nullptr);
    EXPECT_TRUE(f.t.app.existing<PDTEXT>()->isVisible());
}
