/*
 * Starts an Xvfb server on a display it picks itself, reads back the display number, and then
 * drives that display through xdotool processes, each run with DISPLAY set to it. windows() is the
 * one query, by exact caption; waitForWindow() and waitUntilGone() poll it every kPollMs. key()
 * and type() first give the window the keyboard with windowfocus --sync and only then send, while
 * keyWhereFocused() sends to whatever holds the focus. environment() gives programs the same
 * display and a home of the caller's.
 */
#include "XSession.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace trevano::testsupport {

namespace {

constexpr int kPollMs = 100;

}  // namespace

XSession::XSession() {
    // Xvfb picks a free display and writes its number to the descriptor.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!server_.waitForStarted(10000)) {
        ADD_FAILURE() << "Xvfb does not start (install the package xvfb)";
        return;
    }
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    // Reads until a newline arrives, 20 s pass or the server ends; Xvfb writing "99\n" gives the
    // display ":99".
    while (!number.contains('\n') && waited.elapsed() < 20000 && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(kPollMs);
        number += server_.readAllStandardOutput();
    }
    // On failure display_ stays empty, which display() reports.
    if (!number.contains('\n')) {
        ADD_FAILURE() << "Xvfb gave no display: " << server_.readAllStandardError().toStdString();
        return;
    }
    display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
}

XSession::~XSession() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        // The server gets 5 s to end after terminate before it is killed.
        if (!server_.waitForFinished(5000)) server_.kill();
        server_.waitForFinished(5000);
    }
}

// HOME and the XDG folders point into the test's home, so settings and caches stay there. A
// platform theme or TREVANO_PRINT_DIR from the test's own environment is removed;
// RunningProgram::start() inserts its own print folder.
QProcessEnvironment XSession::environment(const QString& home) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.remove(QStringLiteral("TREVANO_PRINT_DIR"));
    return env;
}

// Returns false when xdotool cannot start (also a test failure), runs past 20 s (it is then
// killed), crashes or exits nonzero. output is filled whenever it finished.
bool XSession::xdotool(const QStringList& arguments, QString* output) const {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    run.setProcessEnvironment(env);
    run.start(QStringLiteral("xdotool"), arguments);
    if (!run.waitForStarted(10000)) {
        ADD_FAILURE() << "xdotool does not start (install the package xdotool)";
        return false;
    }
    if (!run.waitForFinished(20000)) {
        run.kill();
        run.waitForFinished();
        return false;
    }
    if (output) *output = QString::fromLocal8Bit(run.readAllStandardOutput());
    return run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0;
}

QStringList XSession::windows(const QString& caption) const {
    QString found;
    // Escaped and anchored, the caption must match whole and its "." or "/" stay literal, so
    // "Tallybook" never matches a longer caption.
    const QString exact = QStringLiteral("^") + QRegularExpression::escape(caption) + QStringLiteral("$");
    if (!xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), exact}, &found))
        return {};
    // A failed search returns above, so no match gives an empty list.
    return found.split(u'\n', Qt::SkipEmptyParts);
}

QString XSession::waitForWindow(const QString& caption, int count, int timeoutMs) const {
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const QStringList shown = windows(caption);
        // With count 2 this waits for a second window of the same caption and returns it, the last
        // of the list.
        if (shown.size() >= count) {
            // Give the program a moment to draw it and take the keyboard.
            QThread::msleep(300);
            return shown.last();
        }
        // The time is checked after a search, so even a timeout of 0 searches once.
        if (waited.elapsed() > timeoutMs) return {};
        QThread::msleep(kPollMs);
    }
}

bool XSession::waitUntilGone(const QString& caption, int timeoutMs) const {
    QElapsedTimer waited;
    waited.start();
    // True at once when no such window is shown.
    while (!windows(caption).isEmpty()) {
        if (waited.elapsed() > timeoutMs) return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

bool XSession::key(const QString& window, const QString& keys) const {
    // --sync waits until the focus has moved; keys are sent only if that succeeded.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) && keyWhereFocused(keys);
}

bool XSession::keyWhereFocused(const QString& keys) const {
    // Each space-separated key is its own argument: "alt+n ctrl+a" sends two keys, 50 ms apart,
    // with held modifiers cleared first.
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                               QStringLiteral("50")} +
                   keys.split(u' ', Qt::SkipEmptyParts));
}

QString XSession::focusedWindow() const {
    QString focused;
    if (!xdotool({QStringLiteral("getwindowfocus")}, &focused)) return {};
    // Trimmed of the newline, so it compares equal to ids from windows().
    return focused.trimmed();
}

bool XSession::type(const QString& window, const QString& text) const {
    // The text is a single argument, so its spaces are typed, unlike key(), where spaces separate
    // keys.
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}) &&
           xdotool({QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("--delay"),
                    QStringLiteral("20"), text});
}

bool XSession::click(const QString& window, int x, int y) const {
    // With --window the point is taken from the window's corner; the click then presses button 1
    // where the pointer now is.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"), window,
                    QString::number(x), QString::number(y)}) &&
           xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

}  // namespace trevano::testsupport
