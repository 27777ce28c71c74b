// Typing into the boxes of the overhead screen: what leaving a box stores
// and shows, the selection on focus, the Enter order, the guide lines and
// the face frame by type, the door-count options.

#include "OverheadScreenFixture.h"

#include <algorithm>

namespace trevano::testing {
namespace {

// Joins gtest's Test with the OverheadScreen helper, so each test gets open, typeAndLeave, focus
// and cabinet() on a fresh screen.
struct OverheadScreenBoxes : ::testing::Test, OverheadScreen {};

// Each case types into the height box and leaves it, then checks the float stored and the text the
// box shows again. F shows fractions between blanks (" 12 1/2 "). D shows decimals after one blank
// and with no leading zero (" .75"). A minus takes the place of the leading blank ("-5"). In
// "1.5/2" the point is dropped, so it reads as 15/2, which stores 7.5. A comma or a blank inside
// the digits is skipped: "1,5" and "1 2" give 15 and 12.
TEST_F(OverheadScreenBoxes, LeavingADimensionBoxStoresTheValueAndShowsItByTheUnits) {
    struct Case {
        const char* units;
        const char* typed;
        float stored;
        const char* shown;
    };
    const Case cases[] = {
        {"F", "12 1/2", 12.5f, " 12 1/2 "},
        {"D", "12 1/2", 12.5f, " 12.5"},
        {"M", "600", 600.0f, " 600"},
        {"D", "3/4", 0.75f, " .75"},
        {"D", "1.5/2", 7.5f, " 7.5"},  // the fraction reading drops the point
        {"D", "12-3", 12.0f, " 12"},   // a second minus ends the number
        {"D", "1,5", 15.0f, " 15"},
        {"D", "1 2", 12.0f, " 12"},
        {"D", "abc", 0.0f, " 0"},
        {"D", "", 0.0f, " 0"},
        {"F", "-5", -5.0f, "-5"},
        // A fraction without a value, and a value beyond a fraction's whole
        // part: stored as read, shown, never an end of the program.
        {"F", "1/", 0.0f, " 0"},
        {"F", "3/0", 0.0f, " 0"},
        {"F", "40000", 40000.0f, " 40000"},
    };
    // open() uses OH2D in F, and each case then overwrites the units in the record. One screen
    // therefore serves all three unit systems.
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " '" + c.typed + "'");
        SetText(cabinet().Units, c.units);
        // typeAndLeave selects all and deletes before typing, so the previous case's text never
        // carries into the next one.
        typeAndLeave(screen->CABHGT, QString::fromLatin1(c.typed));
        EXPECT_EQ(cabinet().OHCabinetHeight, c.stored);
        EXPECT_EQ(screen->CABHGT->text(), QString::fromLatin1(c.shown));
    }
    // Typing into a dimension box spends the run's first-key flag, unlike the notes box checked in
    // the next test.
    EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());
}

// Five boxes each get a different value and leave. The whole record is then compared byte for byte
// with a copy changed only in that box's field, so a box that writes any other field fails.
TEST_F(OverheadScreenBoxes, EachBoxStoresItsOwnField) {
    open("OHM", "D");
    const std::pair<QLineEdit*, float CabinetRecord::*> boxes[] = {
        {screen->CABLGTH, &CabinetRecord::CabinetLength},      {screen->CABHGT, &CabinetRecord::OHCabinetHeight},
        {screen->CABDPTH, &CabinetRecord::OHCabinetDepth},     {screen->BMATTHCK, &CabinetRecord::OHEndThickness},
        {screen->DOOROVLY, &CabinetRecord::OHDoorOverlayEnds},
    };
    // The value rises by one per box: the length gets 11, the height 12, and so on up to the
    // overlay with 15.
    float value = 11;
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        // The snapshot is taken after the earlier boxes were stored, so only this box's change is
        // expected.
        const CabinetRecord before = cabinet();
        typeAndLeave(box, QString::number(value));
        CabinetRecord expected = before;
        expected.*field = value;
        EXPECT_EQ(recordBytes(cabinet()), recordBytes(expected));
        value += 1;
    }
    // The id and the notes are stored trimmed; their boxes keep the text.
    typeAndLeave(screen->CABID, QStringLiteral("  OV/1  "));
    // The id is stored trimmed and padded with blanks to 12 characters ("OV/1" plus eight blanks),
    // the same as the box's typed limit.
    EXPECT_EQ(TextOf(cabinet().CabinetID), "OV/1        ");
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("  OV/1  "));
    // The flag is rearmed after the notes take the focus. The check below then shows that typing
    // in the notes alone leaves it unspent.
    focus(screen->txtCabNotes);
    t.app.state.FirstKeyFlag.rearm();
    typeAndLeave(screen->txtCabNotes, QStringLiteral(" Over the sink "));
    EXPECT_EQ(Trimmed(cabinet().CabinetNotes), "Over the sink");
    // The notes field keeps its full 150-character width, padded after the trimmed text.
    EXPECT_EQ(TextOf(cabinet().CabinetNotes).size(), 150u);
    EXPECT_FALSE(t.app.state.FirstKeyFlag.spent());  // the notes never set the flag
}

