#pragma once
// The Tab chain of a window as a user walks it, and the stops on it that the
// user cannot see: a control that takes the focus while it lies outside its
// window's area or wholly under other controls would take Enter or Space
// unseen; a control that shows no focus mark while it has the focus (a
// button, option, check box, list, combo box or tab bar; a text box shows
// its caret) leaves the user counting Tab presses.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/FocusMark.h"
#include "tests/support/FocusMarks.h"

namespace trevano::testsupport {

// The controls of a window that Tab stops on, in the order of the chain,
// whether enabled now or not (a disabled button is enabled by the focus of
// another control). As Qt walks it: a control that takes the focus by Tab
// and is not hidden, nor inside a hidden container.
inline std::vector<QWidget*> TabStops(QWidget& window) {
    std::vector<QWidget*> stops;
    QWidget* w = window.nextInFocusChain();
    for (int guard = 0; w != &window && guard < 10000; ++guard, w = w->nextInFocusChain()) {
        if (w->window() != &window || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (!w->isVisibleTo(&window)) continue;
        stops.push_back(w);
    }
    return stops;
}

// What the user sees of a control: its area cut by every container around
// it and less every control stacked above it or above a container of it,
// whether it takes clicks or lets them through (a figure painted over it);
// only the focus mark's layer, which shows nothing but its dots, hides
// nothing.
inline QRegion SeenPartOf(QWidget& control) {
    QWidget* window = control.window();
    QRegion seen(QRect(control.mapTo(window, QPoint(0, 0)), control.size()));
    for (QWidget* c = &control; c != window; c = c->parentWidget()) {
        QWidget* parent = c->parentWidget();
        seen &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(c) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (!above || above->isWindow() || !above->isVisibleTo(window) || IsFocusMarkLayer(*above)) continue;
            seen -= QRect(above->mapTo(window, QPoint(0, 0)), above->size());
        }
    }
    return seen;
}

// The names of the Tab stops of a window that the user cannot see.
inline std::vector<std::string> UnseenTabStops(QWidget& window) {
    std::vector<std::string> unseen;
    for (QWidget* stop : TabStops(window))
        if (SeenPartOf(*stop).isEmpty()) unseen.push_back(stop->objectName().toStdString());
    return unseen;
}

// Every Tab stop of the window is seen, and each one but the text boxes
// shows the focus mark while it has the focus; the window has some stops,
// so that a walk that finds nothing fails.
inline void ExpectEveryTabStopSeen(QWidget& window) {
    const std::string name = window.objectName().toStdString();
    const std::vector<QWidget*> stops = TabStops(window);
    EXPECT_FALSE(stops.empty()) << name;
    EXPECT_EQ(UnseenTabStops(window), std::vector<std::string>()) << name;
    ExpectFocusMarkOnEveryStop(window, stops);
}

// Presses Tab (Shift+Tab when backwards) on the control that has the focus,
// as a user would, once round the window's chain: until the focus is back on
// the control it started on. The names of the controls it rested on, the
// start last; the walk fails after 200 presses.
inline std::vector<std::string> WalkTabChain(QWidget& window, bool backwards) {
    QWidget* start = window.focusWidget();
    std::vector<std::string> rested;
    EXPECT_NE(start, nullptr) << window.objectName().toStdString();
    if (!start) return rested;
    for (int presses = 0; presses < 200; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        if (backwards) {
            QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        // What the focus change posted runs before the next key, as between
        // a user's keys (a list's focus enables its buttons).
        QCoreApplication::processEvents();
        QWidget* now = QApplication::focusWidget();
        rested.push_back(now ? now->objectName().toStdString() : std::string("(none)"));
        if (now == start) return rested;
    }
    ADD_FAILURE() << "Tab never came back to " << start->objectName().toStdString();
    return rested;
}

}  // namespace trevano::testsupport
