// Typing into the boxes of the stack-of-drawers screen: what leaving a box
// stores and shows (the count, the bottom opening's second pass), the first
// key, the Enter order, the highlights of the reference picture and the kick
// group.

#include "DrawerStackScreenFixture.h"
#include "platform/Twips.h"

#include <algorithm>

namespace trevano::testing {
namespace {

// Each test gets its own screen fixture, so state set in one test does not reach the next.
struct DrawerStackBoxes : ::testing::Test, DrawerStackScreen {};

TEST_F(DrawerStackBoxes, TheScreenAsCreated) {
    SDSCRN& sd = t.app.sdscrn();
    EXPECT_EQ(sd.windowTitle(), QStringLiteral("STACK DRAWER DATA INPUT SCREEN"));
    const std::pair<QLineEdit*, const char*> rows[] = {
        {sd.CABID, "Cabinet ID ------------:"},        {sd.CABLGTH, "Cabinet Length --------:"},
        {sd.DOHGT, "Top Opening Height-----:"},        {sd.NUMOPENS, "Remaining Drawers -----:"},
        {sd.BDH, "Bottom Opening Height -:"},          {sd.CABHGT, "Cabinet Height --------:"},
        {sd.CABDPTH, "Cabinet Depth ---------:"},      {sd.KICKHGT, "Toe Kick Height -------:"},
        {sd.EndThickness, "End Material Thickness :"}, {sd.TopRailHeight, "Top Rail Height -------:"},
        {sd.BRHGT, "Rail Height -----------:"},        {sd.KickExt, "Kick Extension?"},
        {sd.txtCabNotes, " Cabinet Notes:"},
    };
    const auto labels = sd.findChildren<QLabel*>();
    // Each box is found through the label whose buddy it is. This checks both the caption and the
    // label's link to the box.
    for (const auto& [box, caption] : rows) {
        SCOPED_TRACE(box->objectName().toStdString());
        const auto label = std::find_if(labels.begin(), labels.end(), [box](QLabel* l) { return l->buddy() == box; });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->text(), QString::fromLatin1(caption));
        // The typing limit is 12 characters for each box except the kick extension (10) and the
        // notes (150).
        EXPECT_EQ(BoxdeskTestApp::typedLimit(box), box == sd.KickExt ? 10 : box == sd.txtCabNotes ? 150 : 12);
        EXPECT_TRUE(box->text().isEmpty() || box == sd.KickExt);
    }
    EXPECT_EQ(sd.Label12->text(), QStringLiteral("Kick Extension?"));
    EXPECT_EQ(sd.Label15->buddy(), sd.KickExtLeft);
    EXPECT_EQ(sd.Label18->buddy(), sd.KickExtRight);
    EXPECT_FALSE(sd.KickExtLeft->isChecked());
    EXPECT_FALSE(sd.KickExtRight->isChecked());
    // The extension box stays disabled until a kick side is ticked.
    EXPECT_FALSE(sd.KickExt->isEnabled());
    const std::pair<QAbstractButton*, const char*> buttons[] = {
        {sd.PRDCLIST, "Produce Cutlist"},
        {sd.VIEWELEV, "View Elevation"},
        {sd.SAVECAB, "Save Cabinet"},
        {sd.butNEWCAB, "New Cabinet"},
        {sd.SSCommand2, "&Help"},
        {sd.SSCommand1, ""},
        {sd.SSCommand6, "Modify This Cabinet's Standards"},
        {sd.SSCommand7, "Exit"},
    };
    for (const auto& [button, caption] : buttons) EXPECT_EQ(button->text(), QString::fromLatin1(caption));
    // The calculator button has no caption, only this tooltip.
    EXPECT_EQ(sd.SSCommand1->toolTip(), QStringLiteral("Calculator"));
    EXPECT_EQ(sd.findChild<QLabel*>("Label17")->text(), QStringLiteral("Face Frame Is For Reference Only"));
}

// What leaving a dimension box stores and shows. The bottom opening is
// stored once more as its box shows it: in "F" the fraction shown, while the
// other boxes keep the typed value.
TEST_F(DrawerStackBoxes, LeavingADimensionBoxStoresTheValueAndShowsItByTheUnits) {
    // Each case gives the units code, the box's object name, the typed text, the float expected in
    // the record (compared exactly) and the text the box shows afterwards.
    struct Case {
        const char* units;
        const char* box;
        const char* typed;
        float stored;
        const char* shown;
    };
    // In "F" the whole part is floored and the remainder is cut down to 64ths, then reduced. For
    // example, -1.3 gives -2 plus 44/64, which is shown as "-2 11/16 ". Reading that back in the
    // second pass gives -1.3125. Likewise 5.3 keeps 19.2 64ths, so 19/64, and 5.296875 is stored.
    // The 12345678 cases show that only the bottom opening box re-reads its shown " 1.234568E+07",
    // storing 12345680.
    const Case cases[] = {
        {"F", "BDH", "5.3", 5.296875f, " 5 19/64 "},
        {"F", "DOHGT", "5.3", 5.3f, " 5 19/64 "},
        {"F", "BDH", "8", 8, " 8"},
        {"F", "BDH", "0.01", 0, " 0"},
        {"F", "BDH", "-1.3", -1.3125f, "-2 11/16 "},
        {"D", "BDH", "5 1/2", 5.5f, " 5.5"},
        {"D", "BDH", "5.3", 5.3f, " 5.3"},
        {"M", "BDH", "203.2", 203.2f, " 203.2"},
        {"D", "BDH", "abc", 0, " 0"},
        // A text in exponent form is read back whole, never as its digits.
        {"D", "BDH", "10000000", 1e7f, " 1E+07"},
        {"D", "BDH", "0.000025", 2.5e-5f, " 2.5E-05"},
        // A text longer than the typing limit is shown whole, so the second
        // pass reads all of it.
        {"D", "BDH", "12345678", 12345680, " 1.234568E+07"},
        {"D", "BDH", "1/90000", 1.111111e-5f, " 1.111111E-05"},
        {"D", "CABHGT", "12345678", 12345678, " 1.234568E+07"},
        {"F", "BDH", "40000", 40000, " 40000"},
        {"F", "CABLGTH", "36 1/2", 36.5f, " 36 1/2 "},
        {"D", "CABHGT", "34.5", 34.5f, " 34.5"},
        {"D", "BRHGT", "1/0", 0, " 0"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.box + " '" + c.typed + "'");
        // The units are set on the record before typing, so each case is formatted in its own
        // units.
        SetText(cabinet().Units, c.units);
        QLineEdit* box = screen->box(c.box);
        box->clear();
        typeAndLeave(box, QString::fromLatin1(c.typed));
        const float CabinetRecord::*field =
            std::get<float CabinetRecord::*>(FindInputBox(InputScreenKind::Drawers, c.box)->field);
        EXPECT_EQ(cabinet().*field, c.stored);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.shown));
    }
}