// The first key of a run in a filled box with no selection empties that box. After that the flag
// is spent, so the next box keeps its text and appends to it.
TEST_F(OverheadScreenBoxes, TheFirstKeyOfTheRunEmptiesAFilledBoxOnlyOnce) {
    open("OH1D", "F");
    ASSERT_FALSE(t.app.state.FirstKeyFlag.spent());
    focus(screen->CABDPTH);
    // end(false) moves the cursor to the end without selecting, so no selection can explain the
    // box being emptied.
    screen->CABDPTH->end(false);  // no selection: only the rule can empty it
    QTest::keyClicks(screen->CABDPTH, QStringLiteral("11"));
    EXPECT_EQ(screen->CABDPTH->text(), QStringLiteral("11"));
    focus(screen->BMATTHCK);
    // The flag is spent now, so "1" is appended to the shown " 3/4" instead of replacing it.
    screen->BMATTHCK->end(false);
    QTest::keyClicks(screen->BMATTHCK, QStringLiteral("1"));
    // Typed after the last character seen: the box holds no trailing blank
    // while it is edited.
    EXPECT_EQ(screen->BMATTHCK->text(), QStringLiteral(" 3/41"));
    // The notes are never emptied.
    t.app.state.FirstKeyFlag.rearm();
    // The flag is unspent again here, yet the notes box keeps "note" and appends "s".
    screen->txtCabNotes->setText(QStringLiteral("note"));
    focus(screen->txtCabNotes);
    screen->txtCabNotes->end(false);
    QTest::keyClicks(screen->txtCabNotes, QStringLiteral("s"));
    EXPECT_EQ(screen->txtCabNotes->text(), QStringLiteral("notes"));
}

// Focus selects from position 0 up to the right-trimmed text plus one character. " 11.5" has no
// trailing blank, so all five characters are selected. In " 30 1/2 " the trimmed part is seven
// characters and the selection stops there.
TEST_F(OverheadScreenBoxes, FocusSelectsTheTrimmedTextAndOneCharacterMore) {
    open("OH2D", "D");
    screen->CABDPTH->setText(QStringLiteral(" 11.5"));
    focus(screen->CABDPTH);
    EXPECT_EQ(screen->CABDPTH->selectionStart(), 0);
    EXPECT_EQ(screen->CABDPTH->selectedText(), QStringLiteral(" 11.5"));
    SetText(cabinet().Units, "F");
    screen->CABHGT->setText(QStringLiteral(" 30 1/2 "));
    focus(screen->CABHGT);
    EXPECT_EQ(screen->CABHGT->selectedText(), QStringLiteral(" 30 1/2"));
}

// Enter follows two chains. One runs id, length, cut list. The other runs height, depth,
// thickness, overlay, cut list. The notes also go straight to the cut list.
TEST_F(OverheadScreenBoxes, EnterAndTheLengthsTabMoveAlongTwoChainsToTheCutlist) {
    open("OHM");
    const std::pair<QLineEdit*, QWidget*> chain[] = {
        {screen->CABID, screen->CABLGTH},        {screen->CABLGTH, screen->PRDCLIST},
        {screen->CABHGT, screen->CABDPTH},       {screen->CABDPTH, screen->BMATTHCK},
        {screen->BMATTHCK, screen->DOOROVLY},    {screen->DOOROVLY, screen->PRDCLIST},
        {screen->txtCabNotes, screen->PRDCLIST},
    };
    // Each box is focused afresh before Enter, so every hop is checked on its own.
    for (const auto& [box, next] : chain) {
        SCOPED_TRACE(box->objectName().toStdString());
        focus(box);
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(focused(), next);
    }
    // Tab leaves the length for the cut list too, past the height; in the
    // other boxes it follows the order of the screen.
    focus(screen->CABLGTH);
    // Tab from the length skips the height and goes to the cut list, as Enter does.
    QTest::keyClick(screen->CABLGTH, Qt::Key_Tab);
    EXPECT_EQ(focused(), screen->PRDCLIST);
    focus(screen->CABHGT);
    QTest::keyClick(screen->CABHGT, Qt::Key_Tab);
    EXPECT_EQ(focused(), screen->CABDPTH);
    focus(screen->CABID);
    QTest::keyClick(screen->CABID, Qt::Key_Tab);
    EXPECT_EQ(focused(), screen->CABLGTH);
}

