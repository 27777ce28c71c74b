// Where the focus is after every hand-over that shows a screen again, driven
// by real mouse clicks and keys: on the control that had it when the screen
// was left, never on the window alone (whose Enter did nothing and whose
// first Tab reached Exit); at start on "BASE", never on Exit.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/elevation/BASEELVN.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "boxdesk/start/KELOSTART.h"
#include "boxdesk/start/QUITDILG.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/ExampleCabinets.h"

namespace trevano {
namespace {

struct HandOverFocus : ::testing::Test {
    BoxdeskTestApp t;

    // The program started: the splash's timer shows the selection screen.
    SELSCRN& start() {
        t.app.start();
        t.app.kelostart().Timer1_Timer();
        SELSCRN& selection = t.app.selscrn();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&selection));
        return selection;
    }
    // The control with the focus once the window shown has become active.
    static QWidget* focusIn(QWidget& window) {
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        BoxdeskTestApp::settle();
        QWidget* focused = QApplication::focusWidget();
        EXPECT_NE(focused, &window);  // never the window alone
        return focused;
    }
    static void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        BoxdeskTestApp::settle();
    }
    // A key pressed where the focus is.
    static void press(Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key);
        BoxdeskTestApp::settle();
    }
    // A new "B1D" cabinet of length 30 on the base screen, all by the mouse
    // and the keyboard.
    BASESCRN& baseCabinet() {
        t.writeStandards(testing::AsShopStandards(testing::ExampleBaseCabinet()));
        SELSCRN& selection = start();
        click(selection.BASE);
        click(selection.BASE1d);
        click(selection.ACCEPT);
        BASESCRN& base = t.app.basescrn();
        EXPECT_EQ(focusIn(base), base.CABID);
        QTest::keyClicks(base.CABID, QStringLiteral("K1"));
        press(Qt::Key_Return);
        QTest::keyClicks(base.CABLGTH, QStringLiteral("30"));
        return base;
    }
    // Out by the button to the window (shown with the focus on its control
    // shownFocus) and back by its RETURN; out again by Enter and back by the
    // window box: the button has the focus again each time.
    template <class Window, class Control>
    void outAndBack(BASESCRN& base, QAbstractButton* button, Window& (Boxdesk::*window)(),
                    Control* Window::*shownFocus) {
        click(button);
        Window& shown = (t.app.*window)();
        EXPECT_EQ(focusIn(shown), shown.*shownFocus);
        click(shown.RETURN);
        EXPECT_EQ(focusIn(base), button);
        press(Qt::Key_Return);
        ASSERT_TRUE((t.app.*window)().isVisible());
        EXPECT_FALSE(base.isVisible());
        (t.app.*window)().close();
        EXPECT_EQ(focusIn(base), button);
    }
};

TEST_F(HandOverFocus, AtStartTheFocusIsOnBaseAndEnterDoesNotEndTheProgram) {
    SELSCRN& selection = start();
    EXPECT_EQ(focusIn(selection), selection.BASE);
    // Enter presses BASE: the orientation is chosen, and nothing ends.
    press(Qt::Key_Return);
    EXPECT_EQ(t.app.state.SelectedOrientation, "B");
    EXPECT_FALSE(t.ended);
    EXPECT_EQ(t.app.existing<QUITDILG>(), nullptr);
    EXPECT_TRUE(selection.isVisible());
}

TEST_F(HandOverFocus, BackFromTheCutlistOnProduceCutlist) {
    BASESCRN& base = baseCabinet();
    outAndBack(base, base.PRDCLIST, &Boxdesk::cutlist, &CUTLIST::CUTLIST2);
}

TEST_F(HandOverFocus, BackFromTheElevationOnViewElevation) {
    BASESCRN& base = baseCabinet();
    outAndBack(base, base.VIEWELEV, &Boxdesk::baseelvn, &BASEELVN::RETURN);
}

TEST_F(HandOverFocus, NewCabinetComesBackOnTheSelectionScreensAccept) {
    BASESCRN& base = baseCabinet();
    click(base.butNEWCAB);
    SELSCRN& selection = t.app.selscrn();
    EXPECT_EQ(focusIn(selection), selection.ACCEPT);
    // Enter accepts the same choice at once.
    press(Qt::Key_Return);
    EXPECT_EQ(focusIn(base), base.CABID);
}

TEST_F(HandOverFocus, BackFromTheStandardsEditorOnTheButtonThatOpenedIt) {
    BASESCRN& base = baseCabinet();
    BASESTDS& editor = t.app.basestds();
    // A cabinet's standards: the window box brings back the button that
    // opened them; RETURN puts the focus on Produce Cutlist.
    click(base.SSCommand4);
    EXPECT_NE(focusIn(editor), nullptr);
    editor.close();
    EXPECT_EQ(focusIn(base), base.SSCommand4);
    click(base.SSCommand4);
    BASESTDS& again = t.app.basestds();
    focusIn(again);
    click(again.RETURN);
    EXPECT_EQ(focusIn(base), base.PRDCLIST);
    // The shop standards: RETURN and the window box alike.
    click(base.butNEWCAB);
    SELSCRN& selection = t.app.selscrn();
    focusIn(selection);
    click(selection.STANEDIT);
    focusIn(t.app.basestds());
    click(t.app.basestds().RETURN);
    EXPECT_EQ(focusIn(selection), selection.STANEDIT);
    click(selection.STANEDIT);
    focusIn(t.app.basestds());
    t.app.basestds().close();
    EXPECT_EQ(focusIn(selection), selection.STANEDIT);
}

TEST_F(HandOverFocus, TheHelpWindowShowsWithAControlFocused) {
    BASESCRN& base = baseCabinet();
    click(base.SSCommand2);
    TXTFILE& help = t.app.txtfile();
    QWidget* focused = focusIn(help);
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->window(), &help);
}

}  // namespace
}  // namespace trevano
