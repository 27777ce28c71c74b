// Typing into the boxes of the base cabinet screen: what leaving a box
// stores and shows, the first-key rule, the selection on focus, the Enter
// order, the kick-extension group and what the screen shows by type.

#include "BaseScreenFixture.h"
#include "platform/Twips.h"

#include <algorithm>

namespace trevano::testing {
namespace {

// Each test opens the base cabinet screen through the shared BaseScreen helpers; open() with no
// arguments gives a B2D1D cabinet in decimal units with a kick height of 4.
struct BaseScreenBoxes : ::testing::Test, BaseScreen {};

// Each row sets the record's units, types into the depth box and leaves it, then checks the stored
// float and the text the box is rewritten with. F shows fractions between blanks, so 12.5 becomes
// ' 12 1/2 '; D and M show plain numbers. A positive value shows with a leading blank, and the
// negative one has its minus in that place.
TEST_F(BaseScreenBoxes, LeavingADimensionBoxStoresTheValueAndShowsItByTheUnits) {
    struct Case {
        const char* units;
        const char* typed;
        float stored;
        const char* shown;
    };
    // The odd rows pin down the parser. '1,5' stores 15, '1-2' stops at the minus and stores 1,
    // and text that is not a number stores 0, as does empty text. Surrounding blanks make no
    // difference. In F, 0.01 is stored as typed but shown as ' 0'.
    const Case cases[] = {
        {"F", "1 1/2", 1.5f, " 1 1/2 "},
        {"D", "36.5", 36.5f, " 36.5"},
        {"D", "12 1/2", 12.5f, " 12.5"},
        {"D", ".75", 0.75f, " .75"},
        {"F", "12.5", 12.5f, " 12 1/2 "},
        {"F", "3/4", 0.75f, " 3/4 "},
        {"M", "762", 762.0f, " 762"},
        {"D", "abc", 0.0f, " 0"},
        {"D", "", 0.0f, " 0"},
        {"D", "1,5", 15.0f, " 15"},
        {"D", "1-2", 1.0f, " 1"},
        {"D", "-3", -3.0f, "-3"},
        {"D", "  24 ", 24.0f, " 24"},
        // Nothing typed may end the program.
        {"F", "40000", 40000.0f, " 40000"},
        {"F", "1/0", 0.0f, " 0"},
        {"F", "3/4 1", 0.0f, " 0"},
        {"F", "0.01", 0.01f, " 0"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " '" + c.typed + "'");
        // Units are set on the record, not on the screen, so each row switches units without
        // reopening the screen.
        SetText(cabinet().Units, c.units);
        // Each row starts from an empty box, whatever the previous row left shown.
        screen->CABDPTH->clear();
        typeAndLeave(screen->CABDPTH, QString::fromLatin1(c.typed));
        EXPECT_EQ(cabinet().CabinetDepth, c.stored);
        EXPECT_EQ(screen->CABDPTH->text(), QString::fromLatin1(c.shown));
    }
    // Typing in the rows used up the first-key rule, and nothing in this test rearms it.
    EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());
}

// Types 11, 12 and so on into each box in turn, so a box wired to the wrong field would store a
// value off by the step; the kick length box, last of nine, gets 19. B2D2D shows the drawer
// opening box, and D units let plain numbers store as typed.
TEST_F(BaseScreenBoxes, EachDimensionBoxStoresItsOwnField) {
    open("B2D2D", "D", 4);
    // Ticking a side and enabling the kick length box lets that box take the typed value.
    screen->KickExtLeft->setChecked(true);
    screen->KickExt->setEnabled(true);
    // Member pointers pair each box with the record field it must write, so one loop checks all
    // nine.
    const std::pair<QLineEdit*, float CabinetRecord::*> boxes[] = {
        {screen->CABLGTH, &CabinetRecord::CabinetLength},
        {screen->CABHGT, &CabinetRecord::CabinetHeight},
        {screen->CABDPTH, &CabinetRecord::CabinetDepth},
        {screen->KICKHGT, &CabinetRecord::KickHeight},
        {screen->EndThickness, &CabinetRecord::EndThickness},
        {screen->TopRailHeight, &CabinetRecord::TopRailHeight},
        {screen->ENDOVLY, &CabinetRecord::DoorOverlayEnds},
        {screen->DOHGT, &CabinetRecord::DrawerOpeningHeight},
        {screen->KickExt, &CabinetRecord::KickExtension},
    };
    float value = 11;
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        typeAndLeave(box, QString::number(value));
        EXPECT_EQ(cabinet().*field, value);
        value += 1;
    }
}

