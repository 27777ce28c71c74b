// The standards editor opened for one cabinet from its input screen: what
// each mode takes away, RETURN writing every value back and refreshing the
// input screen, and the ways a visit ends without writing.

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "tests/boxdesk/WorkedCabinets.h"
#include "tests/boxdesk/standards/StandardsEditorFixture.h"
#include "tests/support/ExampleCabinets.h"

namespace trevano {
namespace {

using testing::FullRecord;

// Every other field comes from FullRecord's defaults. The checks below rely on them, for example a
// length of 30, the ID 'SINK LEFT' and the notes 'NOTES OF THE CABINET'.
CabinetRecord CabinetOf(const char* type, const char* units) { return FullRecord({.type = type, .units = units}); }

// This fixture builds on StandardsEditorFixture, whose helpers (editor, text, type, click, choose,
// focus, enterChain, messages) the tests use to drive the editor.
class CabinetStandards : public testing::StandardsEditorFixture {
protected:
    // The cabinet on its input screen, and its "Modify This Cabinet's
    // Standards" button pressed.
    BASESTDS& openFromBaseScreen(const CabinetRecord& cabinet) {
        // The cabinet must be current before the screen is activated and its button pressed, since
        // the editor opens on the current cabinet's values.
        app.state.CurrentCabinet = cabinet;
        BoxdeskTestApp::activate(app.basescrn());
        click(app.basescrn().SSCommand4);
        BoxdeskTestApp::activate(editor());
        return editor();
    }
    // 'D' opens the editor from the drawer screen and any other letter from the overhead screen.
    // openOwnStandards is called directly instead of clicking the screen's button.
    BASESTDS& openFrom(char mode, const CabinetRecord& cabinet) {
        app.state.CurrentCabinet = cabinet;
        InputScreen& screen = app.inputScreen(mode == 'D' ? InputScreenKind::Drawers : InputScreenKind::Overhead);
        BoxdeskTestApp::activate(screen);
        screen.openOwnStandards();
        BoxdeskTestApp::activate(editor());
        return editor();
    }
    // Whole encodings are compared, so a change to any field, shown or not, fails the test.
    RecordBytes cabinetBytes() const { return EncodeCabinetRecord(app.state.CurrentCabinet); }
};

TEST_F(CabinetStandards, BaseCabinetOpensOnItsOwnValuesWithoutSave) {
    // Base mode shows page 0, hides SAVE, and disables pages 1 and 2 together with the drawer,
    // partition and overhead-shelf inputs listed below and their labels.
    BASESTDS& e = openFromBaseScreen(CabinetOf("B1D", "F"));
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Base);
    EXPECT_FALSE(app.basescrn().isVisible());
    EXPECT_EQ(e.STDS->currentIndex(), 0);
    EXPECT_FALSE(e.saveShown());
    EXPECT_FALSE(e.pageEnabled(1));
    EXPECT_FALSE(e.pageEnabled(2));
    for (const char* off : {"EDITDDSPACE", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY", "EDITDFSPACE", "EDITSPARTTHCK",
                            "OHShelves", "OHSHELFCLEAR"}) {
        EXPECT_FALSE(e.inputEnabled(off)) << off;
        EXPECT_FALSE(e.label(off)->isEnabled()) << off;
    }
    EXPECT_EQ(text("EDITENDMATTHCK"), " 3/4 ");
    EXPECT_EQ(text("EDITOHCABHEIGHT"), " 30");  // disabled pages are filled too
    EXPECT_EQ(e.list("OHBACKCON")->currentText(), "Overlay");
    // Opening the editor copies the cabinet's units letter into StandardsDefaults.
    EXPECT_EQ(TextOf(app.state.StandardsDefaults.Units), "F");
    // Enter stops before a disabled input and at the end of a page.
    EXPECT_EQ(enterChain("EDITFLRTHCK"), QStringList({"EDITFLRTHCK", "EDITBRCMATTHCK"}));
    EXPECT_EQ(enterChain("EDITFullTop"), QStringList({"EDITFullTop"}));
    EXPECT_EQ(enterChain("DoorBotOvly"), QStringList({"DoorBotOvly"}));
    EXPECT_EQ(enterChain("EDITNLERDADO"), QStringList({"EDITNLERDADO", "EDITENDDADO"}));
    choose("BACKCON", 0);
    EXPECT_EQ(enterChain("EDITBACKTHCK"), QStringList({"EDITBACKTHCK"}));
    EXPECT_EQ(enterChain("BaseShelves"), QStringList({"BaseShelves"}));
    EXPECT_EQ(enterChain("EDITCOMPANYNAME"), QStringList({"EDITCOMPANYNAME"}));
}

TEST_F(CabinetStandards, TwoDrawerBaseKeepsItsPartitionAndFronts) {
    // A two-drawer base enables page 2 and its partition and drawer-front inputs, but not
    // EDITDFSPACE. Under decimal units the editor shows 0.75 with its leading zero, unlike the
    // input screens' ' .75'.
    BASESTDS& e = openFromBaseScreen(CabinetOf("B2D2D", "D"));
    EXPECT_FALSE(e.pageEnabled(1));
    EXPECT_TRUE(e.pageEnabled(2));
    for (const char* on : {"EDITSPARTTHCK", "EDITDDSPACE", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY"})
        EXPECT_TRUE(e.inputEnabled(on)) << on;
    EXPECT_FALSE(e.inputEnabled("EDITDFSPACE"));
    EXPECT_EQ(text("EDITENDMATTHCK"), "0.75");
    EXPECT_EQ(enterChain("EDITDOORTOPOVLY"),
              QStringList({"EDITDOORTOPOVLY", "DoorBotOvly", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY"}));
}

TEST_F(CabinetStandards, ReturnWritesTheNewStandardsIntoTheCabinetAndItsNextCutlist) {
    CabinetRecord before = CabinetOf("B2D1D", "F");
    before.DrawerBoxConstruction = 1;  // the drawer bottom under the box
    openFromBaseScreen(before);
    type("EDITENDMATTHCK", "5/8", "EDITFLRTHCK");
    // Under 'F' units the typed .5 is shown back as ' 1/2 ' once the box is left.
    type("EDITDOOROVERLAY", ".5", "EDITDOORTOPOVLY");
    EXPECT_EQ(text("EDITDOOROVERLAY"), " 1/2 ");
    click(editor().RETURN);

    const CabinetRecord& after = app.state.CurrentCabinet;
    EXPECT_EQ(after.EndThickness, 0.625f);
    EXPECT_EQ(after.DoorOverlayEnds, 0.5f);
    CabinetRecord expected = before;
    expected.EndThickness = 0.625f;
    expected.DoorOverlayEnds = 0.5f;
    // Only the two edited fields differ from the cabinet as it was. RETURN writes every value
    // back, and the others come back unchanged.
    EXPECT_EQ(EncodeCabinetRecord(after), EncodeCabinetRecord(expected));

    BASESCRN& screen = app.basescrn();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(screen.EndThickness->text(), " 5/8 ");
    EXPECT_EQ(screen.ENDOVLY->text(), " 1/2 ");
    EXPECT_EQ(screen.CABLGTH->text(), " 30");
    EXPECT_EQ(screen.CABID->text(), "SINK LEFT");
    EXPECT_EQ(screen.txtCabNotes->text(), "NOTES OF THE CABINET");
    // RETURN leaves the refreshed base screen with focus on its cut-list button.
    EXPECT_EQ(QApplication::focusWidget(), screen.PRDCLIST);
    // What the mode took away is back.
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::None);
    EXPECT_TRUE(editor().saveShown());
    for (int page = 0; page < 4; ++page) EXPECT_TRUE(editor().pageEnabled(page));
    for (const char* on : {"EDITSPARTTHCK", "OHShelves", "OHSHELFCLEAR", "EDITDFSPACE"})
        EXPECT_TRUE(editor().inputEnabled(on) && editor().label(on)->isEnabled()) << on;

    // The next cut list is that of the new standards. Ends of 5/8 leave
    // 28 3/4 inside; doors overlaying them by 1/2 keep the face of 29 3/4.
    click(screen.PRDCLIST);
    EXPECT_TRUE(messages().empty());
    testing::WorkedCabinet worked = testing::WorkedBaseCabinet(expected);
    // Only the sizes that the new ends change are set here; the rest come from
    // WorkedBaseCabinet(expected). The inside width is 30 - 2 x 5/8 = 28 3/4.
    worked.sizes.InsideWidth = 28.75f;
    worked.sizes.BackWidth = 29.5f;           // 28 3/4 + 2 x 3/8
    worked.sizes.ShelfLength = 28.5f;         // 28 3/4 - 1/4
    worked.sizes.DrawerEndLength = 27.4375f;  // 28 3/4 - 1 1/16 - 2 x 1/2 + 2 x 3/8
    // The bottom under the box: 2 x 1/2 + 27 7/16 - 2 x 3/8 wide, as long
    // as the sides, and the sides lower by its 3/8.
    worked.sizes.DrawerBottomWidth = 27.6875f;
    worked.sizes.DrawerBottomLength = 21;
    worked.sizes.DrawerSideHeight = 4.125f;
    ASSERT_NE(app.existing<CUTLIST>(), nullptr);
    EXPECT_EQ(app.cutlist().listLines(), testing::WorkedLines(worked, BaseCutlistLines));
    // After the cut list, the record must equal worked.cabinet byte for byte.
    EXPECT_EQ(EncodeCabinetRecord(app.state.CurrentCabinet), EncodeCabinetRecord(worked.cabinet));
}

TEST_F(CabinetStandards, ReturnWithoutEditsLeavesTheCabinetAsItWas) {
    // An overhead cabinet's visit first, so that nothing of it may show or
    // flow back.
    CabinetRecord overhead = CabinetOf("OHM", "D");
    overhead.OHBackConstruction = 2;
    overhead.OHShelfFrontClearance = 0.5f;
    openFrom('O', overhead);
    click(editor().RETURN);
    // A RETURN with no edits must give back exactly the same bytes under each of the three units,
    // whatever the earlier overhead visit held.
    for (const char* units : {"F", "D", "M"}) {
        const CabinetRecord cabinet = CabinetOf("B1D", units);
        openFromBaseScreen(cabinet);
        click(editor().RETURN);
        EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet)) << units;
    }
}

TEST_F(CabinetStandards, FractionalUnitsKeepTheSixtyFourthsShown) {
    CabinetRecord cabinet = CabinetOf("B2D", "F");
    cabinet.KickDepth = 0.3f;
    openFromBaseScreen(cabinet);
    // 0.3 x 64 = 19.2, so under 'F' the box shows the nearest sixty-fourth, 19/64.
    EXPECT_EQ(text("EDITKICKDEPTH"), " 19/64 ");
    click(editor().RETURN);
    // RETURN writes what the box shows, 19/64 = 0.296875, not the 0.3 the cabinet came with.
    cabinet.KickDepth = 19.0f / 64.0f;
    EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet));
}

TEST_F(CabinetStandards, NewUnitsShowOnTheInputScreenWithoutConversion) {
    openFromBaseScreen(CabinetOf("B2D1D", "F"));
    focus("DimsType");
    // Entry 0 of DimsType is decimal units, as the 'D' written back shows. Sizes are not
    // converted, so 0.75 stays 0.75; the base screen shows it as ' .75' and the length as '30',
    // with no leading blank.
    choose("DimsType", 0);
    click(editor().RETURN);
    EXPECT_EQ(TextOf(app.state.CurrentCabinet.Units), "D");
    EXPECT_EQ(app.state.CurrentCabinet.EndThickness, 0.75f);
    EXPECT_EQ(app.basescrn().EndThickness->text(), " .75");
    EXPECT_EQ(app.basescrn().CABLGTH->text(), "30");
}

TEST_F(CabinetStandards, ReturnRefusesAnUnreadableBox) {
    const CabinetRecord cabinet = CabinetOf("B2D1D", "F");
    openFromBaseScreen(cabinet);
    type("EDITENDMATTHCK", "1/2", "EDITFLRTHCK");
    // '3/4 1' cannot be read as a size, so RETURN refuses the whole visit. Even the valid 1/2
    // typed before it is not written, the editor stays up, and the caller stays Base.
    type("EDITCabinetDpth", "3/4 1", "EDITCabinetHght");
    click(editor().RETURN);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "INVALID VALUE FOR BOX DEPTH.");
    EXPECT_EQ(messages()[0].title, "DATA ERROR");
    EXPECT_EQ(focusName(), "EDITCabinetDpth");
    EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet));
    EXPECT_TRUE(editor().isVisible());
    EXPECT_FALSE(app.basescrn().isVisible());
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Base);
}

