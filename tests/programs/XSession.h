#pragma once
// An X display of its own for a test (Xvfb on a free display number), and a
// user at it: windows found by their captions, keys, typing and clicks, sent
// through xdotool as a keyboard and a mouse would send them.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace trevano::testsupport {

class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // Empty when no display could be started (the test fails saying why).
    const QString& display() const { return display_; }
    // The environment of a program on this display: the Qt platform of the
    // desktop, a home folder of the test's own.
    QProcessEnvironment environment(const QString& home) const;

    // The shown windows whose caption is exactly `caption`, oldest first.
    QStringList windows(const QString& caption) const;
    // Waits until `count` such windows are shown; the newest, or empty when
    // the time ran out.
    QString waitForWindow(const QString& caption, int count = 1, int timeoutMs = 30000) const;
    // Waits until no such window is shown.
    bool waitUntilGone(const QString& caption, int timeoutMs = 15000) const;

    // The window takes the keyboard, then the keys go to it, one after the
    // other ("alt+n ctrl+a", "Return"), or the text is typed into it.
    bool key(const QString& window, const QString& keys) const;
    bool type(const QString& window, const QString& text) const;
    // A left click at a place inside the window, in pixels from its corner.
    bool click(const QString& window, int x, int y) const;

    // The window that has the keyboard now (empty when none has it).
    QString focusedWindow() const;
    // Keys pressed as a user presses them: they go to whichever window has
    // the keyboard, none is given it first.
    bool keyWhereFocused(const QString& keys) const;

private:
    bool xdotool(const QStringList& arguments, QString* output = nullptr) const;

    QProcess server_;
    QString display_;
};

}  // namespace trevano::testsupport