// The id is stored trimmed and padded with blanks to its fixed field, 'K1' plus ten blanks, while
// the box keeps the text as typed. The notes are stored the same way in a field of 150 characters.
// The trimmed text is 24 characters long, so index 24 is the first padding blank.
TEST_F(BaseScreenBoxes, TextBoxesStoreTheTrimmedText) {
    open();
    typeAndLeave(screen->CABID, QStringLiteral("  K1  "));
    EXPECT_EQ(TextOf(cabinet().CabinetID), "K1          ");
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("  K1  "));

    typeAndLeave(screen->txtCabNotes, QStringLiteral(" Sink base, left of range "));
    EXPECT_EQ(Trimmed(cabinet().CabinetNotes), "Sink base, left of range");
    EXPECT_EQ(TextOf(cabinet().CabinetNotes).size(), 150u);
    EXPECT_EQ(cabinet().CabinetNotes[24], ' ');
}

// The first key typed into a filled box replaces its text once; the flag records that the rule has
// been used.
TEST_F(BaseScreenBoxes, TheFirstKeyEmptiesAFilledBoxOnlyOnce) {
    open();
    screen->CABHGT->setText(QStringLiteral(" 34.5"));
    screen->CABDPTH->setText(QStringLiteral(" 24"));
    screen->txtCabNotes->setText(QStringLiteral("note"));

    // The notes box is never emptied and does not set the flag.
    focus(screen->txtCabNotes);
    // The cursor is at the end with no selection, so the 's' can only append.
    screen->txtCabNotes->end(false);
    QTest::keyClicks(screen->txtCabNotes, QStringLiteral("s"));
    EXPECT_EQ(screen->txtCabNotes->text(), QStringLiteral("notes"));
    EXPECT_FALSE(t.app.state.FirstKeyFlag.spent());

    // End moves the cursor: the rule is spent, the value kept.
    focus(screen->CABHGT);
    QTest::keyClick(screen->CABHGT, Qt::Key_End);
    QTest::keyClick(screen->CABHGT, Qt::Key_Return);
    EXPECT_EQ(cabinet().CabinetHeight, 34.5f);
    EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());

    focus(screen->CABHGT);
    // Rearming gives the rule one more use, so '30' replaces ' 34.5' rather than adding to it.
    t.app.state.FirstKeyFlag.rearm();
    screen->CABHGT->end(false);  // no selection: only the rule can empty it
    QTest::keyClicks(screen->CABHGT, QStringLiteral("30"));
    EXPECT_EQ(screen->CABHGT->text(), QStringLiteral("30"));
    EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());

    // No rearm here: the rule stays spent, so '5' is appended to ' 24', giving ' 245'.
    focus(screen->CABDPTH);
    screen->CABDPTH->end(false);
    QTest::keyClicks(screen->CABDPTH, QStringLiteral("5"));
    EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral(" 245"));
}

// Leaving a filled box by Tab, Shift+Tab or Enter as the first key keeps its
// value. A modifier pressed alone leaves the rule to the next real key.
TEST_F(BaseScreenBoxes, TabAndEnterLeaveAFilledBoxWithItsValue) {
    // press sends the key or keys of one case; leaves says whether the focus must move off the box
    // afterwards.
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> press;
        bool leaves;
    };
    const Case cases[] = {
        {"Enter", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Return); }, true},
        {"keypad Enter", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"Tab", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Tab); }, true},
        {"Shift+Tab",
         [](QLineEdit* b) {
             // Shift is pressed before Backtab and released on whichever widget has the focus by
             // then, because the Backtab has already moved the focus off the depth box.
             QTest::keyPress(b, Qt::Key_Shift);
             QTest::keyClick(b, Qt::Key_Backtab, Qt::ShiftModifier);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift);
         },
         true},
        {"Shift alone", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Shift); }, false},
        {"Ctrl alone", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Control); }, false},
        {"Alt alone", [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_Alt); }, false},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cabinet().CabinetDepth = 0;  // the box's 24 is stored only by leaving it
        screen->CABDPTH->setText(QStringLiteral(" 24"));
        focus(screen->CABDPTH);
        t.app.state.FirstKeyFlag.rearm();
        screen->CABDPTH->end(false);  // no selection: only the rule can empty it
        c.press(screen->CABDPTH);
        BoxdeskTestApp::settle();
        // Whether the focus moved off the box is how each case tells a leaving key from a
        // modifier.
        EXPECT_EQ(focused() != screen->CABDPTH, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(cabinet().CabinetDepth, 24.0f);
            EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral(" 24"));
        } else {
            // A modifier alone keeps the text and leaves the rule armed, so the next real keys
            // still replace the whole text: '21', not ' 2421'.
            EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral(" 24"));
            EXPECT_FALSE(t.app.state.FirstKeyFlag.spent());
            QTest::keyClicks(screen->CABDPTH, QStringLiteral("21"));
            EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral("21"));
        }
        // The focus goes elsewhere so the next case's focus on the depth box is a new entry. For
        // the modifier cases this also leaves the box holding '21'.
        focus(screen->CABID);
    }
}

