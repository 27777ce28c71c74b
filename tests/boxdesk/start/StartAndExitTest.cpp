// The splash and the exit dialog.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/start/KELOSTART.h"
#include "boxdesk/start/QUITDILG.h"
#include "boxdesk/selection/SELSCRN.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace trevano;

// The checks run straight after start() with no wait, so the splash's timer is still pending and
// no selection screen may exist yet.
TEST(Splash, CaptionSizeAndTimer) {
    BoxdeskTestApp t;
    t.app.start();
    KELOSTART* splash = t.app.existing<KELOSTART>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->windowTitle(), QStringLiteral("Trevano Kelo  Version 2.0"));
    EXPECT_DOUBLE_EQ(splash->formWidthTwips(), 6990);
    EXPECT_DOUBLE_EQ(splash->formHeightTwips(), 5385);
    EXPECT_EQ(splash->Timer1->interval(), 2500);
    EXPECT_TRUE(splash->Timer1->isActive());
    EXPECT_EQ(splash->Label1->text(), QStringLiteral("Kelo"));
    EXPECT_EQ(splash->Label2->text(), QStringLiteral("Version 2.0"));
    EXPECT_TRUE(splash->Label3->text().startsWith(QStringLiteral("Before using TREVANO")));
    EXPECT_TRUE(splash->Label1->font().italic());
    // Nothing else at start: no selection screen yet.
    EXPECT_EQ(t.app.existing<SELSCRN>(), nullptr);
}

// The timer's handler is called directly rather than waited for, and the working folder is first
// moved to the temp folder so that a later match with t.folder shows that the handler changed it.
TEST(Splash, TimerMakesTheProgramFolderCurrentShowsTheSelectionScreenAndUnloads) {
    BoxdeskTestApp t;
    const QString before = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());
    t.app.start();
    t.app.kelostart().Timer1_Timer();
    BoxdeskTestApp::settle();
    // Canonical paths are compared so that a folder reached through a symbolic link still counts
    // as the same folder.
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(t.folder.path()).canonicalPath());
    EXPECT_EQ(t.app.existing<KELOSTART>(), nullptr);
    ASSERT_NE(t.app.existing<SELSCRN>(), nullptr);
    SELSCRN& s = t.app.selscrn();
    EXPECT_TRUE(s.isVisible());
    // Centred on the screen.
    const QRect screen = s.screen()->geometry();
    const QRect frame = s.frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 4);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 4);
    // The starting folder is put back so that later tests in the same process begin where they
    // expect.
    QDir::setCurrent(before);
}

// The selection screen must be absent at 1 s and, with qWaitFor polling up to 3 s more, present by
// 4 s, a window that brackets the 2.5 s interval in real time.
TEST(Splash, SelectionScreenFollowsAfterTwoAndAHalfSeconds) {
    BoxdeskTestApp t;
    const QString before = QDir::currentPath();
    t.app.start();
    QTest::qWait(1000);
    EXPECT_EQ(t.app.existing<SELSCRN>(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.app.existing<SELSCRN>() != nullptr; }, 3000));
    BoxdeskTestApp::settle();
    EXPECT_EQ(t.app.existing<KELOSTART>(), nullptr);
    QDir::setCurrent(before);
}

// The dialog is only fetched, never shown, yet its timer already runs, and it has no button of any
// kind.
TEST(ExitDialog, CaptionSizeAndItsHiddenQuestion) {
    BoxdeskTestApp t;
    QUITDILG& q = t.app.quitdilg();
    EXPECT_FALSE(q.isVisible());
    EXPECT_EQ(q.windowTitle(), QStringLiteral("Thank You For Using Trevano Kelo"));
    EXPECT_DOUBLE_EQ(q.formWidthTwips(), 7485);
    EXPECT_DOUBLE_EQ(q.formHeightTwips(), 5325);
    EXPECT_EQ(q.Label3->text(), QStringLiteral("ARE YOU SURE YOU WANT TO QUIT?"));
    EXPECT_EQ(q.Label3->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(q.Timer1->interval(), 2500);
    EXPECT_TRUE(q.Timer1->isActive());
    EXPECT_TRUE(q.findChildren<QAbstractButton*>().isEmpty());
}

// Calling the handler directly makes the end of the program immediate; t.ended is read before and
// after it.
TEST(ExitDialog, EndsTheProgramWhenItsTimerRuns) {
    BoxdeskTestApp t;
    QUITDILG& q = t.app.quitdilg();
    q.show();
    EXPECT_FALSE(t.ended);
    q.Timer1_Timer();
    EXPECT_TRUE(t.ended);
}

// 1.5 s is short of the 2.5 s interval, and the wait after it allows up to 2.5 s more.
TEST(ExitDialog, EndsTheProgramAfterTwoAndAHalfSecondsUntouched) {
    BoxdeskTestApp t;
    t.app.quitdilg().show();
    QTest::qWait(1500);
    EXPECT_FALSE(t.ended);
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.ended; }, 2500));
}

// t.ended is read straight after close(), with no settle, so the end happens within close()
// itself.
TEST(ExitDialog, EndsTheProgramAtOnceWhenClosed) {
    BoxdeskTestApp t;
    QUITDILG& q = t.app.quitdilg();
    q.show();
    q.close();
    EXPECT_TRUE(t.ended);
}
