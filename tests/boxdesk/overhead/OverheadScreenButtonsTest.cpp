// The buttons of the overhead screen: the checks and their messages,
// Produce Cutlist with the door count, Save Cabinet, New Cabinet, View
// Elevation's check and the ways out.

#include "OverheadScreenFixture.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/start/QUITDILG.h"
#include "tests/boxdesk/WorkedCabinets.h"

#include <QDir>
#include <QFileInfo>

namespace trevano::testing {
namespace {

struct OverheadScreenButtons : ::testing::Test, OverheadScreen {};

TEST_F(OverheadScreenButtons, TheLengthCheckStopsTheCutlistAndTheElevation) {
    struct Case {
        const char* what;
        const char* length;  // typed and left; nullptr: the box emptied
    };
    const Case cases[] = {{"empty", nullptr}, {"0", "0"}, {"-5", "-5"}, {"below a 64th in F", "0.01"}};
    for (bool elevation : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (elevation ? " (elevation)" : ""));
            OverheadScreen f;
            f.open("OHM", "F");
            f.cabinet().DoorWidth = 1;
            f.cabinet().OHDoorCount = 5;
            f.t.app.state.PartSizes.EndLength = 99;
            if (c.length)
                f.typeAndLeave(f.screen->CABLGTH, QString::fromLatin1(c.length));
            else
                f.screen->CABLGTH->clear();
            const QByteArray before = recordBytes(f.cabinet());
            if (elevation)
                f.screen->VIEWELEV_Click();
            else
                f.click(f.screen->PRDCLIST);
            ASSERT_EQ(f.messages().size(), 1u);
            EXPECT_EQ(f.messages()[0].text, QStringLiteral("CABINET LENGTH MUST BE GREATER THAN ZERO."));
            EXPECT_EQ(f.messages()[0].title, QStringLiteral("DATA ERROR"));
            EXPECT_EQ(f.focused(), f.screen->CABLGTH);
            // Nothing computed, the door count not stored.
            EXPECT_EQ(recordBytes(f.cabinet()), before);
            EXPECT_EQ(f.t.app.state.PartSizes.EndLength, 99.0f);
            EXPECT_TRUE(f.screen->isVisible());
        }
    }
}

TEST_F(OverheadScreenButtons, ProduceCutlistStoresTheDoorCountComputesAndLists) {
    struct Case {
        const char* type;
        const char* units;
        bool twoDoors;  // the option chosen on the screen
        std::int16_t stored;
        float doorWidth;  // one door: 29 1/2 - 1/8; each of two: (29 1/2 - 1/8) / 2 - 1/8
    };
    // The microwave cabinet's door count decides its doors; the other types
    // have theirs whatever the count.
    const Case cases[] = {{"OHM", "F", true, 2, 14.5625f},
                          {"OHM", "D", false, 1, 29.375f},
                          {"OH2D", "M", false, 1, 14.5625f},
                          {"OH1D", "F", true, 2, 29.375f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.units);
        OverheadScreen f;
        f.open(c.type, c.units);
        f.cabinet().OHDoorCount = c.twoDoors ? 1 : 2;  // the record's count does not decide
        (c.twoDoors ? f.screen->TwoDoor : f.screen->OneDoor)->setChecked(true);
        f.click(f.screen->PRDCLIST);
        EXPECT_TRUE(f.messages().empty());
        CabinetRecord example = ExampleOverheadCabinet({.type = c.type, .units = c.units});
        example.OHDoorCount = c.stored;
        WorkedCabinet worked = std::string(c.type) == "OHM" ? WorkedMicrowaveCabinet(example)
                                                             : WorkedOverheadCabinet(example);
        worked.cabinet.DoorWidth = c.doorWidth;
        EXPECT_EQ(f.shownList(), WorkedLines(worked, OHCutlistLines));
        EXPECT_EQ(recordBytes(f.cabinet()), recordBytes(worked.cabinet));
        EXPECT_FALSE(f.screen->isVisible());
    }
}

