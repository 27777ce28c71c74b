#pragma once
// The first key in a filled box, on every screen that has the first-key
// rule: each case is one first key (or a click), then a typed "7", into a
// focused box that shows "30" with the cursor at its end and nothing
// selected, so that only the rule can empty it.
//
// A navigation key or a click spends the rule: the value is edited where the
// cursor stands. Enter spends it too and leaves the box with its value. A
// modifier alone, Esc, a copy, or a right or middle click does nothing: the
// typed key is still the first and replaces the value. Every other key
// empties the box first, as the rule says.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/FirstKeyFlag.h"
#include "tests/support/ContextMenus.h"
#include "tests/support/WindowSteps.h"

namespace trevano::testsupport {

struct FirstKeyCase {
    const char* what;
    std::function<void(QLineEdit*)> first;
    bool spendsTheRule;  // the flag set by the first key alone (the box not left)
    // The box's text after the first key and a typed "7"; nullptr: Enter,
    // which leaves the box (see FirstKeyBox::afterEnter).
    const char* after;
    // The typed key; by default "7".
    std::function<void(QLineEdit*)> typed = [](QLineEdit* b) { QTest::keyClick(b, Qt::Key_7); };
};

inline void Press(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(box, key, mods);
}

inline const std::vector<FirstKeyCase>& FirstKeyCases() {
    static const std::vector<FirstKeyCase> cases = {
        // Navigation keys: the value kept, edited at the cursor.
        {"Home", [](QLineEdit* b) { Press(b, Qt::Key_Home); }, true, "730"},
        {"End", [](QLineEdit* b) { Press(b, Qt::Key_End); }, true, "307"},
        {"Left", [](QLineEdit* b) { Press(b, Qt::Key_Left); }, true, "370"},
        {"Ctrl+Left", [](QLineEdit* b) { Press(b, Qt::Key_Left, Qt::ControlModifier); }, true, "730"},
        {"Right", [](QLineEdit* b) { Press(b, Qt::Key_Right); }, true, "307"},
        {"Up", [](QLineEdit* b) { Press(b, Qt::Key_Up); }, true, "307"},
        {"Down", [](QLineEdit* b) { Press(b, Qt::Key_Down); }, true, "307"},
        {"Page Up", [](QLineEdit* b) { Press(b, Qt::Key_PageUp); }, true, "307"},
        {"Page Down", [](QLineEdit* b) { Press(b, Qt::Key_PageDown); }, true, "307"},
        // A click left of the text puts the cursor before it.
        {"a click", [](QLineEdit* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(3, b->height() / 2)); }, true,
         "730"},
        // Keys that do nothing to the rule.
        {"Shift", [](QLineEdit* b) { Press(b, Qt::Key_Shift); }, false, "7"},
        {"Shift, then Shift+A", [](QLineEdit* b) { Press(b, Qt::Key_Shift); }, false, "A",
         [](QLineEdit* b) { QTest::keyClick(b, 'A', Qt::ShiftModifier); }},
        {"Ctrl", [](QLineEdit* b) { Press(b, Qt::Key_Control); }, false, "7"},
        {"Alt", [](QLineEdit* b) { Press(b, Qt::Key_Alt); }, false, "7"},
        {"Esc", [](QLineEdit* b) { Press(b, Qt::Key_Escape); }, false, "7"},
        {"Ctrl+C", [](QLineEdit* b) { Press(b, Qt::Key_C, Qt::ControlModifier); }, false, "7"},
        {"Ctrl+Insert", [](QLineEdit* b) { Press(b, Qt::Key_Insert, Qt::ControlModifier); }, false, "7"},
        // Nor do the other mouse buttons: a right click opens the box's menu
        // (closed again by Esc), a middle click moves the cursor.
        {"a right click",
         [](QLineEdit* b) {
             RightClickForTheMenu(b, QPoint(3, b->height() / 2));
             QWidget* menu = QApplication::activePopupWidget();
             ASSERT_NE(menu, nullptr);
             CloseTheMenu(b, menu);
         },
         false, "7"},
        {"a middle click", [](QLineEdit* b) { QTest::mouseClick(b, Qt::MiddleButton, {}, QPoint(3, b->height() / 2)); },
         false, "7"},
        // Every other key: the rule empties the box first.
        {"a digit", [](QLineEdit* b) { Press(b, Qt::Key_4); }, true, "47"},
        {"Backspace", [](QLineEdit* b) { Press(b, Qt::Key_Backspace); }, true, "7"},
        {"Delete", [](QLineEdit* b) { Press(b, Qt::Key_Delete); }, true, "7"},
        {"Ctrl+V", [](QLineEdit* b) { Press(b, Qt::Key_V, Qt::ControlModifier); }, true, "127"},
        {"F2", [](QLineEdit* b) { Press(b, Qt::Key_F2); }, true, "7"},
        // Enter keeps the value and leaves the box (see FirstKeyBox::afterEnter).
        {"Enter", [](QLineEdit* b) { Press(b, Qt::Key_Return); }, true, nullptr},
        {"keypad Enter", [](QLineEdit* b) { Press(b, Qt::Key_Enter, Qt::KeypadModifier); }, true, nullptr},
    };
    return cases;
}