TEST_F(DrawerStackBoxes, EachBoxStoresItsOwnField) {
    open();
    // A side is ticked first so the extension box is enabled and takes the typed value.
    screen->KickExtLeft->setChecked(true);
    const std::pair<QLineEdit*, float CabinetRecord::*> boxes[] = {
        {screen->CABLGTH, &CabinetRecord::CabinetLength},     {screen->DOHGT, &CabinetRecord::DrawerOpeningHeight},
        {screen->BDH, &CabinetRecord::BottomOpeningHeight},   {screen->CABHGT, &CabinetRecord::CabinetHeight},
        {screen->CABDPTH, &CabinetRecord::CabinetDepth},      {screen->KICKHGT, &CabinetRecord::KickHeight},
        {screen->EndThickness, &CabinetRecord::EndThickness}, {screen->TopRailHeight, &CabinetRecord::TopRailHeight},
        {screen->BRHGT, &CabinetRecord::RailHeight},          {screen->KickExt, &CabinetRecord::KickExtension},
    };
    // The values 11 to 20 differ, so a box that writes another box's field fails its own check.
    float value = 11;
    for (const auto& [box, field] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        typeAndLeave(box, QString::number(value));
        EXPECT_EQ(cabinet().*field, value);
        value += 1;
    }
    typeAndLeave(screen->CABID, QStringLiteral("  D1  "));
    // The id is stored trimmed and padded to 12 characters, while the box keeps the text as typed.
    EXPECT_EQ(TextOf(cabinet().CabinetID), "D1          ");
    EXPECT_EQ(screen->CABID->text(), QStringLiteral("  D1  "));
    typeAndLeave(screen->txtCabNotes, QStringLiteral(" left of the range "));
    EXPECT_EQ(Trimmed(cabinet().CabinetNotes), "left of the range");
}