TEST_F(CabinetStandards, ClosingTheWindowGoesBackToTheCabinetWritingNothing) {
    const CabinetRecord cabinet = CabinetOf("B1D1D", "F");
    openFromBaseScreen(cabinet);
    type("EDITENDMATTHCK", "1/2", "EDITFLRTHCK");
    // Closing the window discards the typed 1/2: the editor is destroyed, the base screen comes
    // back, and the record is untouched.
    editor().close();
    BoxdeskTestApp::settle();
    EXPECT_EQ(app.existing<BASESTDS>(), nullptr);
    EXPECT_TRUE(app.basescrn().isVisible());
    EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet));
    // The next opening finds a new editor: every page available again.
    BASESTDS& e = openFromBaseScreen(cabinet);
    EXPECT_FALSE(e.pageEnabled(1));
    EXPECT_TRUE(e.pageEnabled(2));
}

TEST_F(CabinetStandards, TheFirstKeyEmptiesAFilledBoxOnlyBeforeTheFlagIsSet) {
    // Opened before any box of the program was left: the flag is not set.
    openFrom('O', CabinetOf("OH1D", "D"));
    // While the flag is not spent, the first typed key replaces the box's whole text.
    ASSERT_FALSE(app.state.FirstKeyFlag.spent());
    ASSERT_EQ(focusName(), "EDITOHCABHEIGHT");
    // A Shift alone passes the rule over; an arrow spends it, so Enter
    // leaves the box with its value as it was.
    const QString shown = text("EDITOHCABHEIGHT");
    QTest::keyClick(editor().box("EDITOHCABHEIGHT"), Qt::Key_Shift);
    EXPECT_FALSE(app.state.FirstKeyFlag.spent());
    QTest::keyClick(editor().box("EDITOHCABHEIGHT"), Qt::Key_Left);
    EXPECT_TRUE(app.state.FirstKeyFlag.spent());
    QTest::keyClick(editor().box("EDITOHCABHEIGHT"), Qt::Key_Return);
    EXPECT_EQ(text("EDITOHCABHEIGHT"), shown);
    // Back in the box as at the start of a run, before anything was left.
    focus("EDITOHCABHEIGHT");
    // After rearming, with the cursor at the end, typing 5 replaces the whole value with '5' and
    // spends the flag. In the next box the same key is appended, so 0.75 becomes 0.755.
    app.state.FirstKeyFlag.rearm();
    editor().box("EDITOHCABHEIGHT")->end(false);
    QTest::keyClicks(editor().box("EDITOHCABHEIGHT"), "5");
    EXPECT_EQ(text("EDITOHCABHEIGHT"), "5");
    EXPECT_TRUE(app.state.FirstKeyFlag.spent());
    focus("EDITOHENDMATTHCK");
    editor().box("EDITOHENDMATTHCK")->end(false);
    QTest::keyClicks(editor().box("EDITOHENDMATTHCK"), "5");
    EXPECT_EQ(text("EDITOHENDMATTHCK"), "0.755");
}