// Focusing selects, from the start, the trimmed text plus one more character. ' 34 1/2 ' trims to
// '34 1/2', six characters, so seven are selected: ' 34 1/2', which takes in the leading blank.
TEST_F(BaseScreenBoxes, FocusSelectsTheTrimmedTextAndOneCharacterMore) {
    open("B2D1D", "F");
    screen->CABHGT->setText(QStringLiteral(" 34 1/2 "));
    focus(screen->CABHGT);
    EXPECT_EQ(screen->CABHGT->selectionStart(), 0);
    EXPECT_EQ(screen->CABHGT->selectedText(), QStringLiteral(" 34 1/2"));
    // The trailing blank is dropped while the box is edited, so the
    // selection is the whole text.
    EXPECT_EQ(screen->CABHGT->text(), QStringLiteral(" 34 1/2"));
    // With the rule spent, only the selection can replace the text with '30'; leaving the box
    // stores 30 and shows ' 30'.
    t.app.state.FirstKeyFlag.spend();
    QTest::keyClicks(screen->CABHGT, QStringLiteral("30"));
    focus(screen->CABDPTH);
    EXPECT_EQ(cabinet().CabinetHeight, 30.0f);
    EXPECT_EQ(screen->CABHGT->text(), QStringLiteral(" 30"));
}

// For each type, Enter in each box must move the focus to the paired widget. The length box goes
// straight to Produce Cutlist. The overlay box goes to the sink box only for types with a drawer
// row, and the drawer opening box is in the chain only for those types.
TEST_F(BaseScreenBoxes, EnterMovesToEachBoxsSuccessor) {
    for (const char* type : {"B1D", "B2D", "B1D1D", "B2D1D", "B2D2D"}) {
        SCOPED_TRACE(type);
        open(type);
        const bool doorsOnly = std::string(type) == "B1D" || std::string(type) == "B2D";
        QWidget* afterOverlay = doorsOnly ? static_cast<QWidget*>(screen->PRDCLIST) : screen->sboxy;
        // The kick side is ticked and the length box enabled so that box can take part in the
        // chain.
        screen->KickExtLeft->setChecked(true);
        screen->KickExt->setEnabled(true);
        std::vector<std::pair<QLineEdit*, QWidget*>> chain = {
            {screen->CABID, screen->CABLGTH},       {screen->CABLGTH, screen->PRDCLIST},
            {screen->CABHGT, screen->CABDPTH},      {screen->CABDPTH, screen->KICKHGT},
            {screen->KICKHGT, screen->EndThickness}, {screen->EndThickness, screen->TopRailHeight},
            {screen->TopRailHeight, screen->ENDOVLY}, {screen->ENDOVLY, afterOverlay},
            {screen->KickExt, screen->PRDCLIST},    {screen->txtCabNotes, screen->PRDCLIST},
        };
        if (!doorsOnly) chain.push_back({screen->DOHGT, screen->PRDCLIST});
        expectEnterChain(chain);
    }
}

// A kick height of 0, typed and left, hides all six widgets of the kick group, the three labels
// included; typing 4 and leaving shows the length box again.
TEST_F(BaseScreenBoxes, KickHeightShowsOrHidesTheKickGroupOnLeaving) {
    open("B2D1D", "D", 4);
    EXPECT_TRUE(screen->KickExtLeft->isVisible());
    screen->KickExtLeft->click();
    typeAndLeave(screen->KickExt, QStringLiteral("3"));

    typeAndLeave(screen->KICKHGT, QStringLiteral("0"));
    for (QWidget* w : std::initializer_list<QWidget*>{screen->KickExtLeft, screen->KickExtRight, screen->KickExt,
                                                      screen->Label10, screen->Label11, screen->Label12})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // Hiding the group keeps the side and its length.
    EXPECT_TRUE(screen->KickExtLeft->isChecked());
    EXPECT_EQ(cabinet().KickExtension, 3.0f);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");

    typeAndLeave(screen->KICKHGT, QStringLiteral("4"));
    EXPECT_TRUE(screen->KickExt->isVisible());
}