// One box of a screen with the rule.
struct FirstKeyBox {
    const char* screen;
    QLineEdit* box;
    FirstKeyFlag& flag;
    // What the box shows once Enter, the first key, left it with its "30".
    const char* afterEnter;
    // Esc presses the window's RETURN, which never reaches the box.
    bool escapeReturns = false;
};

// Every case of the table on the box, each from the box as described above
// with the flag not set. The box keeps the focus, except after Enter.
inline void CheckFirstKeyCases(const FirstKeyBox& b) {
    for (const FirstKeyCase& c : FirstKeyCases()) {
        if (b.escapeReturns && std::string(c.what) == "Esc") continue;
        SCOPED_TRACE(std::string(b.screen) + ": " + c.what);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        ActivateWindow(*b.box->window());
        b.box->setFocus(Qt::OtherFocusReason);
        SettlePostedEvents();  // the selection the focus makes
        b.box->setText(QStringLiteral("30"));
        b.box->end(false);
        b.flag.rearm();
        c.first(b.box);
        SettlePostedEvents();
        if (!c.after) {
            // Left: the flag is the leave rule's now.
            EXPECT_NE(QApplication::focusWidget(), b.box);
            EXPECT_EQ(b.box->text(), QString::fromLatin1(b.afterEnter));
            continue;
        }
        EXPECT_EQ(b.flag.spent(), c.spendsTheRule);
        ASSERT_EQ(QApplication::focusWidget(), b.box);
        c.typed(b.box);
        EXPECT_EQ(b.box->text(), QString::fromLatin1(c.after));
        EXPECT_TRUE(b.flag.spent());
    }
}

// A left click from another box of the window into a box that shows " 24",
// on the boundary between the 2 and the 4: the click puts the cursor there
// with nothing selected and spends the rule (on a screen that has it), so a
// digit typed next goes in at the click.
inline void CheckClickFromAnotherBox(const char* screen, QWidget* from, QLineEdit* box, FirstKeyFlag* flag) {
    SCOPED_TRACE(screen);
    ActivateWindow(*box->window());
    from->setFocus(Qt::TabFocusReason);
    SettlePostedEvents();
    box->setText(QStringLiteral(" 24"));
    box->setCursorPosition(2);
    const QPoint between = box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    box->setCursorPosition(0);
    if (flag) flag->rearm();
    QTest::mouseClick(box, Qt::LeftButton, {}, between);
    SettlePostedEvents();  // the GotFocus handlers
    ASSERT_EQ(QApplication::focusWidget(), box);
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), 2);
    if (flag) {
        EXPECT_TRUE(flag->spent());
    }
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(box->text(), QStringLiteral(" 254"));
}