TEST_F(OverheadScreenButtons, SaveStoresTheCountComputesAndWritesTheCbeFile) {
    open("OHM", "F");
    screen->TwoDoor->setChecked(true);
    cabinet().OHDoorCount = 1;
    screen->CABID->setText(QStringLiteral(" 12/3 A "));
    focus(screen->CABID);
    focus(screen->CABLGTH);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("K1")));
    click(screen->SAVECAB);

    ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
    const ScriptedFileDialog::Use& use = t.doubles.dialog.uses[0];
    EXPECT_TRUE(use.save);
    EXPECT_EQ(use.settings.filter, QStringLiteral("Cabinets (*.cbe)|*.cbe"));
    EXPECT_EQ(use.settings.fileName, QStringLiteral("12-3 A"));
    EXPECT_EQ(use.settings.flags, 0x200806u);

    CabinetRecord example = ExampleOverheadCabinet({.type = "OHM", .id = "12/3 A"});
    example.OHDoorCount = 2;
    EXPECT_EQ(fileBytes(QStringLiteral("K1.cbe")), recordBytes(WorkedMicrowaveCabinet(example).cabinet));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(focused(), screen->CABID);
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(OverheadScreenButtons, SaveWithoutAnIdStillComputesButWritesNothing) {
    open("OHM", "D");
    screen->TwoDoor->setChecked(true);
    screen->CABID->clear();
    cabinet().DoorHeight = cabinet().DoorWidth = 0;
    click(screen->SAVECAB);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("YOU MUST ENTER A CABINET ID TO SAVE."));
    EXPECT_EQ(messages()[0].title, QStringLiteral("DATA ERROR"));
    EXPECT_EQ(focused(), screen->CABID);
    EXPECT_TRUE(t.doubles.dialog.uses.empty());
    EXPECT_EQ(cabinet().OHDoorCount, 2);
    EXPECT_EQ(cabinet().DoorHeight, 13.625f);  // the microwave cabinet's two doors
    EXPECT_EQ(cabinet().DoorWidth, 14.5625f);
    // No length check on this road: an emptied length box does not stop the
    // save, which writes the length stored.
    screen->CABID->setText(QStringLiteral("K0"));
    screen->CABLGTH->clear();
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("K0")));
    click(screen->SAVECAB);
    EXPECT_EQ(fileBytes(QStringLiteral("K0.cbe")).size(), 511);
}

// After the checks and the computation: a cabinet 1 long is 1 - 1 1/2
// wide inside, and one of no length has no top (Save Cabinet has no length
// check of its own). Refused by a click or by the keyboard, before the cut
// list or the save dialog, by a message that names the part.
TEST_F(OverheadScreenButtons, RefusesACabinetWhosePartsCannotExist) {
    ExpectEachPartsRefusal<OverheadScreen>(
        {
            {"one inch long, clicked", "CABLGTH", "1", PartsRoad::Click, "Top"},
            {"one inch long, by Enter", "CABLGTH", "1", PartsRoad::Keyboard, "Top"},
            {"save: one inch long", "CABLGTH", "1", PartsRoad::Save, "Top"},
            {"save: no length", "CABLGTH", "0", PartsRoad::Save, "Top"},
        },
        [](OverheadScreen& f) { f.open(); });
}

TEST_F(OverheadScreenButtons, ACancelledOrFailedSave) {
    open();
    QDir(t.folder.path()).mkdir(QStringLiteral("OLD.cbe"));  // a folder cannot be replaced by a file
    t.doubles.dialog.answers = {QString(), t.programFile(QStringLiteral("OLD.cbe"))};
    focus(screen->CABHGT);
    click(screen->SAVECAB);  // cancelled: nothing written, nothing said
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(QDir(t.folder.path()).entryList(QDir::Files), QStringList());
    click(screen->SAVECAB);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("THE FILE COULD NOT BE SAVED."));
    EXPECT_TRUE(QFileInfo(t.programFile(QStringLiteral("OLD.cbe"))).isDir());
}

TEST_F(OverheadScreenButtons, NewCabinetClearsTheCabinetAndKeepsTheScreen) {
    open("OHM");
    screen->TwoDoor->setChecked(true);
    cabinet().DoorOverlayBottom = 0.5f;
    screen->setGeometry(50, 60, 639, 452);
    click(screen->butNEWCAB);
    CabinetRecord cleared = ExampleOverheadCabinet({.type = "OHM"});
    ClearCabinetRecord(cleared);
    cleared.DoorOverlayBottom = 0.5f;
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(cleared));
    // The boxes and the door count stay until the next cabinet fills them.
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("OVER SINK"));
    EXPECT_TRUE(screen->TwoDoor->isChecked());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(t.app.selscrn().isVisible());
    EXPECT_EQ(t.app.selscrn().geometry(), QRect(50, 60, 639, 452));
}

TEST_F(OverheadScreenButtons, CalculatorHelpExitAndTheWindowBox) {
    open();
    click(screen->SSCommand1);
    EXPECT_EQ(t.doubles.launcher.started, QStringList{t.programFile(QStringLiteral("RECKONPAD.EXE"))});
    click(screen->SSCommand2);
    EXPECT_TRUE(t.app.txtfile().isVisible());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->VIEWELEV->isEnabled());

    expectExitAndCloseBoxShowTheExitDialog(screen->SSCommand5);
}

}  // namespace
}  // namespace trevano::testing
