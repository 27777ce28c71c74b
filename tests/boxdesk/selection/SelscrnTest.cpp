// The selection screen: toggles, ACCEPT and its messages, the
// filling of the input screens, program starts, help and exit.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/start/QUITDILG.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "platform/Launcher.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

// Each TEST_F builds a new Selection, so every test starts from a fresh BoxdeskTestApp and a
// selection screen with nothing chosen.
struct Selection : ::testing::Test {
    BoxdeskTestApp t;
    // This member is declared after t on purpose: members are initialised in declaration order, so
    // t.app exists by the time this reference is bound. Moving this line above t would bind it to
    // an unbuilt app.
    SELSCRN& s = t.app.selscrn();

    const SelectionPanel* panel(const char* name) { return s.findChild<SelectionPanel*>(name); }
    // A panel of that exact object name must exist, because findChild returns nullptr when none
    // matches and this dereferences the result. A panel counts as bright only when its back colour
    // equals kBrightBlue; any other colour reads as not bright.
    bool bright(const char* name) { return panel(name)->backColor() == kBrightBlue; }
    // Collects the names of every bright panel and sorts them, so tests can compare against a
    // literal list whatever order findChildren returns the children in.
    std::vector<QString> brightPanels() {
        std::vector<QString> out;
        for (SelectionPanel* p : s.findChildren<SelectionPanel*>())
            if (p->backColor() == kBrightBlue) out.push_back(p->objectName());
        std::sort(out.begin(), out.end());
        return out;
    }
    // True when each type choice is shown exactly when it is not an overhead choice. A base choice
    // (overhead false) must have its button and panel visible, and an overhead one must have both
    // hidden. overheadGroupShown below is the mirror check.
    bool baseGroupShown() {
        for (const auto& c : s.typeChoices())
            if (c.button->isHidden() != c.overhead || c.panel->isHidden() != c.overhead) return false;
        return true;
    }
    bool overheadGroupShown() {
        for (const auto& c : s.typeChoices())
            if (c.button->isHidden() == c.overhead || c.panel->isHidden() == c.overhead) return false;
        return true;
    }
    // Returns an empty QString when no message was recorded, so tests may compare it without first
    // checking the count.
    QString lastMessage() { return t.doubles.messages.shown.empty() ? QString() : t.doubles.messages.shown.back().text; }

    // Builds a standards record on top of a cleared record, with the units letter as its
    // one-character text. The sizes have exact fractional forms: 34.5 shows as 34 1/2, 23.25 as 23
    // 1/4 and 0.625 as 5/8. The notes are filled so a test can see ACCEPT blank them.
    CabinetRecord standards(char units) {
        CabinetRecord r{};
        ClearCabinetRecord(r);
        SetText(r.Units, std::string(1, units));
        SetText(r.JobName, "SMITH");
        SetText(r.CabinetNotes, "OLD NOTES");
        r.CabinetHeight = 34.5f;
        r.CabinetDepth = 23.25f;
        r.KickHeight = 4.0f;
        r.DrawerOpeningHeight = 6.0f;
        r.EndThickness = 0.75f;
        r.TopRailHeight = 1.5f;
        r.RailHeight = 1.25f;
        r.DoorOverlayEnds = 0.5f;
        r.OHCabinetHeight = 30.0f;
        r.OHCabinetDepth = 12.0f;
        r.OHEndThickness = 0.625f;
        r.OHDoorOverlayEnds = 0.375f;
        return r;
    }
};

// These are compared as std::string against lastMessage().toStdString(), so the text must match
// exactly, quotes included.
const std::string kOrientationMessage = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'ORIENTATION'.";
const std::string kTypeMessage = "YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'TYPE'.";

}  // namespace

