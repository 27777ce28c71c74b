// A window made frame first: shown before its controls are made, it ends as
// the same window made whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/FrameFirst.h"
#include "tests/support/SameControls.h"

using namespace trevano;

namespace {

// Two boxes, a panel with a button inside, a button hidden on purpose; the
// focus at first on the second box, which is not the first in Tab order.
class TwoStepForm : public Form {
public:
    explicit TwoStepForm(Making making = Making::Whole) {
        applyDesign({"TwoStepForm", QStringLiteral("Two steps"), 0x00808000, std::nullopt, 6000, 4500});
        CentreOnScreen(*this);
        if (making == Making::Whole) completeConstruction();
    }
    int builds = 0;
    bool shownWhileBuilding = false;
    QLineEdit* second = nullptr;

protected:
    QWidget* buildControls() override {
        ++builds;
        shownWhileBuilding = isVisible();
        placeNamed(new QLineEdit(this), "first", 300, 300, 2000, 300, ControlKind::TextBox);
        QWidget* panel = placeNamed(new QWidget(this), "panel", 300, 900, 3000, 1200);
        placeNamed(new QPushButton(QStringLiteral("inside"), panel), "inside", 150, 150, 1500, 400);
        placeNamed(new QPushButton(QStringLiteral("hidden"), this), "hidden", 300, 2400, 1500, 400)->hide();
        second = placeNamed(new QLineEdit(this), "second", 300, 3000, 2000, 300, ControlKind::TextBox);
        return second;
    }
};

void Activate(QWidget& window) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace

TEST(FrameFirst, TheWindowShowsBeforeItsControlsAndEndsAsTheWholeOne) {
    TwoStepForm whole;
    whole.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_FALSE(whole.shownWhileBuilding);
    whole.show();

    WindowSlot<TwoStepForm> slot([] { return new TwoStepForm; });
    TwoStepForm& started = ShowFrameFirst(slot);
    EXPECT_TRUE(started.shownWhileBuilding);
    EXPECT_TRUE(started.isVisible());
    EXPECT_EQ(started.geometry(), whole.geometry());
    EXPECT_EQ(started.windowTitle(), whole.windowTitle());
    EXPECT_EQ(started.palette(), whole.palette());
    trevano::testing::ExpectSameControls(started, whole);
    EXPECT_FALSE(started.findChild<QWidget*>("hidden")->isVisible());
    EXPECT_TRUE(started.findChild<QWidget*>("inside")->isVisible());

    // Shown again, the window is not built again.
    EXPECT_EQ(&ShowFrameFirst(slot), &started);
    started.completeConstruction();
    EXPECT_EQ(started.builds, 1);

    for (TwoStepForm* form : {&whole, &started}) {
        Activate(*form);
        EXPECT_TRUE(form->second->hasFocus()) << (form == &whole ? "whole" : "started");
    }
}
