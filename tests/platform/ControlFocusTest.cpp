// A window shown again by a hand-over gives the focus to a control: the one
// that had it when the window was left, else its first control; the window
// alone never holds it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "platform/CommandButton.h"
#include "platform/ControlFocus.h"
#include "platform/Form.h"
#include "platform/FormScaling.h"
#include "tests/support/WindowSteps.h"

using namespace trevano;

namespace {

// A screen whose Exit comes first in the Tab order, as on a title strip.
struct Screen : Form {
    CommandButton* exit = new CommandButton(QStringLiteral("Exit"), this);
    QLineEdit* box = new QLineEdit(this);
    CommandButton* go = new CommandButton(QStringLiteral("Go"), this);
    Screen() {
        setAttribute(Qt::WA_DeleteOnClose, false);
        resize(300, 200);
        exit->setGeometry(200, 10, 80, 30);
        box->setGeometry(10, 60, 120, 24);
        go->setGeometry(10, 100, 80, 30);
    }
};

QWidget* FocusAfterEvents() {
    testsupport::SettlePostedEvents();
    return QApplication::focusWidget();
}

}  // namespace

TEST(ControlFocus, AHandOverBringsTheFocusBackToTheControlThatHadIt) {
    Screen a, b;
    SetFirstControl(a, a.box);
    ShowInFront(a);
    testsupport::ActivateWindow(a);
    EXPECT_EQ(FocusAfterEvents(), a.box);  // its first control, not Exit

    // Pressed by a real click, the button holds the focus when its window is
    // left, and has it again when the window comes back.
    QTest::mouseClick(a.go, Qt::LeftButton);
    HandOverTo(a, b);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&b));
    EXPECT_EQ(FocusAfterEvents(), b.exit);  // no first control: the first in the Tab order
    HandOverTo(b, a);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(FocusAfterEvents(), a.go);

    // A control hidden meanwhile cannot take it back: the first control does.
    HandOverTo(a, b);
    a.go->hide();
    HandOverTo(b, a);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(FocusAfterEvents(), a.box);

    // A focus given to the window itself is never kept.
    a.setFocus();
    HandOverTo(a, b);
    HandOverTo(b, a);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(FocusAfterEvents(), a.box);
}
