// A cabinet's own standards opened from the overhead and stack-of-drawers
// screens: what the editor shows, RETURN writing back and refreshing the
// screen, the next cut list, and a damaged value on a disabled page.

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "tests/boxdesk/WorkedCabinets.h"
#include "tests/boxdesk/standards/StandardsEditorFixture.h"
#include "tests/support/ExampleCabinets.h"

#include <limits>

namespace trevano {
namespace {

using testing::FullRecord;

// These are float values no size can take. The damaged-value tests put them into one field of a
// cabinet.
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

CabinetRecord CabinetOf(const char* type, const char* units) { return FullRecord({.type = type, .units = units}); }

// 'B' gives the base screen, 'D' the drawer screen, and any other letter the overhead screen.
InputScreenKind ScreenOf(char mode) {
    return mode == 'B' ? InputScreenKind::Base : mode == 'D' ? InputScreenKind::Drawers : InputScreenKind::Overhead;
}

class OverheadAndDrawerStandards : public testing::StandardsEditorFixture {
protected:
    // The cabinet on the input screen of the mode, and its "Modify This
    // Cabinet's Standards" button pressed.
    BASESTDS& openFrom(char mode, const CabinetRecord& cabinet) {
        // The cabinet is made current and the screen is filled from it before activation, so both
        // the screen and the editor start from this cabinet. Then the mode's button is pressed:
        // SSCommand6 on the drawer screen and SSCommand4 on the others.
        app.state.CurrentCabinet = cabinet;
        InputScreen& screen = app.inputScreen(ScreenOf(mode));
        screen.fillFromCabinet();
        BoxdeskTestApp::activate(screen);
        if (mode == 'O')
            click(app.ovhdscrn().SSCommand4);
        else if (mode == 'D')
            click(app.sdscrn().SSCommand6);
        else
            click(app.basescrn().SSCommand4);
        BoxdeskTestApp::activate(editor());
        return editor();
    }
    // Encodes a record into a QByteArray so whole records compare byte for byte. Fields holding
    // NaN then compare equal, which a float == would not allow.
    QByteArray bytes(const CabinetRecord& r) const {
        const RecordBytes b = EncodeCabinetRecord(r);
        return QByteArray(reinterpret_cast<const char*>(b.data()), int(b.size()));
    }
    QByteArray cabinetBytes() const { return bytes(app.state.CurrentCabinet); }
};

TEST_F(OverheadAndDrawerStandards, EachModeShowsItsPageAndDisablesWhatDoesNotApply) {
    // Overhead mode shows page 1, hides SAVE, turns pages 0 and 2 off and leaves page 3 on. The
    // base shelf inputs are off, while the overhead shelf, clip and spacing inputs stay on.
    BASESTDS& e = openFrom('O', CabinetOf("OH1D", "D"));
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Overhead);
    EXPECT_EQ(e.STDS->currentIndex(), 1);
    EXPECT_FALSE(e.saveShown());
    EXPECT_FALSE(e.pageEnabled(0));
    EXPECT_TRUE(e.pageEnabled(1));
    EXPECT_FALSE(e.pageEnabled(2));
    EXPECT_TRUE(e.pageEnabled(3));
    for (const char* off : {"BaseShelves", "EDITSHELFCLEAR"}) {
        EXPECT_FALSE(e.inputEnabled(off)) << off;
        EXPECT_FALSE(e.label(off)->isEnabled()) << off;
    }
    for (const char* on : {"OHShelves", "OHSHELFCLEAR", "EDITCLIPCLEAR", "ShelfSpacing", "ShelfMax"})
        EXPECT_TRUE(e.inputEnabled(on)) << on;
    EXPECT_FALSE(app.ovhdscrn().isVisible());
    // RETURN ends the overhead visit before the drawer one. e is still used afterwards, so the
    // second opening must give back the same editor object.
    click(e.RETURN);

