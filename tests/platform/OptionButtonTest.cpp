// Option buttons as the old toolkit had them, with their caption buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/Form.h"
#include "platform/OptionButton.h"

using namespace trevano;

namespace {

struct Pair {
    Form form;
    QLineEdit* before = new QLineEdit(&form);
    OptionButton* slab = new OptionButton(&form);
    QPushButton* slabCaption = new QPushButton("Slab Doors", &form);
    OptionButton* panel = new OptionButton(&form);
    QPushButton* panelCaption = new QPushButton("Pannel Doors", &form);

    Pair() {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.place(before, 0, 0, 1500, 300);
        form.place(slab, 0, 400, 300, 300);
        form.place(slabCaption, 300, 400, 1500, 300);
        form.place(panel, 0, 800, 300, 300);
        form.place(panelCaption, 300, 800, 1500, 300);
        MakeOptionGroup({slab, panel});
        SetCaptionButton(slab, slabCaption);
        SetCaptionButton(panel, panelCaption);
        panel->setValue(true);
    }
    std::pair<bool, bool> values() const { return {slab->value(), panel->value()}; }
    void show() {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        before->setFocus(Qt::TabFocusReason);
    }
};

}  // namespace

TEST(OptionButton, AClickSetsTheOptionAndClearsItsPartner) {
    Pair p;
    p.panel->click();  // a set option stays set
    EXPECT_EQ(p.values(), std::make_pair(false, true));
    p.slab->click();
    EXPECT_EQ(p.values(), std::make_pair(true, false));
}

TEST(OptionButton, ACaptionButtonInvertsItsOption) {
    Pair p;
    p.panelCaption->click();  // clearing leaves neither set
    EXPECT_EQ(p.values(), std::make_pair(false, false));
    p.slabCaption->click();
    EXPECT_EQ(p.values(), std::make_pair(true, false));
    p.panelCaption->click();  // setting clears the partner
    EXPECT_EQ(p.values(), std::make_pair(false, true));
}

TEST(OptionButton, AnOptionIsNamedByItsCaptionButton) {
    Pair p;
    EXPECT_EQ(p.slab->accessibleName(), "Slab Doors");
    EXPECT_EQ(p.panel->accessibleName(), "Pannel Doors");
    EXPECT_TRUE(p.slab->text().isEmpty());  // nothing on screen changes
}

// The focus coming to an option, by Tab, Shift+Tab, the program, a click on
// another control or its window shown again, never changes it; a click on
// it or Space on it sets it.
TEST(OptionButton, OnlyAClickOrSpaceChangesAnOption) {
    for (bool setBefore : {false, true}) {
        Pair p;
        p.slab->setValue(setBefore);
        p.show();
        const auto before = p.values();
        QTest::keyClick(p.before, Qt::Key_Tab);
        ASSERT_TRUE(p.slab->hasFocus());
        QTest::keyClick(p.slab, Qt::Key_Tab);
        QTest::keyClick(p.slabCaption, Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(p.slab->hasFocus());
        for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::MouseFocusReason, Qt::ActiveWindowFocusReason}) {
            p.before->setFocus(Qt::OtherFocusReason);
            p.slab->setFocus(reason);
        }
        QTest::mouseClick(p.before, Qt::LeftButton);
        EXPECT_EQ(p.values(), before) << setBefore;
        QTest::mouseClick(p.slab, Qt::LeftButton);
        EXPECT_EQ(p.values(), std::make_pair(true, false)) << setBefore;
        p.panel->setFocus(Qt::TabFocusReason);
        QTest::keyClick(p.panel, Qt::Key_Space);
        EXPECT_EQ(p.values(), std::make_pair(false, true)) << setBefore;
    }
}
