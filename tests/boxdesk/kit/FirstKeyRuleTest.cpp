// The first-key rule on every screen that has it (the three input screens
// and the standards editor): only a key that changes a box's text spends the
// first key and empties the box; a key that types nothing leaves both the
// box and the rule as they were.

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "tests/boxdesk/BoxdeskTestApp.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

#include <gtest/gtest.h>

namespace trevano {
namespace {

struct Screen {
    const char* name;
    std::function<QLineEdit*(Boxdesk&)> open;  // shows the screen, gives its box
};

QLineEdit* Shown(Form& window, QLineEdit* box) {
    BoxdeskTestApp::activate(window);
    return box;
}

const Screen kScreens[] = {
    {"base id", [](Boxdesk& a) { return Shown(a.basescrn(), a.basescrn().CABID); }},
    {"base depth", [](Boxdesk& a) { return Shown(a.basescrn(), a.basescrn().CABDPTH); }},
    {"overhead id", [](Boxdesk& a) { return Shown(a.ovhdscrn(), a.ovhdscrn().CABID); }},
    {"overhead height", [](Boxdesk& a) { return Shown(a.ovhdscrn(), a.ovhdscrn().CABHGT); }},
    {"drawers id", [](Boxdesk& a) { return Shown(a.sdscrn(), a.sdscrn().CABID); }},
    {"standards editor",
     [](Boxdesk& a) {
         a.basestds().STDS->setCurrentIndex(1);
         return Shown(a.basestds(), a.basestds().box("EDITOHCABHEIGHT"));
     }},
};

struct Key {
    const char* what;
    std::function<void(QLineEdit*)> press;
    const char* after;  // the box's text afterwards; nullptr: unchanged
};

void Press(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(box, key, mods);
}

const Key kKeys[] = {
    {"Left", [](QLineEdit* b) { Press(b, Qt::Key_Left); }, nullptr},
    {"Right", [](QLineEdit* b) { Press(b, Qt::Key_Right); }, nullptr},
    {"Up", [](QLineEdit* b) { Press(b, Qt::Key_Up); }, nullptr},
    {"Down", [](QLineEdit* b) { Press(b, Qt::Key_Down); }, nullptr},
    {"Home", [](QLineEdit* b) { Press(b, Qt::Key_Home); }, nullptr},
    {"End", [](QLineEdit* b) { Press(b, Qt::Key_End); }, nullptr},
    {"Shift+Home", [](QLineEdit* b) { Press(b, Qt::Key_Home, Qt::ShiftModifier); }, nullptr},
    {"Page Up", [](QLineEdit* b) { Press(b, Qt::Key_PageUp); }, nullptr},
    {"Page Down", [](QLineEdit* b) { Press(b, Qt::Key_PageDown); }, nullptr},
    {"Shift", [](QLineEdit* b) { Press(b, Qt::Key_Shift); }, nullptr},
    {"Ctrl", [](QLineEdit* b) { Press(b, Qt::Key_Control); }, nullptr},
    {"Alt", [](QLineEdit* b) { Press(b, Qt::Key_Alt); }, nullptr},
    {"Esc", [](QLineEdit* b) { Press(b, Qt::Key_Escape); }, nullptr},
    {"Insert", [](QLineEdit* b) { Press(b, Qt::Key_Insert); }, nullptr},
    {"F2", [](QLineEdit* b) { Press(b, Qt::Key_F2); }, nullptr},
    {"Ctrl+C", [](QLineEdit* b) { Press(b, Qt::Key_C, Qt::ControlModifier); }, nullptr},
    {"Ctrl+Insert", [](QLineEdit* b) { Press(b, Qt::Key_Insert, Qt::ControlModifier); }, nullptr},
    {"Ctrl+A", [](QLineEdit* b) { Press(b, Qt::Key_A, Qt::ControlModifier); }, nullptr},
    // Keys that change the text spend the first key: the box is emptied
    // first.
    {"a digit", [](QLineEdit* b) { QTest::keyClicks(b, QStringLiteral("7")); }, "7"},
    {"a letter", [](QLineEdit* b) { QTest::keyClicks(b, QStringLiteral("x")); }, "x"},
    {"Backspace", [](QLineEdit* b) { Press(b, Qt::Key_Backspace); }, ""},
    {"Delete", [](QLineEdit* b) { Press(b, Qt::Key_Delete); }, ""},
    {"Ctrl+V", [](QLineEdit* b) { Press(b, Qt::Key_V, Qt::ControlModifier); }, "12"},
    {"Ctrl+X", [](QLineEdit* b) { Press(b, Qt::Key_X, Qt::ControlModifier); }, ""},
};

TEST(FirstKeyRule, OnlyAKeyThatChangesTheTextEmptiesAFilledBox) {
    for (const Screen& screen : kScreens) {
        BoxdeskTestApp t;
        QLineEdit* box = screen.open(t.app);
        FirstKeyFlag& flag = t.app.state.FirstKeyFlag;
        for (const Key& key : kKeys) {
            SCOPED_TRACE(std::string(screen.name) + ": " + key.what);
            QGuiApplication::clipboard()->setText(QStringLiteral("12"));
            box->setText(QStringLiteral("K1"));
            box->setFocus(Qt::OtherFocusReason);
            BoxdeskTestApp::settle();
            box->end(false);  // no selection: only the rule can empty the box
            flag.set = false;
            key.press(box);
            BoxdeskTestApp::settle();
            ASSERT_EQ(QApplication::focusWidget(), box);
            if (key.after) {
                EXPECT_EQ(box->text(), QString::fromLatin1(key.after));
                EXPECT_TRUE(flag.set);
            } else {
                // Unchanged, and the first key is still to come.
                EXPECT_EQ(box->text(), QStringLiteral("K1"));
                EXPECT_FALSE(flag.set);
                box->end(false);
                QTest::keyClicks(box, QStringLiteral("5"));
                EXPECT_EQ(box->text(), QStringLiteral("5"));
                EXPECT_TRUE(flag.set);
            }
        }
    }
}

}  // namespace
}  // namespace trevano