    openFrom('D', CabinetOf("SD", "D"));
    // Drawer mode opens on page 2 and turns off only page 1. It disables every shelf input as well
    // as the partition, door-top and drawer-spacing ones, labels included.
    EXPECT_EQ(app.state.StandardsCaller, StandardsCaller::Drawers);
    EXPECT_EQ(e.STDS->currentIndex(), 2);
    EXPECT_FALSE(e.saveShown());
    EXPECT_TRUE(e.pageEnabled(0) && e.pageEnabled(2) && e.pageEnabled(3));
    EXPECT_FALSE(e.pageEnabled(1));
    for (const char* off : {"OHShelves", "OHSHELFCLEAR", "BaseShelves", "EDITSHELFCLEAR", "EDITCLIPCLEAR",
                            "ShelfSpacing", "ShelfMax", "EDITSPARTTHCK", "EDITDOORTOPOVLY", "EDITDDSPACE"}) {
        EXPECT_FALSE(e.inputEnabled(off)) << off;
        EXPECT_FALSE(e.label(off)->isEnabled()) << off;
    }
    EXPECT_FALSE(app.sdscrn().isVisible());
}

TEST_F(OverheadAndDrawerStandards, TheEditorShowsTheCabinetsOwnValuesOnEveryPage) {
    struct Case {
        char mode;
        const char* units;
        const char* box;
        const char* shows;
    };
    // Decimal 'D' and 'M' show 0.75 as '0.75', fractional 'F' shows ' 3/4 ', and a blank units
    // letter shows decimal. Disabled pages and inputs are filled like the rest.
    const Case cases[] = {
        {'O', "D", "EDITOHENDMATTHCK", "0.75"},  {'O', "M", "EDITOHENDMATTHCK", "0.75"},
        {'O', "F", "EDITOHENDMATTHCK", " 3/4 "}, {'O', "D", "EDITENDMATTHCK", "0.75"},  // a disabled page
        {'O', " ", "EDITCabinetHght", "34.5"},   {'D', "F", "EDITDMT", " 1/2 "},
        {'D', "F", "EDITOHCABDEPTH", " 12"},     {'D', "D", "ShelfSpacing", "12"},  // a disabled input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mode) + " " + c.units + " " + c.box);
        openFrom(c.mode, CabinetOf(c.mode == 'D' ? "SD" : "OHM", c.units));
        EXPECT_EQ(text(c.box), QString::fromLatin1(c.shows));
        // RETURN closes each case's visit so the next openFrom starts anew.
        click(editor().RETURN);
    }
    // Any units letter but "D" and "F" shows "Metrics"; the names show
    // without their padding.
    openFrom('O', CabinetOf("OH2D", " "));
    EXPECT_EQ(editor().list("DimsType")->currentText(), QStringLiteral("Metrics"));
    EXPECT_EQ(text("EDITCOMPANYNAME"), QStringLiteral("ACME CABINETS"));
    EXPECT_EQ(text("EDITJOB"), QStringLiteral("SMITH KITCHEN"));
}

TEST_F(OverheadAndDrawerStandards, CodesOtherThanOneAndYesShowInsetAndNo) {
    for (char mode : {'O', 'D'}) {
        for (const char* yes : {" ", "N", "y"}) {
            SCOPED_TRACE(std::string(1, mode) + " '" + yes + "'");
            CabinetRecord cabinet = CabinetOf(mode == 'D' ? "SD" : "OHM", "D");
            // Zero in each construction code shows Inset. A blank, 'N' or lower-case 'y' in the
            // yes/no fields shows No.
            cabinet.BackConstruction = cabinet.OHBackConstruction = cabinet.DrawerBoxConstruction = 0;
            SetText(cabinet.FullTop, yes);
            SetText(cabinet.BaseShelves, yes);
            SetText(cabinet.OHShelves, yes);
            BASESTDS& e = openFrom(mode, cabinet);
            for (const char* list : {"BACKCON", "OHBACKCON", "DBCONST"})
                EXPECT_EQ(e.list(list)->currentText(), QStringLiteral("Inset")) << list;
            for (const char* list : {"EDITFullTop", "BaseShelves", "OHShelves"})
                EXPECT_EQ(e.list(list)->currentText(), QStringLiteral("No")) << list;
            // An inset back opens its rabbets.
            EXPECT_TRUE(e.inputEnabled("EDITOHENDDADO"));
            click(e.RETURN);
        }
    }
}

TEST_F(OverheadAndDrawerStandards, OpeningFromTheDrawersAfterAnOverheadCabinetShowsOnlyThisCabinet) {
    CabinetRecord overhead = CabinetOf("OHM", "D");
    // These values differ from what the drawer cabinet holds, so any of them showing in the next
    // visit would be seen.
    overhead.OHCabinetHeight = 42;
    overhead.OHBackConstruction = 2;
    SetText(overhead.OHShelves, "Y");
    openFrom('O', overhead);
    click(editor().RETURN);
    const CabinetRecord drawers = CabinetOf("SD", "D");
    BASESTDS& e = openFrom('D', drawers);
    // The drawer visit shows this cabinet's overhead fields, not the earlier visit's height of 42,
    // back code 2 and shelves 'Y'.
    EXPECT_EQ(text("EDITOHCABHEIGHT"), QStringLiteral("30"));
    EXPECT_EQ(e.list("OHBACKCON")->currentText(), QStringLiteral("Overlay"));
    EXPECT_EQ(e.list("OHShelves")->currentText(), QStringLiteral("No"));
    click(e.RETURN);
    EXPECT_EQ(cabinetBytes(), bytes(drawers));
}

TEST_F(OverheadAndDrawerStandards, ReturnWithoutEditsLeavesTheCabinetAsItWas) {
    for (char mode : {'O', 'D', 'B'}) {
        for (const char* units : {"F", "D", "M"}) {
            SCOPED_TRACE(std::string(1, mode) + " " + units);
            // For every mode and units pair, RETURN without edits shows no message and writes the
            // same bytes back.
            const CabinetRecord cabinet = CabinetOf(mode == 'D' ? "SD" : mode == 'O' ? "OH2D" : "B2D2D", units);
            openFrom(mode, cabinet);
            click(editor().RETURN);
            EXPECT_TRUE(messages().empty());
            EXPECT_EQ(cabinetBytes(), bytes(cabinet));
        }
    }
    // Fractional units keep what the boxes showed: the sixty-fourths, on a
    // disabled page too.
    CabinetRecord cabinet = CabinetOf("OH1D", "F");
    cabinet.KickDepth = 0.3f;
    openFrom('O', cabinet);
    // 0.3 lies between sixty-fourths, so the box shows 19/64. RETURN writes 0.296875 even though
    // the field sits on a page that overhead mode disables.
    EXPECT_EQ(text("EDITKICKDEPTH"), QStringLiteral(" 19/64 "));
    click(editor().RETURN);
    cabinet.KickDepth = 19.0f / 64.0f;
    EXPECT_EQ(cabinetBytes(), bytes(cabinet));
}

// A value a damaged file brought in, on a page or in an input the mode
// disables, cannot be corrected there: RETURN keeps it and writes the rest.
TEST_F(OverheadAndDrawerStandards, ADamagedValueTheModeDisablesDoesNotStopReturn) {
    struct Case {
        char mode;
        const char* type;
        const char* units;
        float CabinetRecord::*field;
        float value;
    };
    const Case cases[] = {
        {'O', "OHM", "F", &CabinetRecord::CabinetHeight, kNaN},                  // page 0
        {'O', "OH1D", "D", &CabinetRecord::DrawerMaterialThickness, kInfinity},  // page 2
        {'O', "OH2D", "M", &CabinetRecord::ShelfFrontClearance, -kInfinity},     // an input
        {'D', "SD", "F", &CabinetRecord::OHCabinetDepth, kInfinity},             // page 1
        {'D', "SD", "D", &CabinetRecord::ShelfSpacing, kNaN},                    // an input
        {'B', "B1D", "D", &CabinetRecord::OHCabinetHeight, kNaN},                // page 1
        {'B', "B2D", "F", &CabinetRecord::PartitionThickness, kInfinity},        // an input
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.mode) + " " + c.type + " " + c.units);
        CabinetRecord cabinet = CabinetOf(c.type, c.units);
        // Through the pointer to member, the case's one field gets its damaged value; the rest of
        // the cabinet is as FullRecord made it.
        cabinet.*c.field = c.value;
        openFrom(c.mode, cabinet);
        // One real edit, a door edging of 1/8, shows that RETURN writes the rest while the damaged
        // field keeps its value.
        type("EDITDOOREDGE", "1/8", "EDITDFEDGE");
        click(editor().RETURN);
        EXPECT_TRUE(messages().empty());
        EXPECT_FALSE(editor().isVisible());
        EXPECT_TRUE(app.inputScreen(ScreenOf(c.mode)).isVisible());
        cabinet.DoorEdging = 0.125f;
        // The records are compared as bytes, because a kept NaN would make a float comparison
        // fail.
        EXPECT_EQ(cabinetBytes(), bytes(cabinet));
    }
}

