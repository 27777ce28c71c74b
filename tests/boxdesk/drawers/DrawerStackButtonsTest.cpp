// The buttons of the stack-of-drawers screen: the checks and their messages,
// Produce Cutlist, Save Cabinet, New Cabinet, the calculator (from the button
// and from the picture), Help and the ways out.

#include "DrawerStackScreenFixture.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/start/QUITDILG.h"
#include "tests/boxdesk/WorkedCabinets.h"

#include <QDir>
#include <QFileInfo>

namespace trevano::testing {
namespace {

struct DrawerStackButtons : ::testing::Test, DrawerStackScreen {};

enum class Action { Cutlist, Save, Elevation };

TEST_F(DrawerStackButtons, ChecksStopTheActionWithTheirMessageAndFocus) {
    struct Case {
        const char* what;
        Action action;
        std::function<void(DrawerStackScreen&)> setUp;
        const char* message;
        const char* focus;  // "" the button pressed keeps it
    };
    const char* length = "CABINET LENGTH MUST BE GREATER THAN ZERO.";
    const char* kick = "KICK EXTENSION LENGTH MUST BE GREATER THAN ZERO.";
    const char* id = "YOU MUST ENTER A CABINET ID TO SAVE.";
    const char* drawers = "THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE GREATER THAN ZERO.";
    auto typed = [](const char* box, const char* text) {
        return [=](DrawerStackScreen& f) { f.typeAndLeave(f.screen->box(box), QString::fromLatin1(text)); };
    };
    auto sideWithoutLength = [](DrawerStackScreen& f) {
        f.click(f.screen->KickExtRight);
        f.focus(f.screen->CABID);
    };
    const Case cases[] = {
        {"empty length", Action::Cutlist, [](DrawerStackScreen& f) { f.screen->CABLGTH->clear(); }, length, "CABLGTH"},
        {"length 0", Action::Cutlist, typed("CABLGTH", "0"), length, "CABLGTH"},
        {"negative length", Action::Cutlist, typed("CABLGTH", "-24"), length, "CABLGTH"},
        {"a side without a length", Action::Cutlist, sideWithoutLength, kick, "KickExt"},
        {"the kick before the length", Action::Cutlist,
         [&](DrawerStackScreen& f) {
             sideWithoutLength(f);
             f.screen->CABLGTH->clear();
         },
         kick, "KickExt"},
        {"no remaining drawer", Action::Cutlist, typed("NUMOPENS", "0"), drawers, ""},
        {"an empty count", Action::Cutlist,
         [](DrawerStackScreen& f) {
             f.screen->NUMOPENS->clear();
             f.focus(f.screen->NUMOPENS);
             f.focus(f.screen->CABID);
         },
         drawers, ""},
        {"a side without a length, kick hidden", Action::Cutlist,
         [](DrawerStackScreen& f) {
             f.click(f.screen->KickExtLeft);
             f.typeAndLeave(f.screen->KICKHGT, QStringLiteral("0"));
         },
         kick, "KICKHGT"},
        {"save: empty id", Action::Save, [](DrawerStackScreen& f) { f.screen->CABID->clear(); }, id, "CABID"},
        {"save: the kick before the id", Action::Save,
         [&](DrawerStackScreen& f) {
             f.screen->CABID->clear();
             sideWithoutLength(f);
             f.focus(f.screen->CABLGTH);
         },
         kick, "KickExt"},
        {"save: no remaining drawer", Action::Save, typed("NUMOPENS", "0"), drawers, ""},
        {"elevation: the kick first", Action::Elevation, sideWithoutLength, kick, "KickExt"},
        {"elevation: empty length", Action::Elevation, [](DrawerStackScreen& f) { f.screen->CABLGTH->clear(); }, length,
         "CABLGTH"},
        {"elevation: no remaining drawer", Action::Elevation, typed("NUMOPENS", "0"), drawers, "CABID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawerStackScreen f;
        f.openExample();
        c.setUp(f);
        const QByteArray before = recordBytes(f.cabinet());
        QAbstractButton* button = c.action == Action::Save ? f.screen->SAVECAB : f.screen->PRDCLIST;
        if (c.action == Action::Elevation) {
            f.focus(f.screen->CABID);
            f.screen->VIEWELEV_Click();
            BoxdeskTestApp::settle();
        } else {
            f.click(button);
        }
        ASSERT_EQ(f.t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(f.t.doubles.messages.shown[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(f.t.doubles.messages.shown[0].title, QStringLiteral("DATA ERROR"));
        EXPECT_EQ(f.focusedName(), *c.focus ? QString::fromLatin1(c.focus) : button->objectName());
        // Nothing else happened: no computation, no cut list, no dialog.
        EXPECT_TRUE(f.screen->isVisible());
        EXPECT_EQ(f.t.app.existing<CUTLIST>(), nullptr);
        EXPECT_TRUE(f.t.doubles.dialog.uses.empty());
        EXPECT_EQ(recordBytes(f.cabinet()), before);
    }
}

// After the checks and the computation: thirty drawers under the top one
// in a 34 1/2 cabinet get fronts of (1/2 + 29 + 1/2 - 6 - 30 x 1/8) / 30,
// less than their boxes' clearances (no line lists such boxes: the drawer
// box is named); a stack of no length has no floor (Save Cabinet has no
// length check of its own). Refused by a click or by the keyboard, before
// the cut list or the save dialog, by a message that names the part.
TEST_F(DrawerStackButtons, RefusesACabinetWhosePartsCannotExist) {
    ExpectEachPartsRefusal<DrawerStackScreen>(
        {
            {"thirty drawers, clicked", "NUMOPENS", "30", PartsRoad::Click, "Drawer Box"},
            {"thirty drawers, by Enter", "NUMOPENS", "30", PartsRoad::Keyboard, "Drawer Box"},
            {"save: thirty drawers", "NUMOPENS", "30", PartsRoad::Save, "Drawer Box"},
            {"save: no length", "CABLGTH", "0", PartsRoad::Save, "Floor"},
        },
        [](DrawerStackScreen& f) { f.openExample(); });
}

// Only "F" lists fractions; "D", "M" and any other letter list decimals.
TEST_F(DrawerStackButtons, ProduceCutlistListsTheComputedCabinetByItsUnits) {
    for (const char* units : {"F", "D", "M", " "}) {
        SCOPED_TRACE(units);
        DrawerStackScreen f;
        f.openExample(units);
        f.screen->CABID->clear();  // no id needed for a cut list
        f.click(f.screen->PRDCLIST);
        EXPECT_TRUE(f.t.doubles.messages.shown.empty());
        const WorkedCabinet worked = WorkedDrawerStack(ExampleDrawerStack({.units = units}));
        EXPECT_EQ(recordBytes(f.cabinet()), recordBytes(worked.cabinet));
        CUTLIST* cutlist = f.t.app.existing<CUTLIST>();
        ASSERT_NE(cutlist, nullptr);
        EXPECT_EQ(cutlist->listLines(),
                  WorkedLines(worked, *units == 'F' ? FractionalSDCutlistLines : DecMetSDCutlistLines));
        EXPECT_EQ(cutlist->CABINETID->text(), QStringLiteral("DRAWERS 1"));
        EXPECT_TRUE(cutlist->isVisible());
        EXPECT_FALSE(f.screen->isVisible());
        EXPECT_EQ(cutlist->geometry(), f.screen->geometry());
    }
}

TEST_F(DrawerStackButtons, SaveWritesTheComputedRecordToTheChosenCbeFile) {
    openExample();
    // A kick extension of its own, to the left; a negative length passes.
    click(screen->KickExtLeft);
    typeAndLeave(screen->KickExt, QStringLiteral("-2"));
    screen->CABID->setText(QStringLiteral(" 12/3 A "));
    focus(screen->CABID);
    focus(screen->CABLGTH);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("D1")));
    click(screen->SAVECAB);

    expectCabinetSaveDialog(QStringLiteral("12-3 A"));

    CabinetRecord expected = WorkedDrawerStack(ExampleDrawerStack({.id = "12/3 A"})).cabinet;
    expected.KickExtension = -2;
    SetText(expected.KickExtensionSide, "L");
    expectSaved(QStringLiteral("D1.cbe"), expected);
}

TEST_F(DrawerStackButtons, CancelWritesNothingAndAFailedWriteSaysSo) {
    openExample();
    screen->CABID->setText(QStringLiteral("D1"));
    // A folder cannot be replaced by a cabinet file.
    QDir(t.folder.path()).mkdir(QStringLiteral("OLD.cbe"));
    t.doubles.dialog.answers = {QString(), t.programFile(QStringLiteral("OLD.cbe"))};
    click(screen->SAVECAB);
    EXPECT_TRUE(QDir(t.folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    click(screen->SAVECAB);
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_TRUE(QFileInfo(t.programFile(QStringLiteral("OLD.cbe"))).isDir());
}

TEST_F(DrawerStackButtons, NewCabinetClearsTheCabinetAndTheKickAndReturnsToSelection) {
    openExample();
    cabinet().DoorOverlayBottom = 0.5f;
    screen->CABID->setText(QStringLiteral("D1"));
    click(screen->KickExtLeft);
    typeAndLeave(screen->KickExt, QStringLiteral("3"));
    screen->setGeometry(50, 60, 639, 452);
    click(screen->butNEWCAB);

    CabinetRecord cleared{};
    cleared.DoorOverlayBottom = 0.5f;
    ClearCabinetRecord(cleared);
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(cleared));
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_FALSE(screen->KickExtRight->isChecked());
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->KickExt->isEnabled());
    // The boxes keep their texts until the next ACCEPT or load.
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("D1"));
    EXPECT_EQ(screen->NUMOPENS->text(), QStringLiteral(" 3"));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(t.app.selscrn().isVisible());
    EXPECT_EQ(t.app.selscrn().geometry(), QRect(50, 60, 639, 452));
}

TEST_F(DrawerStackButtons, CalculatorHelpExitAndTheWindowBox) {
    open();
    click(screen->SSCommand1);
    QTest::mouseClick(screen->picture.Picture1, Qt::LeftButton, {}, QPoint(150, 200));
    // A click on the picture's caption reaches the picture too.
    QTest::mouseClick(screen->findChild<QLabel*>("Label17"), Qt::LeftButton);
    // Each time the calculator of the program folder, by its full path.
    EXPECT_EQ(t.doubles.launcher.started, QStringList(3, t.programFile(QStringLiteral("RECKONPAD.EXE"))));
    click(screen->SSCommand2);
    EXPECT_TRUE(t.app.txtfile().isVisible());
    EXPECT_TRUE(screen->isVisible());

    expectExitAndCloseBoxShowTheExitDialog(screen->SSCommand7);
}

}  // namespace
}  // namespace trevano::testing