// The count keeps its digits only, in every units, and shows a whole number.
TEST_F(DrawerStackBoxes, TheDrawerCountKeepsItsDigits) {
    // Only digits survive, so "2.5" gives 25, "1/2" gives 12, "-3" gives 3 and leading zeros
    // vanish. An empty box gives 0, and 99999 is held at 32767.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"D", "3", 3, " 3"},    {"D", "2.5", 25, " 25"},     {"D", "", 0, " 0"},
        {"D", "-3", 3, " 3"},   {"F", "3 drawers", 3, " 3"}, {"F", "1/2", 12, " 12"},
        {"M", "0007", 7, " 7"}, {"D", "0000005", 5, " 5"},   {"D", "99999", 32767, " 32767"},
    };
    open();
    for (const auto& [units, typed, stored, shown] : cases) {
        SCOPED_TRACE(std::string(units) + " '" + typed + "'");
        SetText(cabinet().Units, units);
        screen->NUMOPENS->clear();
        // The flag is rearmed before each case, so every case checks that its own typing spends
        // it.
        t.app.state.FirstKeyFlag.rearm();
        typeAndLeave(screen->NUMOPENS, QString::fromLatin1(typed));
        EXPECT_EQ(cabinet().RemainingDrawers, stored);
        EXPECT_EQ(screen->NUMOPENS->text(), QString::fromLatin1(shown));
        EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());
    }
}

// The notes box takes the key at the cursor and leaves the flag unspent. The count box, with no
// selection, is still emptied by its first key, so " 3" becomes "4" rather than " 34".
TEST_F(DrawerStackBoxes, TheFirstKeyEmptiesAFilledBoxButNeverTheNotes) {
    open();
    screen->txtCabNotes->setText(QStringLiteral("note"));
    screen->NUMOPENS->setText(QStringLiteral(" 3"));
    focus(screen->txtCabNotes);
    screen->txtCabNotes->end(false);
    QTest::keyClicks(screen->txtCabNotes, QStringLiteral("s"));
    EXPECT_EQ(screen->txtCabNotes->text(), QStringLiteral("notes"));
    focus(screen->NUMOPENS);
    EXPECT_FALSE(t.app.state.FirstKeyFlag.spent());  // the notes leave it alone
    screen->NUMOPENS->end(false);                // no selection: only the rule can empty it
    QTest::keyClicks(screen->NUMOPENS, QStringLiteral("4"));
    EXPECT_EQ(screen->NUMOPENS->text(), QStringLiteral("4"));
    EXPECT_TRUE(t.app.state.FirstKeyFlag.spent());
}

// The trimmed text "7 1/2" is five characters. The selection starts at 0 and takes six, so it
// includes the leading blank but not the trailing one.
TEST_F(DrawerStackBoxes, FocusSelectsTheTrimmedTextAndOneCharacterMore) {
    open("F");
    screen->BDH->setText(QStringLiteral(" 7 1/2 "));
    focus(screen->BDH);
    EXPECT_EQ(screen->BDH->selectionStart(), 0);
    EXPECT_EQ(screen->BDH->selectedText(), QStringLiteral(" 7 1/2"));
}

TEST_F(DrawerStackBoxes, EnterMovesToEachBoxsSuccessor) {
    open();
    // The kick side is ticked so the extension box is enabled and can be part of the chain.
    screen->KickExtLeft->setChecked(true);
    // The length box skips the top opening and goes straight to the count. The last box of each
    // group, and the notes, pass to the cutlist button.
    expectEnterChain({
        {screen->CABID, screen->CABLGTH},
        {screen->CABLGTH, screen->NUMOPENS},
        {screen->DOHGT, screen->NUMOPENS},
        {screen->NUMOPENS, screen->BDH},
        {screen->BDH, screen->PRDCLIST},
        {screen->CABHGT, screen->CABDPTH},
        {screen->CABDPTH, screen->KICKHGT},
        {screen->KICKHGT, screen->EndThickness},
        {screen->EndThickness, screen->TopRailHeight},
        {screen->TopRailHeight, screen->BRHGT},
        {screen->BRHGT, screen->PRDCLIST},
        {screen->KickExt, screen->PRDCLIST},
        {screen->txtCabNotes, screen->PRDCLIST},
    });
}

