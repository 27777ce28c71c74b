// One base cabinet from start to finish: chosen on the selection screen,
// typed in, listed, saved, cleared and loaded again.

#include "BaseScreenFixture.h"
#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/selection/SELSCRN.h"
#include "tests/boxdesk/WorkedCabinets.h"

namespace trevano::testing {
namespace {

struct BaseCabinetRoad : ::testing::Test, BaseScreen {
    QStringList boxTexts() const {
        QStringList texts;
        for (QLineEdit* box : {screen->CABID, screen->CABLGTH, screen->CABHGT, screen->CABDPTH, screen->KICKHGT,
                               screen->EndThickness, screen->TopRailHeight, screen->ENDOVLY, screen->DOHGT,
                               screen->txtCabNotes})
            texts << box->text();
        // The kick length box of a new screen is empty, "0" once a cabinet
        // has been cleared or loaded without an extension: only whether it
        // is open counts here.
        texts << (screen->KickExt->isEnabled() ? screen->KickExt->text() : "closed");
        texts << (screen->sboxy->isChecked() ? "Yes" : "No") << (screen->KickExtLeft->isChecked() ? "L" : "")
              << (screen->KickExtRight->isChecked() ? "R" : "");
        return texts;
    }
};

TEST_F(BaseCabinetRoad, TypedListedSavedClearedAndLoadedAgain) {
    // The shop standards are those of the worked example, with the drawer
    // bottom under the box.
    CabinetRecord standards = AsShopStandards(ExampleBaseCabinet());
    standards.DrawerBoxConstruction = 1;
    t.writeStandards(standards);

    SELSCRN& selscrn = t.app.selscrn();
    BoxdeskTestApp::activate(selscrn);
    click(selscrn.BASE);
    click(selscrn.BASE2d1d);
    click(selscrn.ACCEPT);
    screen = t.app.existing<BASESCRN>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    BoxdeskTestApp::activate(*screen);

    const std::pair<QLineEdit*, const char*> typed[] = {
        {screen->CABID, "SINK LEFT"}, {screen->CABLGTH, "30"},        {screen->CABHGT, "34 1/2"},
        {screen->CABDPTH, "24"},      {screen->KICKHGT, "4"},         {screen->EndThickness, "3/4"},
        {screen->TopRailHeight, "3/4"}, {screen->ENDOVLY, "5/8"},    {screen->DOHGT, "5"},
    };
    for (const auto& [box, text] : typed) {
        type(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    }

    CabinetRecord example = ExampleBaseCabinet();
    SetText(example.CabinetNotes, "");  // ACCEPT blanks the notes
    example.DrawerBoxConstruction = 1;
    WorkedCabinet worked = WorkedBaseCabinet(example);
    // The bottom under the box: as long as the sides, as wide as the box
    // (2 x 1/2 + 27 3/16 - 2 x 3/8), and the sides lower by its 3/8.
    worked.sizes.DrawerBottomWidth = 27.4375f;
    worked.sizes.DrawerBottomLength = 21;
    worked.sizes.DrawerSideHeight = 4.125f;
    const CabinetRecord& expected = worked.cabinet;
    const QStringList expectedLines = WorkedLines(worked, BaseCutlistLines);

    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(expected));

    returnFromCutlist();
    const QStringList shown = boxTexts();

    const QByteArray saved = saveAs(QStringLiteral("SINK LEFT"));
    EXPECT_EQ(saved, recordBytes(expected));

    click(screen->butNEWCAB);
    EXPECT_TRUE(selscrn.isVisible());
    BoxdeskTestApp::activate(selscrn);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("SINK LEFT.cbe")));
    click(selscrn.LOADCAB);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(selscrn.isVisible());
    EXPECT_EQ(recordBytes(cabinet()), saved);
    EXPECT_EQ(boxTexts(), shown);
    BoxdeskTestApp::activate(*screen);
    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

}  // namespace
}  // namespace trevano::testing
