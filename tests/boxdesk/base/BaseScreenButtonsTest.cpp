// The buttons of the base cabinet screen: the checks and their messages,
// Produce Cutlist, Save Cabinet, New Cabinet, and the ways out.

#include "BaseScreenFixture.h"
#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/kit/SaveCabinetFile.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/start/QUITDILG.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/help/TXTFILE.h"
#include "tests/boxdesk/WorkedCabinets.h"
#include "tests/support/ExampleCabinets.h"

#include <QDir>
#include <QFile>

namespace trevano::testing {
namespace {

// The screen's buttons are tested through the BaseScreen helpers. Most tests start from
// openExample(), the worked example in F units with its id and length typed in.
struct BaseScreenButtons : ::testing::Test, BaseScreen {};

// Each case spoils one input and clicks Produce Cutlist or Save Cabinet. It then expects one DATA
// ERROR message, the focus on the named box, and the record unchanged byte for byte. The length
// rows click Produce Cutlist, the id row clicks Save Cabinet, and the kick rows use both.
TEST_F(BaseScreenButtons, ChecksStopTheActionWithTheirMessageAndFocus) {
    struct Case {
        const char* what;
        bool save;
        std::function<void(BaseScreen&)> setUp;
        const char* message;
        const char* focus;
    };
    const char* length = "CABINET LENGTH MUST BE GREATER THAN ZERO.";
    const char* kick = "KICK EXTENSION LENGTH MUST BE GREATER THAN ZERO.";
    const char* id = "YOU MUST ENTER A CABINET ID TO SAVE.";
    // Builds a set-up that types the given text into the length box and leaves it. The captured
    // pointer is a string literal, so it outlives the case table.
    auto typeLength = [](const char* text) {
        return [text](BaseScreen& f) { f.typeAndLeave(f.screen->CABLGTH, QString::fromLatin1(text)); };
    };
    // Ticks a side while the length is 0, which puts the focus in KickExt, then moves the focus to
    // the id box. After that, a focus landing back on KickExt can only come from the check.
    auto tickWithoutLength = [](BaseScreen& f) {
        f.click(f.screen->KickExtRight);
        f.focus(f.screen->CABID);
    };
    // '0.01' in F is stored as typed, yet it is refused as a length of zero, like the ' 0' the box
    // shows for it.
    const Case cases[] = {
        {"empty length", false,
         [](BaseScreen& f) { f.screen->CABLGTH->clear(); }, length, "CABLGTH"},
        {"length 0", false, typeLength("0"), length, "CABLGTH"},
        {"negative length", false, typeLength("-30"), length,
         "CABLGTH"},
        {"length below a 64th in F", false, typeLength("0.01"),
         length, "CABLGTH"},
        {"kick side without length", false, tickWithoutLength, kick,
         "KickExt"},
        {"empty id", true,
         [](BaseScreen& f) { f.screen->CABID->clear(); }, id, "CABID"},
        {"save: kick side without length", true, tickWithoutLength,
         kick, "KickExt"},
        {"kick side without length, kick hidden", false,
         [](BaseScreen& f) {
             // With the kick group hidden, the length box cannot take the focus, so the refusal
             // focuses the kick height box instead.
             f.click(f.screen->KickExtLeft);
             f.typeAndLeave(f.screen->KICKHGT, QStringLiteral("0"));
         },
         kick, "KICKHGT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh fixture, so one case's messages, focus and record never reach the
        // next.
        BaseScreen f;
        f.openExample();
        c.setUp(f);
        // The snapshot is taken after the set-up, so the comparison catches only what the click
        // itself stored.
        const QByteArray before = recordBytes(f.cabinet());
        // The cast gives both arms of the conditional the common button type.
        f.click(c.save ? static_cast<QAbstractButton*>(f.screen->SAVECAB) : f.screen->PRDCLIST);
        ASSERT_EQ(f.t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(f.t.doubles.messages.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(f.t.doubles.messages.shown[0].title, QStringLiteral("DATA ERROR"));
        EXPECT_EQ(f.focusedName(), QString::fromLatin1(c.focus));
        // Nothing else happened: no cut list, no dialog, nothing stored.
        EXPECT_TRUE(f.screen->isVisible());
        EXPECT_TRUE(f.t.doubles.dialog.uses.empty());
        EXPECT_EQ(recordBytes(f.cabinet()), before);
    }
}

// After the checks and the computation: a drawer opening of 28 3/8 leaves
// the doors 1/2 + (34 1/2 - 35 3/8) + 1/2 - 1/8 = 0 high, and a cabinet of
// no length has no floor (Save Cabinet has no length check of its own).
// Refused by a click or by the keyboard, before the cut list or the save
// dialog, by a message that names the part.
TEST_F(BaseScreenButtons, RefusesACabinetWhosePartsCannotExist) {
    // Each row gives the case name, the box, the text typed into it, the way the action is started
    // and the part the message must name.
    ExpectEachPartsRefusal<BaseScreen>(
        {
            {"doors of no height, clicked", "DOHGT", "28 3/8", PartsRoad::Click, "Door(s)"},
            {"doors of no height, by Enter", "DOHGT", "28 3/8", PartsRoad::Keyboard, "Door(s)"},
            {"save: doors of no height", "DOHGT", "28 3/8", PartsRoad::Save, "Door(s)"},
            {"save: no length", "CABLGTH", "0", PartsRoad::Save, "Floor"},
        },
        [](BaseScreen& f) { f.openExample(); });
}

// In both F and D, ticking the sink box and clicking Produce Cutlist must show no message. It must
// store the worked cabinet with SinkBox 'Y' and show that cabinet's cut list in place of the
// screen.
TEST_F(BaseScreenButtons, ProduceCutlistListsTheComputedCabinet) {
    for (const char* units : {"F", "D"}) {
        SCOPED_TRACE(units);
        BaseScreen f;
        f.openExample(units);
        f.click(f.screen->sboxy);
        f.click(f.screen->PRDCLIST);
        EXPECT_TRUE(f.t.doubles.messages.shown.empty());
        CabinetRecord example = ExampleBaseCabinet({.units = units});
        SetText(example.SinkBox, "Y");
        WorkedCabinet worked = WorkedBaseCabinet(example);
        // The sink rail fills the drawer zone (1 1/2 + 5 + 3/4), the drawer
        // sides go, the top supports lose the edging.
        worked.sizes.SinkRailHeight = 7.25f;
        worked.sizes.DrawerSideHeight = 0;
        worked.sizes.TopSupportLength = 22.4375f;
        EXPECT_EQ(recordBytes(f.cabinet()), recordBytes(worked.cabinet));
        CUTLIST* cutlist = f.t.app.existing<CUTLIST>();
        ASSERT_NE(cutlist, nullptr);
        EXPECT_EQ(cutlist->listLines(), WorkedLines(worked, BaseCutlistLines));
        EXPECT_TRUE(cutlist->isVisible());
        EXPECT_FALSE(f.screen->isVisible());
    }
}

// The box text ' 12/3 A ' is proposed as the file name '12-3 A': trimmed, with its '/' mapped to
// '-'. The dialog is answered with 'K1', so the file gets the .cbe extension. The record written
// is the worked example with that id and SinkBox 'N', since the sink box was left unticked.
TEST_F(BaseScreenButtons, SaveWritesTheComputedRecordToTheChosenCbeFile) {
    openExample();
    screen->CABID->setText(QStringLiteral(" 12/3 A "));
    // The focus goes into the id box and out again, so that leaving it stores the typed id in the
    // record.
    focus(screen->CABID);
    focus(screen->CABLGTH);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("K1")));
    click(screen->SAVECAB);

    expectCabinetSaveDialog(QStringLiteral("12-3 A"));
    // The shared dialog keeps its own default extension and title.
    EXPECT_EQ(t.app.CmDialog1.settings.defaultExt, QStringLiteral("cbd"));
    EXPECT_EQ(t.app.CmDialog1.settings.title, QStringLiteral("Open Cabinet"));

    CabinetRecord expected = WorkedBaseCabinet(ExampleBaseCabinet({.id = "12/3 A"})).cabinet;
    SetText(expected.SinkBox, "N");
    expectSaved(QStringLiteral("K1.cbe"), expected);
}

// A name with its own extension, 'K1.v2', is written as is, 511 bytes. The second save is answered
// with an empty name, which cancels: no other file appears and no message shows.
TEST_F(BaseScreenButtons, SaveKeepsATypedExtensionAndCancelWritesNothing) {
    openExample();
    t.doubles.dialog.answers = {t.programFile(QStringLiteral("K1.v2")), QString()};
    click(screen->SAVECAB);
    EXPECT_EQ(fileBytes(QStringLiteral("K1.v2")).size(), 511);
    click(screen->SAVECAB);
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("K1.v2")});
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

// Both saves fail: one because a folder already holds the name, the other because its folder does
// not exist. Each shows the same message, and the folder named OLD.cbe is still a folder.
TEST_F(BaseScreenButtons, AFailedSaveSaysSoAndLeavesTheOldFileWhole) {
    openExample();
    // A folder cannot be replaced by a cabinet file.
    QDir(t.folder.path()).mkdir(QStringLiteral("OLD.cbe"));
    t.doubles.dialog.answers = {t.programFile(QStringLiteral("OLD.cbe")),
                                t.programFile(QStringLiteral("no such folder/K1.cbe"))};
    click(screen->SAVECAB);
    click(screen->SAVECAB);
    ASSERT_EQ(t.doubles.messages.shown.size(), 2u);
    for (const auto& shown : t.doubles.messages.shown) EXPECT_EQ(shown.text, QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_TRUE(QFileInfo(t.programFile(QStringLiteral("OLD.cbe"))).isDir());
}

// The expected record is the example cleared by ClearCabinetRecord, with DoorOverlayBottom at the
// 0.5 set before the click. New Cabinet also unticks both kick sides, shows '0' in the now
// disabled length box and goes back to the selection screen.
TEST_F(BaseScreenButtons, NewCabinetClearsTheCabinetAndTheKickAndReturnsToSelection) {
    openExample();
    cabinet().DoorOverlayBottom = 0.5f;
    click(screen->sboxy);
    click(screen->butNEWCAB);
    CabinetRecord cleared = ExampleBaseCabinet();
    ClearCabinetRecord(cleared);
    cleared.DoorOverlayBottom = 0.5f;
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(cleared));
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_FALSE(screen->KickExtRight->isChecked());
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->KickExt->isEnabled());
    // The boxes and the sink option stay as they were.
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("SINK LEFT"));
    EXPECT_TRUE(screen->sboxy->isChecked());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(t.app.selscrn().isVisible());
}

// The calculator is started through the launcher. The help button shows the text file screen while
// the base screen stays visible with VIEWELEV still enabled. The exit button and the window box
// both lead to the exit dialog.
TEST_F(BaseScreenButtons, CalculatorHelpExitAndTheWindowBox) {
    open();
    click(screen->SSCommand1);
    // By its full path in the program folder.
    EXPECT_EQ(t.doubles.launcher.started, QStringList{t.programFile(QStringLiteral("RECKONPAD.EXE"))});
    click(screen->SSCommand2);
    EXPECT_TRUE(t.app.txtfile().isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->VIEWELEV->isEnabled());

    expectExitAndCloseBoxShowTheExitDialog(screen->SSCommand7);
}

}  // namespace
}  // namespace trevano::testing
