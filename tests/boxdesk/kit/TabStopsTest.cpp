// Every window of Boxdesk, shown as the program shows it: each control that
// Tab stops on is one the user sees, and each one but the text boxes (the
// buttons, pictures, options, check boxes, the cut list, the standards
// editor's lists and its page tabs) shows the focus mark while it has the
// focus; on every page of the standards editor, with either orientation's
// types on the selection screen and with each kind of cabinet on its input
// screen.

#include <gtest/gtest.h>

#include <QDir>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/elevation/BASEELVN.h"
#include "boxdesk/help/SampleCabs.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "boxdesk/start/KELOSTART.h"
#include "boxdesk/start/QUITDILG.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/TabChain.h"

namespace trevano {
namespace {

using testsupport::ExpectEveryTabStopSeen;

// A window that may have no Tab stop at all (the splash, the pictures).
void ExpectNoTabStopUnseen(QWidget& window) {
    EXPECT_EQ(testsupport::UnseenTabStops(window), std::vector<std::string>()) << window.objectName().toStdString();
}

// The cabinet's input screen, loaded from its file as Load Saved Cabinet
// Data does; then its cut list, its elevation and its own standards (every
// page), each shown and left by its RETURN.
template <class Screen>
void ExpectEveryWindowOfTheCabinetSeen(BoxdeskTestApp& t, SELSCRN& selection, Screen& screen,
                                       const CabinetRecord& cabinet) {
    const QString file = t.programFile(QStringLiteral("CABINET.cbe"));
    ASSERT_TRUE(testing::SaveAsBoxdeskDoes(file.toStdString(), cabinet));
    t.doubles.dialog.answers.push_back(file);
    BoxdeskTestApp::activate(selection);
    selection.LOADCAB->click();
    ASSERT_TRUE(screen.isVisible());
    BoxdeskTestApp::activate(screen);
    ExpectEveryTabStopSeen(screen);

    screen.PRDCLIST->click();
    CUTLIST& cutlist = t.app.cutlist();
    ASSERT_TRUE(cutlist.isVisible());
    ExpectEveryTabStopSeen(cutlist);
    cutlist.RETURN->click();

    screen.VIEWELEV->click();
    BASEELVN& elevation = t.app.baseelvn();
    ASSERT_TRUE(elevation.isVisible());
    ExpectEveryTabStopSeen(elevation);
    elevation.RETURN->click();

    screen.openOwnStandards();
    BASESTDS& standards = t.app.basestds();
    ASSERT_TRUE(standards.isVisible());
    for (int page = 0; page < standards.STDS->count(); ++page) {
        standards.STDS->setCurrentIndex(page);
        SCOPED_TRACE(page);
        ExpectEveryTabStopSeen(standards);
    }
    standards.RETURN->click();
    ASSERT_TRUE(screen.isVisible());
    screen.butNEWCAB->click();
}

TEST(TabStops, EveryStopOfEveryWindowIsSeen) {
    BoxdeskTestApp t;
    t.writeStandards(testing::AsShopStandards(testing::ExampleBaseCabinet()));
    t.app.start();
    ExpectNoTabStopUnseen(t.app.kelostart());
    t.app.kelostart().Timer1_Timer();
    SELSCRN& selection = t.app.selscrn();
    BoxdeskTestApp::activate(selection);
    ExpectEveryTabStopSeen(selection);
    selection.OVERHEAD->click();  // the overhead types' pictures in place of the base ones
    ExpectEveryTabStopSeen(selection);
    selection.OVERHEAD->click();
    selection.STANEDIT->click();  // the shop's standards
    ASSERT_TRUE(t.app.basestds().isVisible());
    ExpectEveryTabStopSeen(t.app.basestds());
    t.app.basestds().RETURN->click();

    t.app.showHelp();
    TXTFILE& help = t.app.txtfile();
    ExpectEveryTabStopSeen(help);
    help.Command3->click();  // a typical box's picture
    ExpectNoTabStopUnseen(t.app.sampleCabs());
    help.OK->click();

    ExpectEveryWindowOfTheCabinetSeen(t, selection, t.app.basescrn(), testing::ExampleBaseCabinet());
    ExpectEveryWindowOfTheCabinetSeen(t, selection, t.app.ovhdscrn(), testing::ExampleOverheadCabinet());
    // The microwave cabinet's door count options.
    ExpectEveryWindowOfTheCabinetSeen(t, selection, t.app.ovhdscrn(), testing::ExampleOverheadCabinet({.type = "OHM"}));
    ExpectEveryWindowOfTheCabinetSeen(t, selection, t.app.sdscrn(), testing::ExampleDrawerStack());

    t.app.showExitDialog();
    ExpectNoTabStopUnseen(t.app.quitdilg());
}

}  // namespace
}  // namespace trevano
