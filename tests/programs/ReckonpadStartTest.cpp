// The calculator takes the keyboard when it starts: its window is the active
// one, so the keys typed next go to it and not to the window behind it.
// Each test runs the programs as built on an X display of its own (no window
// manager, which would otherwise activate a new window itself).

#include <gtest/gtest.h>

#include <QThread>

#include "RunningProgram.h"
#include "XSession.h"

using trevano::testsupport::RunningProgram;
using trevano::testsupport::XSession;

namespace trevano {
namespace {

// A control's centre, in pixels of a screen of 96 dots per inch (15 twips
// to the pixel), from its design place.
int Px(double twips) { return int(twips / 15.0 + 0.5); }

const QString kCalculator = QStringLiteral("Reckonpad");

}  // namespace

TEST(ReckonpadStart, AloneItsWindowHasTheKeyboard) {
    XSession x;
    RunningProgram reckonpad(x, QStringLiteral("reckonpad"));
    ASSERT_TRUE(reckonpad.start(RLIM_INFINITY));
    const QString window = x.waitForWindow(kCalculator);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(x.focusedWindow().toStdString(), window.toStdString());
}

// Boxdesk's calculator picture pressed with the mouse (its button then has
// Boxdesk's focus): digits and Enter typed next go to the calculator. Were
// they to reach Boxdesk, Enter on the picture would start a second
// calculator.
TEST(ReckonpadStart, StartedFromBoxdeskItTakesTheKeyboardFromThePictureButton) {
    XSession x;
    RunningProgram boxdesk(x, QStringLiteral("boxdesk"));
    boxdesk.addProgram(QStringLiteral("reckonpad"));
    ASSERT_TRUE(boxdesk.start(RLIM_INFINITY));
    const QString selection = x.waitForWindow(QStringLiteral("Cabinet Selection Screen"));
    ASSERT_FALSE(selection.isEmpty());
    // The picture: SSCommand3 of the footer strip (at 0,5955), 4402,60 660 x 705.
    ASSERT_TRUE(x.click(selection, Px(4402 + 660 / 2.0), Px(5955 + 60 + 705 / 2.0)));
    const QString calculator = x.waitForWindow(kCalculator);
    ASSERT_FALSE(calculator.isEmpty());
    EXPECT_EQ(x.focusedWindow().toStdString(), calculator.toStdString());
    ASSERT_TRUE(x.keyWhereFocused(QStringLiteral("1 2 Return")));
    QThread::msleep(2000);  // time enough for a second calculator to show
    EXPECT_EQ(x.windows(kCalculator).size(), 1);
    EXPECT_EQ(x.focusedWindow().toStdString(), calculator.toStdString());
}

}  // namespace trevano
