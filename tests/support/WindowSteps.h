#pragma once
// Steps the screen tests of every program take: a window made the active one
// as a user's click would, the posted events let run, a file written whole.

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QString>
#include <QTest>
#include <QWidget>

namespace trevano::testsupport {

// Shows a window and makes it the active one, as a user's click would.
inline void ActivateWindow(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    (void)QTest::qWaitForWindowActive(&window);
}

// Lets posted events (deferred deletes, GotFocus handlers) run.
inline void SettlePostedEvents() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

inline void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace trevano::testsupport