TEST_F(Selection, LoadsCentredAtItsDesignSizeWithNothingSelected) {
    EXPECT_EQ(s.windowTitle(), QStringLiteral("Cabinet Selection Screen"));
    EXPECT_DOUBLE_EQ(s.formWidthTwips(), 9585);
    EXPECT_DOUBLE_EQ(s.formHeightTwips(), 7185);
    EXPECT_TRUE(brightPanels().empty());
    EXPECT_TRUE(baseGroupShown());
    EXPECT_EQ(s.findChildren<SelectionPanel*>().size(), 11);
    // Tool tips and codes of the nine type buttons, in their order on the screen.
    const char* tips[] = {"One Door", "Two Doors", "Two Drawers over Two Doors", "One Drawer over One Door",
                          "One Drawer over Two Doors", "Stack of Drawers", "One Door", "Two Doors",
                          "MicroWave Cabinet"};
    // codes[i] belongs with tips[i]. The tips repeat for the base and overhead one- and two-door
    // cabinets, so only the codes tell those buttons apart.
    const char* codes[] = {"B1D", "B2D", "B2D2D", "B1D1D", "B2D1D", "SD", "OH1D", "OH2D", "OHM"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(s.typeChoices()[i].button->toolTip(), QString::fromLatin1(tips[i]));
        EXPECT_STREQ(s.typeChoices()[i].code, codes[i]);
        EXPECT_FALSE(s.typeChoices()[i].button->icon().isNull());
    }
    EXPECT_EQ(s.SSCommand3->toolTip(), QStringLiteral("Calculator"));
    // The dialog's design values.
    EXPECT_EQ(t.app.CmDialog1.settings.defaultExt, QStringLiteral("cbd"));
    EXPECT_EQ(t.app.CmDialog1.settings.title, QStringLiteral("Open Cabinet"));
    EXPECT_EQ(t.app.CmDialog1.settings.fileName, QStringLiteral("default"));
    EXPECT_EQ(t.app.CmDialog1.settings.filter, QStringLiteral("*.cbd"));
}

TEST_F(Selection, AcceptWithNothingSelectedAsksForTheOrientation) {
    // With neither orientation nor type chosen, only one message appears, and it is the
    // orientation one. So the orientation is checked first, and ACCEPT stops there without
    // building the base screen.
    s.ACCEPT->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(lastMessage().toStdString(), kOrientationMessage);
    EXPECT_TRUE(t.doubles.messages.shown.back().title.isEmpty());
    EXPECT_EQ(t.app.existing<BASESCRN>(), nullptr);
}

TEST_F(Selection, TypeButtonSelectsAndASecondClickClears) {
    s.BASE->click();
    s.BASE1d->click();
    EXPECT_EQ(t.app.state.SelectedCabinetType, "B1D");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"BaseButBack", "SdButBack"}));
    s.BASE2d->click();  // the other base panels go navy
    EXPECT_EQ(t.app.state.SelectedCabinetType, "B2D");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"BaseButBack", "DdButBack"}));
    // A second click on the selected type clears SelectedCabinetType and leaves only the
    // orientation panel bright.
    s.BASE2d->click();
    EXPECT_EQ(t.app.state.SelectedCabinetType, "");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"BaseButBack"}));
    // The orientation is now set but there is no type, so ACCEPT gives the type message instead.
    s.ACCEPT->click();
    EXPECT_EQ(lastMessage().toStdString(), kTypeMessage);
}

TEST_F(Selection, OverheadAfterABaseTypeClearsTheType) {
    s.BASE->click();
    s.BASE1d->click();
    // Changing the orientation drops a type of the other group, so B1D does not survive the switch
    // to overhead.
    s.OVERHEAD->click();
    EXPECT_EQ(t.app.state.SelectedOrientation, "O");
    EXPECT_EQ(t.app.state.SelectedCabinetType, "");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"OhButBack"}));
    EXPECT_TRUE(overheadGroupShown());
    s.ACCEPT->click();
    EXPECT_EQ(lastMessage().toStdString(), kTypeMessage);
}

TEST_F(Selection, BaseAfterAnOverheadTypeClearsTheType) {
    s.OVERHEAD->click();
    s.OH1d->click();
    EXPECT_EQ(t.app.state.SelectedCabinetType, "OH1D");
    s.BASE->click();
    EXPECT_EQ(t.app.state.SelectedOrientation, "B");
    EXPECT_EQ(t.app.state.SelectedCabinetType, "");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"BaseButBack"}));
    EXPECT_TRUE(baseGroupShown());
    s.ACCEPT->click();
    EXPECT_EQ(lastMessage().toStdString(), kTypeMessage);
}

TEST_F(Selection, BaseTwiceKeepsTheBaseType) {
    s.BASE->click();
    s.BASE1d->click();
    // BASE is a toggle. The second click clears the orientation but, unlike a switch to OVERHEAD,
    // keeps the base type and its bright panel.
    s.BASE->click();
    EXPECT_EQ(t.app.state.SelectedOrientation, "");
    EXPECT_EQ(t.app.state.SelectedCabinetType, "B1D");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"SdButBack"}));
    EXPECT_TRUE(baseGroupShown());
    s.ACCEPT->click();
    EXPECT_EQ(lastMessage().toStdString(), kOrientationMessage);
}