TEST_F(OverheadAndDrawerStandards, ADamagedValueTheUserCanEditIsPointedAtAndCorrected) {
    CabinetRecord cabinet = CabinetOf("OHM", "D");
    // The overhead depth is on page 1, which overhead mode enables, so here the user can edit it.
    cabinet.OHCabinetDepth = kInfinity;
    openFrom('O', cabinet);
    // Starting from page 3 shows that RETURN switches back to page 1 to point at the bad box.
    editor().STDS->setCurrentIndex(3);
    click(editor().RETURN);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("INVALID VALUE FOR BOX DEPTH."));
    EXPECT_EQ(messages()[0].title, QStringLiteral("DATA ERROR"));
    EXPECT_EQ(editor().STDS->currentIndex(), 1);
    EXPECT_EQ(focusName(), QStringLiteral("EDITOHCABDEPTH"));
    // Nothing is written while the value is refused. Once 13 is typed, RETURN writes it and goes
    // back to the overhead screen.
    EXPECT_EQ(cabinetBytes(), bytes(cabinet));
    type("EDITOHCABDEPTH", "13", "EDITOHENDMATTHCK");
    click(editor().RETURN);
    cabinet.OHCabinetDepth = 13;
    EXPECT_EQ(cabinetBytes(), bytes(cabinet));
    EXPECT_TRUE(app.ovhdscrn().isVisible());
}