// The two side boxes make one choice, stored in KickExtensionSide as 'L', 'R' or ' '. Ticking a
// side while there is no length enables the length box and moves the focus into it. Unticking the
// ticked side sets the length to 0, shows '0' and disables the box.
TEST_F(BaseScreenBoxes, KickSideBoxesChooseOneSide) {
    open();
    click(screen->KickExtLeft);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");
    EXPECT_TRUE(screen->KickExt->isEnabled());
    EXPECT_EQ(focused(), screen->KickExt);

    click(screen->KickExtRight);
    // Ticking right unticks left: only one side can be chosen at a time.
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "R");
    typeAndLeave(screen->KickExt, QStringLiteral("2 1/2"));
    EXPECT_EQ(cabinet().KickExtension, 2.5f);

    // With a length, ticking the other side keeps the focus on the box.
    click(screen->KickExtLeft);
    EXPECT_EQ(focused(), screen->KickExtLeft);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");

    // Clicking the ticked side again unticks it and removes the extension from the record as well
    // as from the screen.
    click(screen->KickExtLeft);
    EXPECT_EQ(cabinet().KickExtension, 0.0f);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), " ");
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->KickExt->isEnabled());
}

// The picture shows its centre stile only for B2D2D. The drawer rail, the drawer opening box and
// its label show only for the three types with a drawer.
TEST_F(BaseScreenBoxes, TheTypeDecidesTheDrawerRowAndTheRailsOfThePicture) {
    struct Case {
        const char* type;
        bool centreStile, drawer;
    };
    for (const Case& c : {Case{"B1D", false, false}, Case{"B2D", false, false}, Case{"B1D1D", false, true},
                          Case{"B2D1D", false, true}, Case{"B2D2D", true, true}}) {
        SCOPED_TRACE(c.type);
        open(c.type);
        EXPECT_EQ(screen->picture.CSTILE->isVisible(), c.centreStile);
        EXPECT_EQ(screen->picture.LRAIL->isVisible(), c.drawer);
        EXPECT_EQ(screen->DOHGT->isVisible(), c.drawer);
        EXPECT_EQ(screen->Label14->isVisible(), c.drawer);
        // The screen is hidden between cases so each open() starts from a hidden screen.
        screen->hide();
    }
    // Opened with a kick height of 0, the screen hides the kick length box from the start, not
    // only after the kick height box is left.
    open("B1D", "D", 0);
    EXPECT_FALSE(screen->KickExt->isVisible());
}

// Each guide is seven line figures that show together only while their box has the focus: the
// length guide for CABLGTH, the height guide for CABHGT. The kick height box instead changes the
// kick's fill colour, which turns back when the focus moves to the id box.
TEST_F(BaseScreenBoxes, GuideLinesShowWhileTheirBoxHasTheFocus) {
    open();
    auto shown = [](const std::array<LineFigure*, 7>& lines) {
        return std::all_of(lines.begin(), lines.end(), [](LineFigure* l) { return l->isVisible(); });
    };
    auto hidden = [](const std::array<LineFigure*, 7>& lines) {
        return std::none_of(lines.begin(), lines.end(), [](LineFigure* l) { return l->isVisible(); });
    };
    EXPECT_TRUE(hidden(screen->picture.heightGuide) && hidden(screen->picture.lengthGuide));
    focus(screen->CABLGTH);
    EXPECT_TRUE(shown(screen->picture.lengthGuide));
    EXPECT_TRUE(hidden(screen->picture.heightGuide));
    focus(screen->CABHGT);
    EXPECT_TRUE(hidden(screen->picture.lengthGuide));
    EXPECT_TRUE(shown(screen->picture.heightGuide));
    focus(screen->KICKHGT);
    EXPECT_TRUE(hidden(screen->picture.heightGuide));
    EXPECT_EQ(screen->picture.KICK->fillColor(), ColorFromBgr(0x00C0C0C0));
    focus(screen->CABID);
    EXPECT_EQ(screen->picture.KICK->fillColor(), ColorFromBgr(0x00FFFFFF));
}

// Each line edit on the screen must be the buddy of at least one label; a box that no label points
// to is reported by its object name.
TEST_F(BaseScreenBoxes, EveryInputHasALabelForItsName) {
    open();
    for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
        const auto labels = screen->findChildren<QLabel*>();
        const bool hasBuddy =
            std::any_of(labels.begin(), labels.end(), [box](QLabel* l) { return l->buddy() == box; });
        EXPECT_TRUE(hasBuddy) << box->objectName().toStdString();
    }
}

}  // namespace
}  // namespace trevano::testing
