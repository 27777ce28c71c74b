// Rescaling a window's design layout, and one window taking another's place.
#include "platform/Form.h"
#include "platform/FormScaling.h"
#include "platform/Twips.h"
#include "platform/WindowSlot.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace trevano;

TEST(ScaleLayout, At120DpiEachKindScalesByItsRule) {
    const std::vector<ControlLayout> design = {
        {ControlKind::TextBox, 1000, 400, 1350, 360, 9.75},
        {ControlKind::DropDownCombo, 1000, 400, 1350, 360, 0},
        {ControlKind::DriveList, 1000, 400, 1350, 360, 0},
        {ControlKind::SimpleCombo, 1000, 400, 1350, 360, 0},
        {ControlKind::Other, 1000, 400, 1350, 360, 8},
    };
    const auto scaled = ScaleLayout(design, 12, 12);
    auto expect = [&](std::size_t i, double l, double t, double w, double h, double font) {
        SCOPED_TRACE(i);
        EXPECT_EQ(scaled[i].left, l);
        EXPECT_EQ(scaled[i].top, t);
        EXPECT_EQ(scaled[i].width, w);
        EXPECT_EQ(scaled[i].height, h);
        EXPECT_EQ(scaled[i].fontPoints, font);
    };
    expect(0, 1250, 500, 1687.5, 450, 12.1875);
    expect(1, 1250, 500, 1687.5, 360, 0);  // height fixed by the system
    expect(2, 1250, 400, 1687.5, 360, 0);  // top and height kept
    expect(3, 1000, 400, 1350, 360, 0);    // untouched
    expect(4, 1250, 500, 1687.5, 450, 8);  // a button's font is not scaled
    // At 96 dpi nothing changes, and scaling again starts from the design.
    EXPECT_EQ(ScaleLayout(design, 15, 15)[0].width, 1350);
    EXPECT_EQ(ScaleLayout(design, 12, 12)[0].width, scaled[0].width);
}

TEST(ScaleFormToScreen, IsIdempotentFromTheDesignLayout) {
    Form form;
    form.setAttribute(Qt::WA_DeleteOnClose, false);
    auto* box = form.place(new QLineEdit(&form), 1500, 600, 1500, 300, ControlKind::TextBox);
    form.setDesignFont(box, 9.75);
    ScaleFormToScreen(form, 12, 12);
    ScaleFormToScreen(form, 12, 12);
    // 1875, 750, 1875, 375 twips on a screen of 12 twips to the pixel.
    EXPECT_EQ(box->geometry(), QRect(156, 63, 156, 31));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 12.1875);
    ScaleFormToScreen(form, 15, 15);
    EXPECT_EQ(box->geometry(), QRect(100, 40, 100, 20));
    EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 9.75);

    // A control parked left of and above the window rounds the same way:
    // -1250 and -500 twips are -104.17 and -41.67 pixels.
    auto* parked = form.place(new QLineEdit(&form), -1000, -400, 1500, 300, ControlKind::TextBox);
    ScaleFormToScreen(form, 12, 12);
    EXPECT_EQ(parked->geometry(), QRect(-104, -42, 156, 31));
}

TEST(CopyFormGeometry, TargetTakesPositionSizeAndState) {
    Form source, target;
    for (Form* f : {&source, &target}) f->setAttribute(Qt::WA_DeleteOnClose, false);
    source.setGeometry(40, 50, 600, 400);
    target.setGeometry(0, 0, 200, 100);
    CopyFormGeometry(source, target);
    EXPECT_EQ(target.geometry(), source.geometry());
    EXPECT_EQ(target.windowState(), Qt::WindowNoState);

    for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized}) {
        source.setWindowState(state);
        target.setWindowState(Qt::WindowMaximized);  // left maximised by an earlier visit
        CopyFormGeometry(source, target);
        EXPECT_EQ(target.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized), state);
    }
}

TEST(Twips, ColoursAndGeometry) {
    EXPECT_EQ(ColorFromBgr(0x00800000), QColor(0, 0, 128));  // navy
    EXPECT_EQ(ColorFromBgr(0x0000FFFF), QColor(255, 255, 0));
    EXPECT_EQ(TwipsRect(1500, 600, 9585, 7185), QRect(100, 40, 639, 479));
}

TEST(WindowSlot, CreatedOnFirstUseKeptWhileHiddenGoneWhenClosed) {
    int made = 0;
    WindowSlot<Form> slot([&] {
        ++made;
        return new Form;
    });
    EXPECT_FALSE(slot.exists());
    Form& first = slot.get();
    first.setWindowTitle("kept");
    first.show();
    first.hide();
    EXPECT_EQ(&slot.get(), &first);
    EXPECT_EQ(slot.get().windowTitle(), "kept");
    first.show();
    first.close();  // the window box: destroyed
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(slot.exists());
    EXPECT_EQ(slot.get().windowTitle(), "");
    EXPECT_EQ(made, 2);
}
