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
        InvertOnClick(slabCaption, slab);
        InvertOnClick(panelCaption, panel);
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

TEST(OptionButton, AnOptionThatInvertsOnTheFocusStillEndsSetWhenClicked) {
    for (bool setBefore : {false, true}) {
        Pair p;
        p.slab->setInvertsOnFocus(true);
        p.slab->setValue(setBefore);
        p.show();
        QTest::mouseClick(p.slab, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(p.slab->value()) << setBefore;
        EXPECT_FALSE(p.panel->value());
    }
}

TEST(OptionButton, TabbingIntoAnOptionThatInvertsOnTheFocusInvertsIt) {
    Pair p;
    p.slab->setInvertsOnFocus(true);
    p.show();
    p.slab->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.values(), std::make_pair(true, false));
    p.before->setFocus(Qt::BacktabFocusReason);
    p.slab->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(p.values(), std::make_pair(false, false));
    // Coming back with its window is no new focus.
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(p.slab, &back);
    EXPECT_EQ(p.values(), std::make_pair(false, false));
}