TEST_F(OverheadAndDrawerStandards, ReturnRefreshesTheOverheadScreenAndTheNextCutlist) {
    CabinetRecord cabinet = CabinetOf("OHM", "D");
    cabinet.OHDoorCount = 1;
    // The one-door option is set before the visit. A value is then typed into CABHGT without
    // leaving the box, so the refill must replace it.
    app.ovhdscrn().OneDoor->setChecked(true);
    openFrom('O', cabinet);
    app.ovhdscrn().CABHGT->setText(QStringLiteral("typed, not left"));
    type("EDITOHBACKTHCK", ".5", "EDITOHENDMATTHCK");
    type("EDITOHENDMATTHCK", ".625", "EDITTOPTHCK");
    focus("OHBACKCON");  // a list: leaving it runs no rule
    // The flag is rearmed just before RETURN: had the refill run any of the screen's box rules,
    // the flag would be spent afterwards.
    app.state.FirstKeyFlag.rearm();
    click(editor().RETURN);

    OVHDSCRN& screen = app.ovhdscrn();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), screen.PRDCLIST);
    const std::pair<QLineEdit*, const char*> shown[] = {
        {screen.CABID, "SINK LEFT"},
        {screen.CABLGTH, "30"},
        {screen.CABHGT, " 30"},
        {screen.CABDPTH, " 12"},
        {screen.BMATTHCK, " .625"},
        {screen.DOOROVLY, " .5"},
        {screen.txtCabNotes, "NOTES OF THE CABINET"},
    };
    for (const auto& [box, expected] : shown) EXPECT_EQ(box->text(), QString::fromLatin1(expected)) << expected;
    // The microwave cabinet keeps its door-count controls shown after the refill.
    EXPECT_TRUE(screen.labNumDoors->isVisible() && screen.OneDoor->isVisible() && screen.TwoDoor->isVisible());
    // Setting the boxes ran none of the screen's rules.
    EXPECT_FALSE(app.state.FirstKeyFlag.spent());
    CabinetRecord expected = cabinet;
    expected.OHBackThickness = 0.5f;
    expected.OHEndThickness = 0.625f;
    EXPECT_EQ(cabinetBytes(), bytes(expected));

    // The next cut list is that of the new standards: ends of 5/8 leave
    // 28 3/4 inside, and the back of 1/2 over the box leaves 11 1/2 of the
    // depth of 12 to the ends, the top, the bottom and the fixed shelf.
    click(screen.PRDCLIST);
    EXPECT_TRUE(messages().empty());
    // The worked cabinet starts from expected with every size zero, and only the sizes this
    // cabinet has are set below. The inside is 30 - 2 x 5/8 = 28 3/4, and 11 1/2 less 1/16 is 11
    // 7/16.
    testing::WorkedCabinet worked{expected, {}};
    PartSizes& s = worked.sizes;
    s.EndLength = 30;
    s.OHInsideWidth = 28.75f;
    s.EndWidth = s.OHTopDepth = s.OHBottomDepth = s.FixedShelfDepth = 11.4375f;  // less the edging
    s.BackHeight = 30;
    s.BackWidth = 30;
    // No shelves: the cabinet's shelves are "N". One door over the opening
    // of 30 - 2 x 3/4 - 3/4 - 15 = 12 3/4.
    worked.cabinet.DoorHeight = 13.625f;  // 1/2 + 12 3/4 + 1/2 - 1/8
    worked.cabinet.DoorWidth = 29.625f;   // 28 3/4 + 2 x 1/2 - 1/8
    ASSERT_NE(app.existing<CUTLIST>(), nullptr);
    EXPECT_EQ(app.cutlist().listLines(), testing::WorkedLines(worked, OHCutlistLines));
    // The door height and width set above must also be in the record after the cut list, so the
    // record is compared with the worked cabinet.
    EXPECT_EQ(cabinetBytes(), bytes(worked.cabinet));
}

