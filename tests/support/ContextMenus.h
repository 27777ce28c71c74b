#pragma once
// A box's context menu opened as a right click opens it, and its actions.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace trevano::testsupport {

// A right click at the point of the box (its centre by default): the press
// and release of the button, then the context menu the windowing system
// asks for, which opens as a popup and stays open
// (QApplication::activePopupWidget()) without blocking.
inline void RightClickForTheMenu(QLineEdit* box, QPoint at = {}) {
    if (at.isNull()) at = box->rect().center();
    QTest::mouseClick(box, Qt::RightButton, {}, at);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &menu);
}

// Only the box's context menu: no right click before it.
inline void OpenContextMenu(QLineEdit* box) {
    const QPoint at = box->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QCoreApplication::sendEvent(box, &menu);
}

// Closes the open menu (by Esc, or by the action the menu just ran) and
// gives the box's window its activation back, as the windowing system does
// (the offscreen one leaves that to us).
inline void CloseTheMenu(QLineEdit* box, QWidget* menu) {
    if (menu && menu->isVisible()) QTest::keyClick(menu, Qt::Key_Escape);
    QWidget* window = box->window();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    (void)QTest::qWaitForWindowActive(window);
}

// The menu's action whose text, without its "&", starts with text.
inline QAction* MenuAction(QWidget* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (a->text().remove('&').startsWith(text)) return a;
    return nullptr;
}

}  // namespace trevano::testsupport