// While a box has the focus the picture lights the part it sets; leaving
// the box puts the picture back at rest.
TEST_F(DrawerStackBoxes, TheFocusedBoxLightsItsPartOfThePicture) {
    open();
    const DrawerStackPicture& p = screen->picture;
    const QColor grey = ColorFromBgr(kLitGrey), white = ColorFromBgr(kFrameWhite);
    // The opening shapes count as lit when opaque, and the rails, kick, apron and stiles when not
    // filled white. A guide counts only when every one of its lines is visible.
    auto lit = [&] {
        QStringList parts;
        for (ShapeFigure* s : {p.Shape8, p.ROPENING, p.LOPENING})
            if (s->isOpaque()) parts << s->objectName();
        for (ShapeFigure* s : {p.LRAIL, p.RRAIL, p.KICK, p.APRON, p.LBRAIL, p.LSTILE, p.RSTILE})
            if (s->fillColor() != white) parts << s->objectName();
        if (std::all_of(p.heightGuide.begin(), p.heightGuide.end(), [](auto* l) { return l->isVisible(); }))
            parts << "height";
        if (std::all_of(p.lengthGuide.begin(), p.lengthGuide.end(), [](auto* l) { return l->isVisible(); }))
            parts << "length";
        return parts.join(' ');
    };
    const std::pair<QLineEdit*, const char*> cases[] = {
        {screen->CABID, ""},
        {screen->CABLGTH, "length"},
        {screen->DOHGT, "Shape8"},
        {screen->NUMOPENS, "ROPENING LOPENING"},
        {screen->BDH, "LOPENING"},
        {screen->CABHGT, "height"},
        {screen->CABDPTH, ""},
        {screen->KICKHGT, "KICK"},
        {screen->EndThickness, ""},
        {screen->TopRailHeight, ""},
        {screen->BRHGT, "LRAIL RRAIL"},
        {screen->txtCabNotes, ""},
    };
    for (const auto& [box, parts] : cases) {
        SCOPED_TRACE(box->objectName().toStdString());
        focus(box);
        EXPECT_EQ(lit(), QString::fromLatin1(parts));
    }
    // After leaving the kick height box, the kick is back to white even though the next box lit
    // nothing.
    EXPECT_EQ(p.KICK->fillColor(), white);
    focus(screen->BRHGT);
    EXPECT_EQ(p.LRAIL->fillColor(), grey);
    focus(screen->CABID);
    EXPECT_EQ(lit(), QString());
}

TEST_F(DrawerStackBoxes, KickHeightShowsOrHidesTheKickGroupAndKeepsItsValues) {
    open("D", 4);
    const QWidget* group[] = {screen->KickExtLeft, screen->KickExtRight, screen->KickExt,
                              screen->Label12,     screen->Label15,      screen->Label18};
    for (const QWidget* w : group) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    click(screen->KickExtLeft);
    typeAndLeave(screen->KickExt, QStringLiteral("3"));

    // A kick height of 0 hides all six controls of the group, but the tick, the stored extension
    // and the side are kept.
    typeAndLeave(screen->KICKHGT, QStringLiteral("0"));
    for (const QWidget* w : group) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(screen->KickExtLeft->isChecked());
    EXPECT_EQ(cabinet().KickExtension, 3.0f);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");

    typeAndLeave(screen->KICKHGT, QStringLiteral("4"));
    for (const QWidget* w : group) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // Showing the group again leaves the earlier extension in the box, displayed as " 3".
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral(" 3"));

    // A screen shown on a cabinet without a kick hides the group at once.
    screen->hide();
    // The height is set on the record while the screen is hidden, so only the show itself can hide
    // the group.
    cabinet().KickHeight = 0;
    show(*screen);
    EXPECT_FALSE(screen->KickExt->isVisible());
}

// The two side boxes act as a pair. Ticking one unticks the other, records its side, enables the
// extension box and moves the focus to it.
TEST_F(DrawerStackBoxes, KickSideBoxesChooseOneSide) {
    open();
    click(screen->KickExtLeft);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");
    EXPECT_TRUE(screen->KickExt->isEnabled());
    EXPECT_EQ(focused(), screen->KickExt);
    typeAndLeave(screen->KickExt, QStringLiteral("2 1/2"));

    // Ticking the other side keeps the length and still moves the focus.
    click(screen->KickExtRight);
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "R");
    EXPECT_EQ(cabinet().KickExtension, 2.5f);
    EXPECT_EQ(focused(), screen->KickExt);

    // Unticking the current side clears the extension to 0, sets the side to a blank and disables
    // the extension box.
    click(screen->KickExtRight);
    EXPECT_EQ(cabinet().KickExtension, 0.0f);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), " ");
    EXPECT_EQ(screen->KickExt->text(), QStringLiteral("0"));
    EXPECT_FALSE(screen->KickExt->isEnabled());

    // The rule runs on the program's changes as on the user's clicks.
    screen->KickExtRight->setChecked(true);
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "R");
    EXPECT_TRUE(screen->KickExt->isEnabled());
    screen->KickExtLeft->setChecked(true);
    EXPECT_FALSE(screen->KickExtRight->isChecked());
    EXPECT_EQ(TextOf(cabinet().KickExtensionSide), "L");
    // A nonzero extension is set directly, so the untick below must be what clears it.
    cabinet().KickExtension = 2;
    screen->KickExtLeft->setChecked(false);
    EXPECT_EQ(cabinet().KickExtension, 0.0f);
    EXPECT_FALSE(screen->KickExt->isEnabled());
}

}  // namespace
}  // namespace trevano::testing