TEST_F(OverheadAndDrawerStandards, ReturnRefreshesTheDrawerStackScreenAndTheNextCutlist) {
    const CabinetRecord before = CabinetOf("SD", "D");
    openFrom('D', before);
    // The drawer material changes from 1/2, the value the editor showed for this field, to 5/8.
    type("EDITDMT", ".625", "EDITDBOTTHCK");
    click(editor().RETURN);
    CabinetRecord expected = before;
    expected.DrawerMaterialThickness = 0.625f;
    EXPECT_EQ(cabinetBytes(), bytes(expected));
    SDSCRN& screen = app.sdscrn();
    EXPECT_TRUE(screen.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), screen.PRDCLIST);
    // Under decimal units this screen keeps the leading blank on the length, ' 30', unlike the
    // overhead screen's '30'.
    const std::pair<QLineEdit*, const char*> shown[] = {
        {screen.CABID, "SINK LEFT"}, {screen.CABLGTH, " 30"}, {screen.DOHGT, " 5"},
        {screen.NUMOPENS, " 3"},     {screen.BDH, " 7"},      {screen.CABHGT, " 34.5"},
        {screen.KICKHGT, " 4"},      {screen.BRHGT, " 1.5"},  {screen.txtCabNotes, "NOTES OF THE CABINET"},
    };
    for (const auto& [box, text] : shown) EXPECT_EQ(box->text(), QString::fromLatin1(text)) << text;

    // The next cut list is that of the new drawer material: a top opening
    // of 5 and a bottom one of 7 with two middle drawers between them in
    // the inside height of 34 1/2 - 4 - 3/4 - 3/4 = 29, rails of 1 1/2;
    // bottoms in dadoes of 3/8.
    click(screen.PRDCLIST);
    EXPECT_TRUE(messages().empty());
    // The two middle openings share 29 - (3 x 1 1/2 + 5 + 7) = 12 1/2, so each gets 6 1/4, and
    // their sides are 1/2 lower at 5 3/4.
    testing::WorkedCabinet worked{expected, {}};
    PartSizes& s = worked.sizes;
    s.EndLength = 34.5f;
    s.EndWidth = s.FloorWidth = 23.9375f;  // 24 in the rabbets, less the edging
    s.InsideWidth = s.TopSupportLength = 28.5f;
    s.BackWidth = 29.25f;          // 28 1/2 + 2 x 3/8
    s.BackHeight = 26.5f;          // 34 1/2 - 4 - 4 - 3/4 + 3/8 + 3/8
    s.DrawerSideLength = 21;
    s.DrawerEndLength = 26.9375f;  // 28 1/2 - (2 x 5/8 + 1 1/16) + 2 x 3/8
    s.DrawerBottomWidth = 26.90625f;  // 26 15/16 - 2 x 3/8 - 1/32 + 3/4
    s.DrawerBottomLength = 20.5f;     // 21 - 2 x 5/8 + 3/4
    s.DrawerSideHeight = 4.5f;        // 5 - 1/2
    s.MiddleDrawerSideHeight = 5.75f;  // (29 - (3 x 1 1/2 + 5 + 7)) / 2 - 1/2
    s.BottomDrawerSideHeight = 6.5f;   // 7 - 1/2
    CabinetRecord& c = worked.cabinet;
    c.FrontHeight = 5.875f;        // 1/2 + 5 + 1/2 - 2 x 1/16
    c.MiddleFrontHeight = 7.125f;  // 1/2 + 5 3/4 + 1/2 + 1/2 - 2 x 1/16
    c.BottomFrontHeight = 7.875f;  // 6 1/2 + 1/2 + 1/2 + 1/2 - 2 x 1/16
    c.FrontWidth = 29.625f;        // 28 1/2 + 2 x 5/8 - 2 x 1/16
    ASSERT_NE(app.existing<CUTLIST>(), nullptr);
    EXPECT_EQ(app.cutlist().listLines(), testing::WorkedLines(worked, SDCutlistLines));
    EXPECT_EQ(cabinetBytes(), bytes(worked.cabinet));
}

TEST_F(OverheadAndDrawerStandards, ClosingTheEditorGoesBackWritingNothing) {
    for (char mode : {'O', 'D'}) {
        SCOPED_TRACE(mode);
        const CabinetRecord cabinet = CabinetOf(mode == 'D' ? "SD" : "OHM", "F");
        InputScreen& screen = app.inputScreen(ScreenOf(mode));
        // A known geometry lets the check below tell that the editor moved to the screen's
        // position.
        screen.setGeometry(40, 50, 700, 520);
        openFrom(mode, cabinet);
        // The editor took the screen's place (it keeps its own size).
        EXPECT_EQ(editor().pos(), screen.pos());
        type("EDITDOOREDGE", "1/2", "EDITDFEDGE");
        // Closing drops the typed edging: the editor is destroyed, the screen comes back, and the
        // record is untouched.
        editor().close();
        BoxdeskTestApp::settle();
        EXPECT_EQ(app.existing<BASESTDS>(), nullptr);
        EXPECT_TRUE(screen.isVisible());
        EXPECT_EQ(cabinetBytes(), bytes(cabinet));
    }
}

}  // namespace
}  // namespace trevano