TEST_F(OverheadScreenBoxes, GuideLinesShowWhileTheirBoxHasTheFocus) {
    open();
    // shown needs every line of a guide visible and hidden needs none. A half-shown guide
    // therefore fails both checks.
    auto shown = [](const GuideArrow& lines) {
        return std::all_of(lines.begin(), lines.end(), [](LineFigure* l) { return l->isVisible(); });
    };
    auto hidden = [](const GuideArrow& lines) {
        return std::none_of(lines.begin(), lines.end(), [](LineFigure* l) { return l->isVisible(); });
    };
    EXPECT_TRUE(hidden(screen->picture.heightGuide) && hidden(screen->picture.lengthGuide));
    focus(screen->CABLGTH);
    EXPECT_TRUE(shown(screen->picture.lengthGuide));
    EXPECT_TRUE(hidden(screen->picture.heightGuide));
    focus(screen->CABHGT);
    EXPECT_TRUE(hidden(screen->picture.lengthGuide));
    EXPECT_TRUE(shown(screen->picture.heightGuide));
    // The depth has no guide, so moving to it hides both the length and the height guides.
    focus(screen->CABDPTH);
    EXPECT_TRUE(hidden(screen->picture.heightGuide) && hidden(screen->picture.lengthGuide));
    EXPECT_EQ(screen->picture.lengthGuide[1]->objectName(), QStringLiteral("Line9"));
}

// Shape1, the door-count caption and both options show only for OHM. " OHM " with blanks counts
// too, so the type is compared trimmed.
TEST_F(OverheadScreenBoxes, TheTypeDecidesTheMiddleRailAndTheDoorCount) {
    struct Case {
        const char* type;
        bool fixedShelf;
    };
    for (const Case& c : {Case{"OH1D", false}, Case{"OH2D", false}, Case{"OHM", true}, Case{" OHM ", true}}) {
        SCOPED_TRACE(c.type);
        open(c.type);
        EXPECT_EQ(screen->picture.Shape1->isVisible(), c.fixedShelf);
        for (QWidget* w : std::initializer_list<QWidget*>{screen->labNumDoors, screen->OneDoor, screen->TwoDoor})
            EXPECT_EQ(w->isVisible(), c.fixedShelf) << w->objectName().toStdString();
        // The screen is hidden so the next open() shows it afresh for the next type.
        screen->hide();
    }
}

// Each caption is found as the label whose buddy is the box, so a caption tied to the wrong box
// fails.
TEST_F(OverheadScreenBoxes, LayoutCaptionsAndBuddies) {
    open("OHM");
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("OVERHEAD DATA INPUT SCREEN"));
    const std::pair<QLineEdit*, const char*> captions[] = {
        {screen->CABID, "Cabinet ID-------------:"},    {screen->CABLGTH, "Cabinet Length---------:"},
        {screen->CABHGT, "Cabinet Height---------:"},   {screen->CABDPTH, "Cabinet Depth----------:"},
        {screen->BMATTHCK, "End Material Thickness-:"}, {screen->DOOROVLY, "Door Overlay - Ends----:"},
        {screen->txtCabNotes, "Cabinet Notes:"},
    };
    const auto labels = screen->findChildren<QLabel*>();
    for (const auto& [box, caption] : captions) {
        SCOPED_TRACE(caption);
        // The notes accept 150 typed characters and every other box accepts 12.
        EXPECT_EQ(BoxdeskTestApp::typedLimit(box), box == screen->txtCabNotes ? 150 : 12);
        const auto label = std::find_if(labels.begin(), labels.end(), [box](QLabel* l) { return l->buddy() == box; });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->text(), QString::fromLatin1(caption));
    }
    EXPECT_EQ(screen->labNumDoors->text(), QStringLiteral("Number of Doors:"));
    EXPECT_EQ(screen->labNumDoors->buddy(), screen->OneDoor);
    EXPECT_EQ(screen->OneDoor->text(), QStringLiteral("1"));
    EXPECT_EQ(screen->TwoDoor->text(), QStringLiteral("2"));
    EXPECT_EQ(screen->SSCommand1->toolTip(), QStringLiteral("Calculator"));
    EXPECT_EQ(screen->picture.caption->text(), QStringLiteral("Face Frame Is For Reference Only"));
    for (CommandButton* b : {screen->PRDCLIST, screen->SAVECAB, screen->butNEWCAB, screen->SSCommand4})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    // Every box and button lies whole within the window.
    std::vector<QWidget*> controls;
    // Every line edit and every button is collected and mapped into the screen's coordinates. Its
    // rectangle must then lie inside the window's rect.
    for (QLineEdit* b : screen->findChildren<QLineEdit*>()) controls.push_back(b);
    for (QAbstractButton* b : screen->findChildren<QAbstractButton*>()) controls.push_back(b);
    for (QWidget* w : controls)
        EXPECT_TRUE(screen->rect().contains(QRect(w->mapTo(screen, QPoint(0, 0)), w->size())))
            << w->objectName().toStdString();
}

}  // namespace
}  // namespace trevano::testing