TEST_F(CabinetStandards, StackOfDrawers) {
    CabinetRecord cabinet = CabinetOf("SD", "D");
    // Drawer mode opens on page 2 with page 1 disabled. The shelf, clip, door-top and partition
    // inputs are off, but EDITDFSPACE is on.
    BASESTDS& e = openFrom('D', cabinet);
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Drawers);
    EXPECT_EQ(e.STDS->currentIndex(), 2);
    EXPECT_FALSE(e.pageEnabled(1));
    EXPECT_TRUE(e.pageEnabled(0));
    for (const char* off : {"BaseShelves", "EDITCLIPCLEAR", "ShelfSpacing", "ShelfMax", "EDITDOORTOPOVLY",
                            "EDITDDSPACE", "EDITSPARTTHCK"})
        EXPECT_FALSE(e.inputEnabled(off)) << off;
    EXPECT_TRUE(e.inputEnabled("EDITDFSPACE"));
    EXPECT_EQ(enterChain("EDITDOOROVERLAY"), QStringList({"EDITDOOROVERLAY"}));
    EXPECT_EQ(enterChain("EDITRUNNERLENGTH"), QStringList({"EDITRUNNERLENGTH", "EDITDOVETAILLGTH"}));
    type("EDITDMT", ".625", "EDITDBOTTHCK");
    click(e.RETURN);
    cabinet.DrawerMaterialThickness = 0.625f;
    EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet));
    SDSCRN& screen = app.sdscrn();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(screen.NUMOPENS->text(), " 3");
    EXPECT_EQ(screen.CABLGTH->text(), " 30");
    // Focus is checked only while the screen's cut-list button is enabled.
    if (screen.PRDCLIST->isEnabled()) {
        EXPECT_EQ(QApplication::focusWidget(), screen.PRDCLIST);
    }
    // After RETURN, the inputs and page that the mode disabled are on again.
    for (const char* on : {"BaseShelves", "ShelfMax", "EDITDOORTOPOVLY"}) EXPECT_TRUE(e.inputEnabled(on)) << on;
    EXPECT_TRUE(e.pageEnabled(1));
}