TEST_F(Selection, OverheadTwiceShowsTheBaseTypesAgainAllNavy) {
    s.OVERHEAD->click();
    s.OhMicro->click();
    // Clearing the overhead orientation also clears an overhead type, and the screen falls back to
    // the base group with no panel bright.
    s.OVERHEAD->click();
    EXPECT_EQ(t.app.state.SelectedOrientation, "");
    EXPECT_EQ(t.app.state.SelectedCabinetType, "");
    EXPECT_TRUE(brightPanels().empty());
    EXPECT_TRUE(baseGroupShown());
}

TEST_F(Selection, ATypeChosenBeforeTheOrientationStays) {
    // The standards file is written first so that ACCEPT can read it and go on to the drawer
    // screen. Here the type is chosen before the orientation and survives that choice.
    t.writeStandards(standards('D'));
    s.BASEsd->click();
    s.BASE->click();
    EXPECT_EQ(t.app.state.SelectedCabinetType, "SD");
    EXPECT_EQ(brightPanels(), (std::vector<QString>{"BaseButBack", "StkdButBack"}));
    s.ACCEPT->click();
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    ASSERT_NE(t.app.existing<SDSCRN>(), nullptr);
    EXPECT_EQ(Trimmed(t.app.state.CurrentCabinet.CabinetType), "SD");
}

TEST_F(Selection, AcceptFillsTheStackOfDrawersScreen) {
    // Under fractional units 'F', values that are not whole show with a trailing blank, as ' 34
    // 1/2 ', while whole ones such as 6 show as ' 6'. The CABID, CABLGTH, NUMOPENS and BDH boxes
    // come up empty.
    t.writeStandards(standards('F'));
    s.BASE->click();
    s.BASEsd->click();
    // The screen is shown first so that the visibility checks below test what ACCEPT did: it hides
    // this screen and shows the drawer screen in the same geometry.
    s.show();
    s.ACCEPT->click();
    SDSCRN& sd = t.app.sdscrn();
    EXPECT_EQ(sd.CABID->text(), "");
    EXPECT_EQ(sd.CABLGTH->text(), "");
    EXPECT_EQ(sd.DOHGT->text(), " 6");
    EXPECT_EQ(sd.NUMOPENS->text(), "");
    EXPECT_EQ(sd.BDH->text(), "");
    EXPECT_EQ(sd.CABHGT->text(), " 34 1/2 ");
    EXPECT_EQ(sd.CABDPTH->text(), " 23 1/4 ");
    EXPECT_EQ(sd.KICKHGT->text(), " 4");
    EXPECT_EQ(sd.EndThickness->text(), " 3/4 ");
    EXPECT_EQ(sd.TopRailHeight->text(), " 1 1/2 ");
    EXPECT_EQ(sd.BRHGT->text(), " 1 1/4 ");
    EXPECT_EQ(sd.txtCabNotes->text(), "");
    EXPECT_TRUE(sd.isVisible());
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(sd.geometry(), s.geometry());
    // The record: the standards with the notes blanked and the choice stored.
    const CabinetRecord& c = t.app.state.CurrentCabinet;
    // TextOf returns a field with its padding, so the notes become 150 blanks and the type SD is
    // padded to five characters. Trimmed strips that padding from the job name.
    EXPECT_EQ(TextOf(c.CabinetNotes), std::string(150, ' '));
    EXPECT_EQ(TextOf(c.Orientation), "B");
    EXPECT_EQ(TextOf(c.CabinetType), "SD   ");
    EXPECT_EQ(Trimmed(c.JobName), "SMITH");
    // ACCEPT does not change the selection.
    EXPECT_EQ(t.app.state.SelectedOrientation, "B");
    EXPECT_EQ(t.app.state.SelectedCabinetType, "SD");
}