// A box that shows " 34", clicked into, then left (by Tab, or by a click into
// `elsewhere`), and later reached by the keyboard: `comeBack` brings the
// focus back as the screen does without Tab (Enter in the box before it, or
// the program putting the focus on it). The click is long past, so the box
// selects its value as on any focus by the keyboard and "36" typed replaces
// it: 36, never 3436.
inline void CheckKeyboardFocusAfterAClickSelects(const char* screen, QWidget* elsewhere, QLineEdit* box,
                                                 const std::function<void()>& comeBack) {
    const std::pair<const char*, std::function<void()>> leaves[] = {
        {"left by Tab", [box] { QTest::keyClick(box, Qt::Key_Tab); }},
        {"left by a click elsewhere",
         [elsewhere] { QTest::mouseClick(elsewhere, Qt::LeftButton, {}, QPoint(4, elsewhere->height() / 2)); }},
    };
    for (const auto& [how, leave] : leaves) {
        SCOPED_TRACE(std::string(screen) + ": " + how);
        ActivateWindow(*box->window());
        elsewhere->setFocus(Qt::TabFocusReason);
        SettlePostedEvents();
        box->setText(QStringLiteral(" 34"));
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() / 2, box->height() / 2));
        SettlePostedEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        leave();
        SettlePostedEvents();
        ASSERT_NE(QApplication::focusWidget(), box);
        comeBack();
        SettlePostedEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClicks(box, QStringLiteral("36"));
        EXPECT_EQ(box->text().toStdString(), "36");
    }
}

// The way back to a box by Enter: the focus on the box before it in the
// Enter order (as Tab gives it), then Enter.
inline std::function<void()> EnterFrom(QWidget* before) {
    return [before] {
        before->setFocus(Qt::TabFocusReason);
        SettlePostedEvents();
        QTest::keyClick(before, Qt::Key_Return);
    };
}

// A box that shows an inch fraction with its trailing blank, " 34 1/2 ",
// made 34 1/4 at its end: come in by Tab and press End, or come in by a
// click past the text; Backspace and "4" then change the last digit seen,
// never an invisible blank. `checkLeft` checks what leaving the box (back to
// `from`) stored and showed.
inline void CheckEditAtTheEndOfAFraction(const char* screen, QLineEdit* from, QLineEdit* box,
                                         const std::function<void()>& checkLeft) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Tab, then End",
         [box] {
             box->setFocus(Qt::TabFocusReason);
             SettlePostedEvents();
             QTest::keyClick(box, Qt::Key_End);
         }},
        {"a click past the text",
         [box] {
             QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
             SettlePostedEvents();
         }},
    };
    for (const auto& [how, comeToTheEnd] : ways) {
        SCOPED_TRACE(std::string(screen) + ": " + how);
        ActivateWindow(*box->window());
        from->setFocus(Qt::TabFocusReason);
        SettlePostedEvents();
        box->setText(QStringLiteral(" 34 1/2 "));
        comeToTheEnd();
        ASSERT_EQ(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_4);
        EXPECT_EQ(box->text(), QStringLiteral(" 34 1/4"));
        from->setFocus(Qt::TabFocusReason);
        checkLeft();
    }
}

// A free-text box keeps what was typed into it, trailing blank included:
// typed, left and entered again by Tab, by Shift+Tab or by a click past the
// text, it still shows the typed text, and End and "A" add the A after the
// blank. (A box that dropped its trailing blanks on the focus would make
// "see note " and "A" into "see noteA".)
inline void CheckTypedBlanksKept(const char* screen, QLineEdit* box, const QString& typed) {
    const auto click = [box] {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 4, box->height() / 2));
    };
    const struct {
        const char* how;
        std::function<void()> leave, comeBack;
    } ways[] = {
        {"Tab", [box] { Press(box, Qt::Key_Backtab, Qt::ShiftModifier); },
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"Shift+Tab", [box] { Press(box, Qt::Key_Tab); },
         [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier); }},
        {"a click past the text", [box] { Press(box, Qt::Key_Tab); }, click},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(std::string(screen) + ", " + box->objectName().toStdString() + ": " + way.how);
        ActivateWindow(*box->window());
        box->setFocus(Qt::OtherFocusReason);
        SettlePostedEvents();
        box->clear();
        QTest::keyClicks(box, typed);
        ASSERT_EQ(box->text().toStdString(), typed.toStdString());
        way.leave();
        SettlePostedEvents();
        ASSERT_NE(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text().toStdString(), typed.toStdString());  // left as typed
        way.comeBack();
        SettlePostedEvents();
        ASSERT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(box->text().toStdString(), typed.toStdString());
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, 'A', Qt::ShiftModifier);
        EXPECT_EQ(box->text().toStdString(), typed.toStdString() + "A");
    }
}

}  // namespace trevano::testsupport
