// One stack of drawers from start to finish: chosen on the selection
// screen, typed in with Enter, listed, saved, cleared and loaded again.

#include "DrawerStackScreenFixture.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/selection/SELSCRN.h"
#include "tests/boxdesk/WorkedCabinets.h"

namespace trevano::testing {
namespace {

// Adds boxTexts, a snapshot of each line edit's name and text plus whether the kick box is enabled
// and which kick side is ticked, so the screen after loading can be compared with the screen
// before saving.
struct DrawerStackRoad : ::testing::Test, DrawerStackScreen {
    QStringList boxTexts() const {
        QStringList texts;
        for (QLineEdit* box : screen->findChildren<QLineEdit*>()) texts << box->objectName() + "=" + box->text();
        texts << (screen->KickExt->isEnabled() ? "open" : "closed") << (screen->KickExtLeft->isChecked() ? "L" : "")
              << (screen->KickExtRight->isChecked() ? "R" : "");
        return texts;
    }
};

TEST_F(DrawerStackRoad, TypedListedSavedClearedAndLoadedAgain) {
    t.writeStandards(WithoutNoInputFields(ExampleDrawerStack()));
    SELSCRN& selscrn = t.app.selscrn();
    BoxdeskTestApp::activate(selscrn);
    click(selscrn.BASE);
    click(selscrn.BASEsd);
    click(selscrn.ACCEPT);
    // ACCEPT with BASE and BASEsd chosen must have created the stack-of-drawers screen before it
    // is shown.
    ASSERT_NE(t.app.existing<SDSCRN>(), nullptr);
    show(t.app.sdscrn());
    EXPECT_EQ(focused(), screen->CABID);

    // The id, length, count and bottom opening in one Enter chain; the
    // standards' top opening passed over; then the box from its height on.
    const std::pair<QLineEdit*, const char*> typed[] = {
        {screen->CABID, "DRAWERS 1"}, {screen->CABLGTH, "24"},       {screen->NUMOPENS, "3"},
        {screen->BDH, "0"},           {screen->CABHGT, "34 1/2"},    {screen->CABDPTH, "24"},
        {screen->KICKHGT, "4"},       {screen->EndThickness, "3/4"}, {screen->TopRailHeight, ".75"},
        {screen->BRHGT, "1 1/2"},
    };
    for (const auto& [box, text] : typed) {
        // Focus is moved by hand only when Enter did not already carry it to this box, so the
        // chain itself is tested wherever it reaches the next box.
        if (focused() != box) focus(box);
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
        BoxdeskTestApp::settle();  // the next box selects its text
    }
    EXPECT_EQ(focused(), screen->PRDCLIST);
    click(screen->KickExtLeft);
    QTest::keyClicks(screen->KickExt, QStringLiteral("3"));
    QTest::keyClick(screen->KickExt, Qt::Key_Return);
    type(screen->txtCabNotes, QStringLiteral("left of the range"));

    // The expected record is the example plus the typed notes, an extension of 3 and side "L",
    // passed through WorkedDrawerStack for the computed record and its cut list.
    CabinetRecord example = ExampleDrawerStack();
    SetText(example.CabinetNotes, "left of the range");
    example.KickExtension = 3;
    SetText(example.KickExtensionSide, "L");
    const WorkedCabinet worked = WorkedDrawerStack(example);
    const CabinetRecord& expected = worked.cabinet;

    // The fractional list of the cabinet, line for line.
    const QStringList expectedLines = WorkedLines(worked, FractionalSDCutlistLines);
    // The count is checked first so that a changed example fails here rather than in a long
    // line-by-line comparison.
    ASSERT_EQ(expectedLines.size(), 21);
    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(expected));

    // The snapshot is taken after coming back from the cut list, as the boxes stand just before
    // saving.
    returnFromCutlist();
    const QStringList shown = boxTexts();

    const QByteArray saved = saveAs(QStringLiteral("DRAWERS 1"));
    // The saved bytes must equal the computed record, so the file holds what the cut list was made
    // from.
    EXPECT_EQ(saved, recordBytes(expected));

    // New Cabinet clears the record and the kick side, so the values checked below can only come
    // from the file.
    click(screen->butNEWCAB);
    EXPECT_FALSE(screen->KickExtLeft->isChecked());
    BoxdeskTestApp::activate(selscrn);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("DRAWERS 1.cbe")));
    click(selscrn.LOADCAB);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(selscrn.isVisible());
    EXPECT_EQ(recordBytes(cabinet()), saved);
    // Loading must refill every box and the kick controls exactly as they were before the clear.
    EXPECT_EQ(boxTexts(), shown);
    show(*screen);
    EXPECT_EQ(focused(), screen->CABID);
    // A second cut list from the loaded record gives the same 21 lines.
    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

}  // namespace
}  // namespace trevano::testing