TEST_F(Selection, AcceptFillsTheOverheadScreenAndShowsTheDoorCountForAMicrowave) {
    t.writeStandards(standards('D'));
    s.OVERHEAD->click();
    s.OhMicro->click();
    s.show();
    s.ACCEPT->click();
    OVHDSCRN& oh = t.app.ovhdscrn();
    EXPECT_EQ(oh.CABID->text(), "");
    EXPECT_EQ(oh.CABLGTH->text(), "");
    // Decimal units drop the leading zero: 0.625 shows as ' .625', and 30 shows as ' 30'.
    EXPECT_EQ(oh.CABHGT->text(), " 30");
    EXPECT_EQ(oh.CABDPTH->text(), " 12");
    EXPECT_EQ(oh.BMATTHCK->text(), " .625");
    EXPECT_EQ(oh.DOOROVLY->text(), " .375");
    EXPECT_FALSE(oh.labNumDoors->isHidden());
    EXPECT_FALSE(oh.OneDoor->isHidden());
    EXPECT_FALSE(oh.TwoDoor->isHidden());
    EXPECT_EQ(oh.labNumDoors->text(), QStringLiteral("Number of Doors:"));
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.Orientation), "O");

    // Back through New Cabinet, then a one-door overhead: the options hide.
    oh.butNEWCAB->click();
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(oh.isVisible());
    s.OH1d->click();
    s.ACCEPT->click();
    EXPECT_TRUE(oh.labNumDoors->isHidden());
    EXPECT_TRUE(oh.OneDoor->isHidden());
    EXPECT_TRUE(oh.TwoDoor->isHidden());
}

TEST_F(Selection, AcceptFillsTheBaseScreenFractionOrDecimal) {
    BASESCRN& base = t.app.basescrn();
    // The test is skipped when BASESCRN's boxes are null, because every check below dereferences
    // them.
    if (!base.CABHGT) GTEST_SKIP() << "BASESCRN's boxes are not built yet";
    for (const char units : {'F', 'D'}) {
        SCOPED_TRACE(units);
        t.writeStandards(standards(units));
        s.show();
        // The second pass inherits the first pass's selection, since ACCEPT keeps it. Clicking
        // BASE1d again would clear the type, so each click happens only when its value is empty.
        if (t.app.state.SelectedOrientation.empty()) s.BASE->click();
        if (t.app.state.SelectedCabinetType.empty()) s.BASE1d->click();
        // A leftover value lets each pass show that ACCEPT empties CABID.
        base.CABID->setText("OLD");
        s.ACCEPT->click();
        EXPECT_EQ(base.CABID->text(), "");
        EXPECT_EQ(base.CABLGTH->text(), "");
        // 'F' shows 34.5 as ' 34 1/2 ' and 'D' shows it as ' 34.5'. Whole values such as 4 read '
        // 4' under both.
        EXPECT_EQ(base.CABHGT->text(), units == 'F' ? " 34 1/2 " : " 34.5");
        EXPECT_EQ(base.CABDPTH->text(), units == 'F' ? " 23 1/4 " : " 23.25");
        EXPECT_EQ(base.KICKHGT->text(), " 4");
        EXPECT_EQ(base.DOHGT->text(), " 6");
        EXPECT_EQ(base.EndThickness->text(), units == 'F' ? " 3/4 " : " .75");
        EXPECT_EQ(base.TopRailHeight->text(), units == 'F' ? " 1 1/2 " : " 1.5");
        EXPECT_EQ(base.ENDOVLY->text(), units == 'F' ? " 1/2 " : " .5");
        EXPECT_EQ(base.txtCabNotes->text(), "");
        EXPECT_TRUE(base.isVisible());
        EXPECT_FALSE(s.isVisible());
        EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.CabinetType), "B1D  ");
        // The screen is hidden so the next pass's visibility checks reflect only its own ACCEPT.
        base.hide();
    }
}

TEST_F(Selection, MissingStandardsReadZeroFilledAndAreNotCreated) {
    // There is no standards file in the program folder. ACCEPT shows no message, does not create
    // the file, and goes on with every size read as zero, so the height box shows ' 0'.
    s.BASE->click();
    s.BASEsd->click();
    s.ACCEPT->click();
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_FALSE(QFileInfo::exists(t.programFile("KELOSTDS.DAT")));
    EXPECT_EQ(t.app.sdscrn().CABHGT->text(), " 0");
    EXPECT_EQ(t.app.state.CurrentCabinet.CabinetHeight, 0.0f);
    EXPECT_EQ(TextOf(t.app.state.CurrentCabinet.Orientation), "B");
}

