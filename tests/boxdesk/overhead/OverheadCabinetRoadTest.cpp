// One microwave cabinet from start to finish: chosen on the selection
// screen, typed in with two doors, listed, saved, cleared and loaded again
// onto the same screen with the same door count and the same list.

#include "OverheadScreenFixture.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "boxdesk/selection/SELSCRN.h"
#include "tests/boxdesk/WorkedCabinets.h"

namespace trevano::testing {
namespace {

struct OverheadCabinetRoad : ::testing::Test, OverheadScreen {
    QStringList screenState() const {
        QStringList texts;
        for (QLineEdit* box : {screen->CABID, screen->CABLGTH, screen->CABHGT, screen->CABDPTH, screen->BMATTHCK,
                               screen->DOOROVLY, screen->txtCabNotes})
            texts << box->text();
        texts << (screen->TwoDoor->isChecked() ? "two doors" : "one door")
              << (screen->TwoDoor->isVisible() ? "count shown" : "count hidden");
        return texts;
    }
    // ACCEPT on the selection screen, the orientation and the type chosen
    // first when a type is given (they stay chosen for the next ACCEPT).
    void accept(SELSCRN& selscrn, QAbstractButton* type = nullptr) {
        BoxdeskTestApp::activate(selscrn);
        if (type) {
            click(selscrn.OVERHEAD);
            click(type);
        }
        click(selscrn.ACCEPT);
    }
};

TEST_F(OverheadCabinetRoad, TypedListedSavedClearedAndLoadedAgain) {
    // The shop standards are those of the reference cabinet.
    CabinetRecord standards = AsShopStandards(ExampleOverheadCabinet());
    standards.OHCabinetHeight = 24;
    standards.OHDoorCount = 0;
    t.writeStandards(standards);

    SELSCRN& selscrn = t.app.selscrn();
    accept(selscrn, selscrn.OhMicro);
    screen = t.app.existing<OVHDSCRN>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    BoxdeskTestApp::activate(*screen);
    // A new cabinet: id and length empty, the rest the shop's, one door.
    EXPECT_EQ(screenState(), QStringList({"", "", " 24", " 12", " 3/4 ", " 1/2 ", "", "one door", "count shown"}));
    EXPECT_EQ(focused(), screen->CABID);

    const std::pair<QLineEdit*, const char*> typed[] = {
        {screen->CABID, "MICRO 1"}, {screen->CABLGTH, "30"},   {screen->CABHGT, "30"},
        {screen->CABDPTH, "12"},    {screen->BMATTHCK, "3/4"}, {screen->DOOROVLY, "1/2"},
    };
    for (const auto& [box, text] : typed) {
        focus(box);
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    }
    click(screen->TwoDoor);

    CabinetRecord example = ExampleOverheadCabinet({.type = "OHM", .id = "MICRO 1"});
    SetText(example.CabinetNotes, "");
    const WorkedCabinet worked = WorkedMicrowaveCabinet(example);
    const CabinetRecord& expected = worked.cabinet;
    const QStringList expectedLines = WorkedLines(worked, OHCutlistLines);
    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(recordBytes(cabinet()), recordBytes(expected));

    click(t.app.cutlist().RETURN);
    ASSERT_TRUE(screen->isVisible());
    BoxdeskTestApp::activate(*screen);
    const QStringList shown = screenState();

    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("MICRO 1")));
    click(screen->SAVECAB);
    const QByteArray saved = fileBytes(QStringLiteral("MICRO 1.cbe"));
    EXPECT_EQ(saved, recordBytes(expected));

    // Another microwave cabinet starts with one door; then back to the
    // saved one.
    click(screen->butNEWCAB);
    accept(selscrn);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->OneDoor->isChecked());
    click(screen->butNEWCAB);
    BoxdeskTestApp::activate(selscrn);
    t.doubles.dialog.answers.push_back(t.programFile(QStringLiteral("MICRO 1.cbe")));
    click(selscrn.LOADCAB);
    ASSERT_TRUE(screen->isVisible());
    EXPECT_FALSE(selscrn.isVisible());
    EXPECT_EQ(recordBytes(cabinet()), saved);
    EXPECT_EQ(screenState(), shown);
    BoxdeskTestApp::activate(*screen);
    EXPECT_EQ(produceCutlist(), expectedLines);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(recordBytes(cabinet()), saved);  // saving it again keeps two doors
}

TEST_F(OverheadCabinetRoad, LoadingShowsTheSavedDoorCountOfAMicrowaveCabinetOnly) {
    struct Case {
        const char* type;
        std::int16_t count;
        bool twoDoorsBefore, twoDoorsAfter;
    };
    // One door only for a count of 1, as the computation counts; the options
    // of the other types keep what they showed.
    const Case cases[] = {{"OHM", 2, false, true},
                          {"OHM", 1, true, false},
                          {"OHM", 0, false, true},
                          {"OH1D", 2, false, false},
                          {"OH2D", 1, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.count));
        OverheadScreen f;
        CabinetRecord saved = ExampleOverheadCabinet({.type = c.type});
        saved.OHDoorCount = c.count;
        const QString path = f.t.programFile(QStringLiteral("C.cbe"));
        ASSERT_TRUE(WriteRecordFile(path.toStdString(), saved));
        OVHDSCRN& oh = f.t.app.ovhdscrn();
        (c.twoDoorsBefore ? oh.TwoDoor : oh.OneDoor)->setChecked(true);
        SELSCRN& selscrn = f.t.app.selscrn();
        BoxdeskTestApp::activate(selscrn);
        f.t.doubles.dialog.answers.push_back(path);
        f.click(selscrn.LOADCAB);
        ASSERT_TRUE(oh.isVisible());
        EXPECT_EQ(oh.TwoDoor->isChecked(), c.twoDoorsAfter);
        EXPECT_EQ(oh.CABLGTH->text(), QStringLiteral(" 30"));
        EXPECT_EQ(QApplication::focusWidget(), oh.CABID);
    }
}

}  // namespace
}  // namespace trevano::testing
