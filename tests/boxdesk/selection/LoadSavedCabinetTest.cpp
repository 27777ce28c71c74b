// Load Saved Cabinet Data: the dialog, the checks of the file, the screen
// chosen and filled from the record, and the hand-over.

#include "tests/boxdesk/base/BaseScreenFixture.h"
#include "boxdesk/selection/LoadSavedCabinet.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"

namespace trevano::testing {
namespace {

// Leaves out gtest's Test, so a loop can create one loader per case, each with its own t and
// folder.
struct SavedCabinetLoader : BaseScreen {
    // Writes the record as a cabinet file and loads it from the selection
    // screen.
    void load(const CabinetRecord& record, const QString& name = QStringLiteral("CAB.cbe")) {
        // The record is written into the program folder under that name and then loaded through
        // the selection screen.
        WriteRecordFile(t.programFile(name).toStdString(), record);
        loadFile(name);
    }
    // Activates the selection screen and queues the path as the dialog's next answer. It then
    // clicks Load and lets events settle. Last, it looks up the base screen, which is nullptr when
    // no base screen exists.
    void loadFile(const QString& name) {
        BoxdeskTestApp::activate(t.app.selscrn());
        t.doubles.dialog.answers.push_back(t.programFile(name));
        t.app.selscrn().LOADCAB_Click();
        BoxdeskTestApp::settle();
        // The base screen is looked up after every load, because a load can create it or leave it
        // absent.
        screen = t.app.existing<BASESCRN>();
    }
};

struct LoadSavedCabinetTest : ::testing::Test, SavedCabinetLoader {};

TEST_F(LoadSavedCabinetTest, TheDialogAsksForAnExistingCabinetFile) {
    load(ExampleBaseCabinet());
    ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
    const auto& settings = t.doubles.dialog.uses[0].settings;
    EXPECT_FALSE(t.doubles.dialog.uses[0].save);
    EXPECT_EQ(settings.filter, QStringLiteral("Cabinets (*.cbe)|*.cbe"));
    // The flags are compared as the raw number the dialog receives.
    EXPECT_EQ(settings.flags, 0x201004u);
    EXPECT_EQ(settings.title, QStringLiteral("Open Cabinet"));
    EXPECT_EQ(settings.fileName, QStringLiteral("default"));
}

// The record arrives unchanged byte for byte. The boxes show it by units: " K1" trimmed to "K1",
// 36.5 in F as " 36 1/2 ", and the notes trimmed.
TEST_F(LoadSavedCabinetTest, ABaseCabinetFillsTheBaseScreenAndTakesTheSelectionScreensPlace) {
    CabinetRecord saved = ExampleBaseCabinet({.units = "F"});
    saved.CabinetLength = 36.5f;
    SetText(saved.CabinetNotes, "  corner, see plan ");
    SetText(saved.CabinetID, " K1");
    // Both values are set before the load to show that loading leaves them as they were.
    t.app.state.SelectedOrientation = "O";
    t.app.state.FirstKeyFlag.rearm();
    load(saved);

    EXPECT_EQ(recordBytes(cabinet()), recordBytes(saved));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(t.app.selscrn().isVisible());
    EXPECT_EQ(focused(), screen->CABID);
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("K1"));
    EXPECT_EQ(screen->CABLGTH->text(), QStringLiteral(" 36 1/2 "));
    EXPECT_EQ(screen->CABHGT->text(), QStringLiteral(" 34 1/2 "));
    EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral(" 24"));
    EXPECT_EQ(screen->KICKHGT->text(), QStringLiteral(" 4"));
    EXPECT_EQ(screen->DOHGT->text(), QStringLiteral(" 5"));
    EXPECT_EQ(screen->EndThickness->text(), QStringLiteral(" 3/4 "));
    EXPECT_EQ(screen->TopRailHeight->text(), QStringLiteral(" 3/4 "));
    EXPECT_EQ(screen->ENDOVLY->text(), QStringLiteral(" 5/8 "));
    EXPECT_EQ(screen->txtCabNotes->text(), QStringLiteral("corner, see plan"));
    // The selection screen's choice and the first-key flag are not touched.
    EXPECT_EQ(t.app.state.SelectedOrientation, "O");
    EXPECT_FALSE(t.app.state.FirstKeyFlag.spent());
}

// The first key of the run is Enter in the loaded Cabinet ID: it keeps the id
// and moves on, and so does Enter in the length.
TEST_F(LoadSavedCabinetTest, EnterAsTheFirstKeyKeepsTheLoadedValuesAndMovesOn) {
    CabinetRecord saved = ExampleBaseCabinet({.units = "F"});
    saved.CabinetLength = 36.5f;
    SetText(saved.CabinetID, "K1");
    t.app.state.FirstKeyFlag.rearm();
    load(saved);
    ASSERT_EQ(focused(), screen->CABID);
    QTest::keyClick(screen->CABID, Qt::Key_Return);
    EXPECT_EQ(focused(), screen->CABLGTH);
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("K1"));
    QTest::keyClick(screen->CABLGTH, Qt::Key_Return);
    EXPECT_EQ(focused(), screen->PRDCLIST);
    EXPECT_EQ(screen->CABLGTH->text(), QStringLiteral(" 36 1/2 "));
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(saved));
}

