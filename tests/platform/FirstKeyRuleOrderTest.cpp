// The first-key rule hears a box's keys and clicks before any handler of the
// box, so the order in which they were installed changes nothing: a handler
// that takes a key for itself never hides it from the rule.
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/InputBoxes.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

struct Box {
    Form form;
    QLineEdit* box = new QLineEdit(&form);
    QLineEdit* other = new QLineEdit(&form);
    FirstKeyFlag flag{FirstKeyFlag::WhenABoxIsLeft::ArmTheRule};

    Box() {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.place(box, 100, 100, 1500, 300, ControlKind::TextBox);
        form.place(other, 100, 500, 1500, 300, ControlKind::TextBox);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // A handler of the box that takes the key for itself.
    void takeKey(Qt::Key taken) {
        OnKeyDown(box, [taken](QKeyEvent& key) { return key.key() == taken; });
    }
};

}  // namespace

TEST(FirstKeyRuleOrder, AKeyTakenByAHandlerOfTheBoxStillReachesTheRule) {
    for (const bool ruleFirst : {true, false}) {
        SCOPED_TRACE(ruleFirst ? "rule installed first" : "rule installed last");
        struct {
            Qt::Key key;
            const char* left;  // the box's text once the handler took the key
            bool spent;
        } const keys[] = {
            {Qt::Key_Up, "30", true},      // a navigation key spends the rule
            {Qt::Key_F2, "", true},        // any other key empties the filled box
            {Qt::Key_Shift, "30", false},  // a modifier alone does nothing
        };
        for (const auto& k : keys) {
            Box f;
            if (ruleFirst) FollowFirstKeyRule(f.box, f.flag);
            f.takeKey(k.key);
            if (!ruleFirst) FollowFirstKeyRule(f.box, f.flag);
            f.box->setText(QStringLiteral("30"));
            f.box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(f.box, k.key);
            EXPECT_EQ(f.box->text(), QString::fromLatin1(k.left)) << k.key;
            EXPECT_EQ(f.flag.spent(), k.spent) << k.key;
        }
    }
}

TEST(FirstKeyRuleOrder, LeavingABoxAndAClickInItAreToldToTheFlag) {
    Box f;
    FollowFirstKeyRule(f.box, f.flag);
    CountLeavingForFirstKeyRule(f.other, f.flag);
    f.box->setText(QStringLiteral("30"));
    f.box->setFocus(Qt::TabFocusReason);
    f.flag.spend();
    // Leaving the box arms Stilecraft's rule again; so does leaving a control
    // that only counts as a box left.
    f.other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(f.flag.spent());
    f.flag.spend();
    f.box->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(f.flag.spent());
    // A left click in the box spends the rule; the keys of the other control
    // are not the rule's.
    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(3, f.box->height() / 2));
    EXPECT_TRUE(f.flag.spent());
    f.other->setFocus(Qt::TabFocusReason);
    f.other->setText(QStringLiteral("12"));
    f.other->end(false);
    QTest::keyClick(f.other, Qt::Key_4);
    EXPECT_EQ(f.other->text(), QStringLiteral("124"));
    EXPECT_FALSE(f.flag.spent());
}