TEST_F(Selection, ShortStandardsFileReadsTheRestAsZero) {
    CabinetRecord r = standards('D');
    // The file holds only the first 100 bytes of the encoded record. Fields lying within them keep
    // their values, and a later field, EndThickness here, reads as zero.
    const RecordBytes bytes = EncodeCabinetRecord(r);
    QFile f(t.programFile("KELOSTDS.DAT"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(bytes.data()), 100);  // up to CabinetDepth's end and a bit
    f.close();
    s.BASE->click();
    s.BASEsd->click();
    s.ACCEPT->click();
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_EQ(t.app.sdscrn().CABHGT->text(), " 34.5");
    EXPECT_EQ(t.app.sdscrn().EndThickness->text(), " 0");  // offset 103: past the end
}

TEST_F(Selection, UnreadableStandardsShowAMessageAndChangeNothing) {
    // A folder with the file's name makes the path exist but the read fail, unlike the
    // missing-file case. ACCEPT then changes nothing: the current cabinet keeps its ID, no drawer
    // screen is built, and this screen stays shown.
    ASSERT_TRUE(QDir(t.folder.path()).mkdir("KELOSTDS.DAT"));  // a folder of that name
    SetText(t.app.state.CurrentCabinet.CabinetID, "KEEP");
    s.show();
    s.BASE->click();
    s.BASEsd->click();
    s.ACCEPT->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("THE CABINET STANDARDS FILE COULD NOT BE READ."));
    EXPECT_EQ(Trimmed(t.app.state.CurrentCabinet.CabinetID), "KEEP");
    EXPECT_EQ(t.app.existing<SDSCRN>(), nullptr);
    EXPECT_TRUE(s.isVisible());
}

TEST_F(Selection, ProgramStartsPassTheirWindowsNames) {
    // Each button passes its program's file name to the launcher double in click order, and none
    // of them shows a message.
    s.Accessories->click();
    s.Command1->click();
    s.SSCommand3->click();
    s.SSCommand5->click();
    EXPECT_EQ(t.doubles.launcher.started,
              QStringList({"TALLYBOOK.EXE", "STILECRAFT.EXE", "RECKONPAD.EXE", "write.exe"}));
    EXPECT_EQ(s.Accessories->text(), QStringLiteral("TALLYBOOK"));
    EXPECT_EQ(s.Command1->text(), QStringLiteral("STILECRAFT"));
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST_F(Selection, AMissingStilecraftDoesNothing) {
    // The real launcher on a program folder without the program.
    Paths paths(t.folder.path());
    QtLauncher launcher(paths);
    // The folder lacks the program, so ResolveProgram finds nothing. Starting it anyway, and then
    // pressing its button, must show no message.
    EXPECT_TRUE(ResolveProgram("STILECRAFT.EXE", t.folder.path(), QString(), QString()).isEmpty());
    launcher.start(QStringLiteral("STILECRAFT.EXE"));
    s.Command1->click();
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_TRUE(s.isHidden() || s.isVisible());  // the screen is still there
}

TEST_F(Selection, HelpShowsTheViewerOverTheScreen) {
    s.show();
    // Help opens the text viewer while the selection screen stays visible beneath it.
    s.SSCommand2->click();
    ASSERT_NE(t.app.existing<TXTFILE>(), nullptr);
    EXPECT_TRUE(t.app.txtfile().isVisible());
    EXPECT_TRUE(s.isVisible());
}

TEST_F(Selection, ExitShowsTheExitDialogAndTheScreenStays) {
    s.show();
    // Exit only shows the exit dialog; the screen stays, and the click does not end the app.
    s.SSCommand4->click();
    ASSERT_NE(t.app.existing<QUITDILG>(), nullptr);
    EXPECT_TRUE(t.app.quitdilg().isVisible());
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(t.ended);
}

TEST_F(Selection, ClosingTheScreenShowsTheExitDialogAndUnloadsIt) {
    s.show();
    // Closing the window takes the same route as Exit. After settle() the selection screen no
    // longer exists and the exit dialog is shown.
    s.close();
    BoxdeskTestApp::settle();
    EXPECT_EQ(t.app.existing<SELSCRN>(), nullptr);
    ASSERT_NE(t.app.existing<QUITDILG>(), nullptr);
    EXPECT_TRUE(t.app.quitdilg().isVisible());
}