TEST_F(LoadSavedCabinetTest, TheLengthIsShownByTheSavedUnits) {
    struct Case {
        const char* units;
        float length;
        const char* shown;
    };
    // Each units case uses its own loader f. M shows a whole number after one blank.
    for (const Case& c : {Case{"F", 36.5f, " 36 1/2 "}, Case{"D", 36.5f, " 36.5"}, Case{"M", 927.0f, " 927"}}) {
        SCOPED_TRACE(c.units);
        SavedCabinetLoader f;
        CabinetRecord saved = ExampleBaseCabinet({.units = c.units});
        saved.CabinetLength = c.length;
        f.load(saved);
        ASSERT_NE(f.screen, nullptr);
        EXPECT_EQ(f.screen->CABLGTH->text(), QString::fromLatin1(c.shown));
    }
}

// The earlier cabinet's ticked left side and typed length must not survive loading another
// cabinet.
TEST_F(LoadSavedCabinetTest, KickControlsAlwaysFollowTheLoadedCabinet) {
    // An earlier cabinet left the left side ticked with a length.
    open();
    click(screen->KickExtLeft);
    typeAndLeave(screen->KickExt, QStringLiteral("2"));
    screen->hide();

    CabinetRecord right = ExampleBaseCabinet({.units = "D"});
    right.KickExtension = 3;
    // A blank side loads as the right. The record's side is then rewritten to "R", as checked
    // below.
    SetText(right.KickExtensionSide, " ");  // any side but "L" is the right
    load(right);
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_TRUE(screen->KickExtRight->isChecked());
    EXPECT_TRUE(screen->KickExt->isEnabled());
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral(" 3"));
    EXPECT_EQ(cabinet().KickExtension, 3.0f);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "R");

    CabinetRecord left = right;
    SetText(left.KickExtensionSide, "L");
    load(left, QStringLiteral("LEFT.cbe"));
    EXPECT_TRUE(screen->KickExtLeft->isChecked());
    EXPECT_FALSE(screen->KickExtRight->isChecked());

    // Without an extension the controls are cleared, so the kick check of
    // the loaded cabinet passes.
    load(ExampleBaseCabinet({.units = "D"}), QStringLiteral("NONE.cbe"));
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_FALSE(screen->KickExtRight->isChecked());
    EXPECT_FALSE(screen->KickExt->isEnabled());
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral("0"));
    click(screen->PRDCLIST);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST_F(LoadSavedCabinetTest, TheSinkOptionFollowsTheSavedFlag) {
    // Only "Y" ticks the yes option. "N" and a blank both tick no.
    for (const char* flag : {"Y", "N", " "}) {
        SCOPED_TRACE(flag);
        CabinetRecord saved = ExampleBaseCabinet();
        SetText(saved.SinkBox, flag);
        load(saved);
        EXPECT_EQ(screen->sboxy->isChecked(), std::string(flag) == "Y");
        EXPECT_EQ(screen->sboxn->isChecked(), std::string(flag) != "Y");
    }
}

// The record's type picks the screen. OHM opens the overhead screen with the door-count caption,
// OH1D opens it without, and SD opens the drawer screen with NUMOPENS filled from
// RemainingDrawers.
TEST_F(LoadSavedCabinetTest, OverheadAndStackOfDrawersCabinetsOpenTheirScreens) {
    CabinetRecord microwave = ExampleBaseCabinet({.type = "OHM"});
    microwave.OHCabinetHeight = 18;
    load(microwave);
    OVHDSCRN& overhead = t.app.ovhdscrn();
    ASSERT_TRUE(overhead.CABHGT && overhead.labNumDoors);
    EXPECT_TRUE(overhead.isVisible());
    EXPECT_FALSE(t.app.selscrn().isVisible());
    EXPECT_EQ(overhead.CABHGT->text(), QStringLiteral(" 18"));
    EXPECT_TRUE(overhead.labNumDoors->isVisibleTo(&overhead));
    // The screen is hidden so the next load has to show it again.
    overhead.hide();

    SetText(microwave.CabinetType, "OH1D");
    load(microwave, QStringLiteral("OH1D.cbe"));
    EXPECT_FALSE(overhead.labNumDoors->isVisibleTo(&overhead));
    overhead.hide();

    CabinetRecord drawers = ExampleBaseCabinet({.type = "SD"});
    drawers.RemainingDrawers = 3;
    drawers.KickExtension = 2;
    SetText(drawers.KickExtensionSide, "L");
    load(drawers, QStringLiteral("SD.cbe"));
    SDSCRN& sd = t.app.sdscrn();
    ASSERT_TRUE(sd.NUMOPENS && sd.KickExtLeft && sd.CABID);
    EXPECT_TRUE(sd.isVisible());
    EXPECT_EQ(sd.NUMOPENS->text(), QStringLiteral(" 3"));
    EXPECT_TRUE(sd.KickExtLeft->isChecked());
    EXPECT_EQ(focused(), sd.CABID);
}