TEST_F(CabinetStandards, OverheadCabinet) {
    // OHM and OH2D both open on page 1 with pages 0 and 2 off. After RETURN only OHM shows the
    // door-count label, and everything the mode took away is back.
    for (const char* code : {"OHM", "OH2D"}) {
        CabinetRecord cabinet = CabinetOf(code, "F");
        BASESTDS& e = openFrom('O', cabinet);
        EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Overhead);
        EXPECT_EQ(e.STDS->currentIndex(), 1);
        EXPECT_FALSE(e.pageEnabled(0));
        EXPECT_FALSE(e.pageEnabled(2));
        EXPECT_FALSE(e.inputEnabled("BaseShelves"));
        EXPECT_FALSE(e.inputEnabled("EDITSHELFCLEAR"));
        EXPECT_EQ(enterChain("EDITOHBACKTHCK"), QStringList({"EDITOHBACKTHCK"}));  // overlay, no SAVE
        EXPECT_EQ(enterChain("EDITCLIPCLEAR"), QStringList({"EDITCLIPCLEAR"}));
        type("EDITOHENDMATTHCK", "5/8", "EDITTOPTHCK");
        click(e.RETURN);
        cabinet.OHEndThickness = 0.625f;
        EXPECT_EQ(cabinetBytes(), EncodeCabinetRecord(cabinet)) << code;
        OVHDSCRN& screen = app.ovhdscrn();
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(screen.BMATTHCK->text(), " 5/8 ");
        EXPECT_EQ(screen.labNumDoors->isVisibleTo(&screen), std::string(code) == "OHM") << code;
        EXPECT_TRUE(e.pageEnabled(0) && e.pageEnabled(2) && e.inputEnabled("BaseShelves"));
    }
}

}  // namespace
}  // namespace trevano
