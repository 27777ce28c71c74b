// A value typed into a box is stored before a button's click runs, however
// the button is pressed; moving to another window is no LostFocus.
#include "platform/CommandButton.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "tests/support/ContextMenus.h"

#include <QApplication>
#include <QLineEdit>
#include <QClipboard>
#include <QMenu>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

struct BoxAndButton {
    Form form;
    QLineEdit* box = new QLineEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    CommandButton* button = new CommandButton(QStringLiteral("&Accept"), &form);
    QString stored;           // what the box's LostFocus stored
    QStringList events;       // in the order they ran
    QString seenByClick;      // what the click saw stored

    BoxAndButton() {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.place(box, 100, 100, 1500, 300, ControlKind::TextBox);
        form.place(other, 100, 500, 1500, 300, ControlKind::TextBox);
        form.place(button, 100, 900, 1500, 400);
        OnLostFocus(box, [this] {
            stored = box->text();
            events << "LostFocus";
        });
        QObject::connect(button, &QPushButton::clicked, [this] {
            seenByClick = stored;
            events << "Click";
        });
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        box->setFocus();
        QTest::keyClicks(box, "36 1/2");
    }
};

}  // namespace

TEST(FocusRules, TypedValueIsStoredBeforeTheClick) {
    const std::vector<std::pair<const char*, std::function<void(BoxAndButton&)>>> presses = {
        {"mouse", [](BoxAndButton& f) { QTest::mouseClick(f.button, Qt::LeftButton); }},
        {"access key", [](BoxAndButton& f) { QTest::keyClick(&f.form, Qt::Key_A, Qt::AltModifier); }},
        {"Enter on the focused button",
         [](BoxAndButton& f) {
             f.button->setFocus(Qt::TabFocusReason);
             QTest::keyClick(f.button, Qt::Key_Return);
         }},
        {"Space on the focused button",
         [](BoxAndButton& f) {
             f.button->setFocus(Qt::TabFocusReason);
             QTest::keyClick(f.button, Qt::Key_Space);
         }},
    };
    for (const auto& [how, press] : presses) {
        SCOPED_TRACE(how);
        BoxAndButton f;
        press(f);
        EXPECT_EQ(f.events, QStringList({"LostFocus", "Click"}));
        EXPECT_EQ(f.seenByClick, QStringLiteral("36 1/2"));
        EXPECT_TRUE(f.button->hasFocus());
    }
}

TEST(FocusRules, LeavingForAnotherWindowIsNoLostFocus) {
    BoxAndButton f;
    Form elsewhere;
    elsewhere.setAttribute(Qt::WA_DeleteOnClose, false);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    EXPECT_TRUE(f.events.isEmpty());
    // Back in the form, moving to another box of it is a LostFocus.
    f.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.events, QStringList({"LostFocus"}));
}

TEST(FocusRules, GotFocusRunsAfterTheFocusEvent) {
    BoxAndButton f;
    int runs = 0;
    OnGotFocus(f.other, [&] {
        ++runs;
        SelectFromStart(f.other, 3);
    });
    f.other->setText(" 36");
    QTest::mouseClick(f.other, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(runs, 0);  // not yet: after the event
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(f.other->selectedText(), QStringLiteral(" 36"));
}

// A window shown by a hand-over gets its focus set before the windowing
// system has activated it: the box's GotFocus still runs once the window is
// active. Coming back to the window from another one is no GotFocus.
TEST(FocusRules, GotFocusRunsForAFocusGivenBeforeTheWindowIsActive) {
    BoxAndButton from;
    Form to;
    to.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* box = new QLineEdit(&to);
    to.place(box, 100, 100, 1500, 300, ControlKind::TextBox);
    box->setText(QStringLiteral(" K1"));
    int runs = 0;
    OnGotFocus(box, [&] {
        ++runs;
        SelectFromStart(box, 3);
    });

    to.show();
    to.activateWindow();
    box->setFocus(Qt::OtherFocusReason);
    from.form.hide();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&to));
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(box->selectedText(), QStringLiteral(" K1"));

    box->setSelection(3, 0);
    Form elsewhere;
    elsewhere.setAttribute(Qt::WA_DeleteOnClose, false);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    to.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&to));
    QTest::qWait(1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(box->selectedText(), QString());
}

using testsupport::OpenContextMenu;

// A context menu, a popup or another window taking the focus for a moment is
// no leaving of the box: the typing goes on where it was. Moving on to
// another box of the window afterwards is one leaving.
TEST(FocusRules, APopupOrAnotherWindowIsNoLeaving) {
    const std::vector<std::pair<const char*, std::function<void(BoxAndButton&)>>> interruptions = {
        {"context menu closed with Escape",
         [](BoxAndButton& f) {
             OpenContextMenu(f.box);
             QTRY_VERIFY(QApplication::activePopupWidget());
             QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
         }},
        {"context menu's Paste",
         [](BoxAndButton& f) {
             QApplication::clipboard()->setText(QStringLiteral("2"));
             OpenContextMenu(f.box);
             QTRY_VERIFY(QApplication::activePopupWidget());
             QWidget* menu = QApplication::activePopupWidget();
             QAction* paste = testsupport::MenuAction(menu, QStringLiteral("Paste"));
             ASSERT_NE(paste, nullptr);
             paste->trigger();
             menu->close();
         }},
        {"a popup with a box of its own",
         [](BoxAndButton& f) {
             QWidget popup(&f.form, Qt::Popup);
             auto* inside = new QLineEdit(&popup);
             popup.show();
             inside->setFocus(Qt::PopupFocusReason);
             QTRY_VERIFY(inside->hasFocus());
             QTest::keyClicks(inside, "x");
             popup.close();
         }},
        {"another window",
         [](BoxAndButton& f) {
             Form elsewhere;
             elsewhere.setAttribute(Qt::WA_DeleteOnClose, false);
             auto* box = new QLineEdit(&elsewhere);
             elsewhere.show();
             elsewhere.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
             box->setFocus(Qt::MouseFocusReason);
             f.form.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        BoxAndButton f;
        f.box->setText(QStringLiteral("36 1/"));
        interrupt(f);
        // The windowing system gives the window its activation back (the
        // offscreen one leaves that to us).
        f.form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
        EXPECT_TRUE(f.events.isEmpty()) << f.events.join(',').toStdString();
        EXPECT_TRUE(f.box->hasFocus());
        EXPECT_TRUE(f.box->text().startsWith(QStringLiteral("36 1/")));
        f.other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(f.events, QStringList({"LostFocus"}));
        EXPECT_EQ(f.stored, f.box->text());
    }
}

// The focus moved on to another box while the window was not active (a click
// into a window that the windowing system did not activate): the box was
// left, and its leave runs once the window is active, before anything else.
TEST(FocusRules, AMoveMadeWhileTheWindowWasInactiveIsALeaving) {
    BoxAndButton f;
    f.box->setText(QStringLiteral("36 1/2"));
    Form elsewhere;
    elsewhere.setAttribute(Qt::WA_DeleteOnClose, false);
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    f.other->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(f.events.isEmpty());
    f.form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.form));
    EXPECT_EQ(f.events, QStringList({"LostFocus"}));
    EXPECT_EQ(f.stored, QStringLiteral("36 1/2"));
    EXPECT_TRUE(f.other->hasFocus());
}