// Each bad file is written as BAD.cbe and loaded by a fresh loader whose record is set to before.
// The record stays unchanged, the selection screen stays, and no base screen is created. Bad
// contents raise one message; a folder or a missing file raises none.
TEST_F(LoadSavedCabinetTest, WhatIsNotACabinetFileChangesNothing) {
    CabinetRecord before = ExampleBaseCabinet();
    SetText(before.CabinetID, "BEFORE");
    struct Case {
        const char* what;
        std::function<void(const QString& path)> write;
        bool message;
    };
    // Returns a writer that saves an example record of the given orientation and type, both
    // captured by value.
    auto record = [](const char* orientation, const char* type) {
        return [=](const QString& path) {
            WriteRecordFile(path.toStdString(), ExampleBaseCabinet({.type = type, .orientation = orientation}));
        };
    };
    const Case cases[] = {
        {"510 bytes",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // The file is one byte short of the 511-byte record that a save writes.
             f.write(recordBytes(ExampleBaseCabinet()).left(510));
         },
         true},
        {"empty file",
         [](const QString& path) {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         true},
        {"base orientation, overhead type", record("B", "OH1D"), true},
        {"overhead orientation, base type", record("O", "B1D"), true},
        {"unknown orientation", record("X", "B1D"), true},
        {"blank record", record(" ", " "), true},
        {"a folder", [](const QString& path) { QDir().mkdir(path); }, false},
        {"a file that is gone", [](const QString&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedCabinetLoader f;
        f.cabinet() = before;
        c.write(f.t.programFile(QStringLiteral("BAD.cbe")));
        f.loadFile(QStringLiteral("BAD.cbe"));
        if (c.message) {
            ASSERT_EQ(f.t.doubles.messages.shown.size(), 1u);
            EXPECT_EQ(f.t.doubles.messages.shown[0].text, QStringLiteral("NOT A VALID CABINET FILE."));
        } else {
            EXPECT_TRUE(f.t.doubles.messages.shown.empty());
        }
        EXPECT_EQ(recordBytes(f.cabinet()), recordBytes(before));
        EXPECT_TRUE(f.t.app.selscrn().isVisible());
        EXPECT_EQ(f.t.app.existing<BASESCRN>(), nullptr);
    }
}

// No dialog answer is queued here, and the expectations treat the click as a cancel.
TEST_F(LoadSavedCabinetTest, CancelChangesNothing) {
    cabinet() = ExampleBaseCabinet();
    BoxdeskTestApp::activate(t.app.selscrn());
    t.app.selscrn().LOADCAB_Click();
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(ExampleBaseCabinet()));
    EXPECT_TRUE(t.app.selscrn().isVisible());
    EXPECT_EQ(t.app.existing<BASESCRN>(), nullptr);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

// A cabinet is filled on the screen and saved as 511 bytes. It is then cleared by New Cabinet,
// given the opposite sink option and loaded back. The record and the controls return to what was
// saved.
TEST_F(LoadSavedCabinetTest, ASavedCabinetLoadsBackToTheSameRecord) {
    openExample("F");
    click(screen->sboxy);
    typeAndLeave(screen->txtCabNotes, QStringLiteral("Range base"));
    click(screen->KickExtRight);
    typeAndLeave(screen->KickExt, QStringLiteral("1 1/2"));
    // The focus moves from the id to the length so the id's leave rule runs before the save.
    focus(screen->CABID);
    focus(screen->CABLGTH);
    // The answer has no extension, and the file appears as K1.cbe.
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("K1")));
    click(screen->SAVECAB);
    const QByteArray saved = fileBytes(QStringLiteral("K1.cbe"));
    ASSERT_EQ(saved.size(), 511);

    click(screen->butNEWCAB);
    // The no option is ticked after New Cabinet, so the load itself must tick yes again.
    click(screen->sboxn);
    loadFile(QStringLiteral("K1.cbe"));
    EXPECT_EQ(recordBytes(cabinet()), saved);
    EXPECT_TRUE(screen->sboxy->isChecked());
    EXPECT_TRUE(screen->KickExtRight->isChecked());
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral(" 1 1/2 "));
    EXPECT_EQ(screen->txtCabNotes->text(), QStringLiteral("Range base"));
}

}  // namespace
}  // namespace trevano::testing
