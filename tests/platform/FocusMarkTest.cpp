// The focus mark of the shared look: the button, 3-D button, picture button,
// option and check box that has the keyboard focus shows a dotted rectangle
// in its place, standing out at least 3:1 against each of its faces, and
// nothing else; without the focus each is painted exactly as a twin that
// never shows the mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ClassicLook.h"
#include "platform/CommandButton.h"
#include "platform/FocusMark.h"
#include "platform/Form.h"
#include "platform/OptionButton.h"
#include "platform/Twips.h"
#include "tests/support/FocusMarks.h"
#include "tests/support/WindowSteps.h"

using namespace trevano;
using namespace trevano::testsupport;

namespace {

struct ControlCase {
    const char* name;
    std::function<QAbstractButton*(QWidget* parent)> make;
    double width, height;  // twips
};

QAbstractButton* ThreeD(QAbstractButton* button, const QFont& font) {
    Make3DButton(button, font);
    return button;
}

const ControlCase kControls[] = {
    {"3-D button",
     [](QWidget* p) { return ThreeD(new CommandButton(QStringLiteral("ACCEPT"), p), TimesNewRomanFont(12)); }, 1800,
     420},
    {"lowest 3-D button",
     [](QWidget* p) {
         return ThreeD(new CommandButton(QStringLiteral("View Typical Base Box"), p), CourierNewFont(9.75));
     },
     3405, 255},
    {"plain button", [](QWidget* p) { return new CommandButton(QStringLiteral("&Produce Cutlist"), p); }, 1815, 255},
    {"picture button",
     [](QWidget* p) {
         auto* b = ThreeD(new CommandButton(QString(), p), CourierNewFont(9.75));
         b->setIcon(QIcon(CalculatorPicture(36, 40)));
         b->setIconSize(QSize(36, 40));
         return b;
     },
     660, 705},
    {"option with its caption", [](QWidget* p) { return new QRadioButton(QStringLiteral("Yes"), p); }, 900, 315},
    {"option whose caption is a button beside it", [](QWidget* p) { return new OptionButton(p); }, 240, 270},
    {"check box with its caption", [](QWidget* p) { return new QCheckBox(QStringLiteral("Left"), p); }, 900, 255},
    {"check box whose caption is a label beside it", [](QWidget* p) { return new QCheckBox(p); }, 240, 255},
};

// A light grey window, as the panels under the options, holding a box, the
// control and a button after it. The control is placed as every window of
// the suite places it (and shows the focus mark), or, in the twin, only put
// in the same place.
struct Window {
    Form form;
    QLineEdit* before = new QLineEdit(&form);
    QAbstractButton* control;
    CommandButton* after = new CommandButton(QStringLiteral("After"), &form);

    Window(const ControlCase& c, bool placed) : control(c.make(&form)) {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.setObjectName(QString::fromLatin1(c.name));
        control->setObjectName(QStringLiteral("control"));
        SetBackColor(&form, kLightGrey);
        form.resize(TwipsToPixels(4200), TwipsToPixels(1800));
        form.place(before, 300, 150, 1500, 300);
        if (placed) {
            form.place(control, 300, 750, c.width, c.height);
        } else {
            control->setGeometry(TwipsRect(300, 750, c.width, c.height));
        }
        form.place(after, 2400, 150, 1500, 300);
    }
    // The picture of the control at rest with the focus, or without it.
    QImage picture(Face face, bool focused) {
        ActivateWindow(form);
        if (focused) {
            control->setFocus(Qt::TabFocusReason);
        } else {
            before->setFocus(Qt::TabFocusReason);
        }
        return PictureAround::Of(*control, face).image;
    }
};

class FocusMark : public ::testing::TestWithParam<ControlCase> {};

// Without the focus the control is painted as its twin without the mark, at
// rest, under the mouse and pressed; with it, the two differ only in the
// pixels of the mark.
TEST_P(FocusMark, OnlyTheFocusAddsTheMarkAndNothingElse) {
    Window marked(GetParam(), true), twin(GetParam(), false);
    for (Face face : kEveryFace) {
        SCOPED_TRACE(NameOf(face));
        EXPECT_EQ(marked.picture(face, false), twin.picture(face, false));
    }
    const QImage twinWith = twin.picture(Face::Rest, true);
    const MarkPixels added = MarkPixels::Between(twinWith, marked.picture(Face::Rest, true), FocusMarkColour());
    EXPECT_EQ(added.otherChanges, 0);
    EXPECT_EQ(added.dottedRectangleFault(), "");
}

// The mark is a dotted rectangle in its place (inside a button's edge,
// around an option's caption or its circle, around a check box's caption
// or its box) that stands out at least 3:1 against the faces under it.
TEST_P(FocusMark, TheMarkIsADottedRectangleInItsPlaceThatStandsOut) {
    Window w(GetParam(), true);
    ActivateWindow(w.form);
    EXPECT_EQ(FocusMarkFault(*w.control), "");
}

// Reached by Tab, by Shift+Tab, by a click from another control or inside
// it, or by the program (as Enter moves the focus on), the control shows
// the mark; it goes when the focus leaves by Tab or the window is left for
// another, and comes back with the window.
TEST_P(FocusMark, TheMarkShowsHoweverTheFocusComesAndGoesWithIt) {
    Window w(GetParam(), true);
    // A click leaves an option or a check box set; it is set from the start
    // so that the click changes nothing else.
    if (w.control->isCheckable()) w.control->setChecked(true);
    const QImage without = w.picture(Face::Rest, false);
    const QImage with = w.picture(Face::Rest, true);
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [&] { QTest::keyClick(w.before, Qt::Key_Tab); }},
        {"Shift+Tab",
         [&] {
             w.after->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"a click",
         [&] {
             QTest::mouseClick(w.control, Qt::LeftButton);
             QTest::mouseMove(w.form.windowHandle(), QPoint(1, 1));  // the mouse off the control again
         }},
        {"a click inside it while it has the focus",
         [&] {
             w.control->setFocus(Qt::TabFocusReason);
             QTest::mouseClick(w.control, Qt::LeftButton);
             QTest::mouseMove(w.form.windowHandle(), QPoint(1, 1));
         }},
        {"the program", [&] { w.control->setFocus(Qt::OtherFocusReason); }},
    };
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        ActivateWindow(w.form);
        w.before->setFocus(Qt::TabFocusReason);
        reach();
        if (w.control->isCheckable()) w.control->setChecked(true);
        ASSERT_TRUE(w.control->hasFocus());
        const MarkPixels mark = MarkPixels::Between(without, PictureAround::Of(*w.control).image, FocusMarkColour());
        EXPECT_EQ(mark.dottedRectangleFault(), "");
        EXPECT_EQ(mark.points, MarkPixels::Between(without, with, FocusMarkColour()).points);
        QTest::keyClick(w.control, Qt::Key_Tab);
        EXPECT_FALSE(w.control->hasFocus());
        EXPECT_EQ(PictureAround::Of(*w.control).image, without);
    }

    // Another window active: no pixel of the mark is left (the control is
    // painted in the inactive window's colours, the mark's pixels in none).
    w.control->setFocus(Qt::TabFocusReason);
    const MarkPixels mark = MarkPixels::Between(without, with, FocusMarkColour());
    Form other;
    other.setAttribute(Qt::WA_DeleteOnClose, false);
    ActivateWindow(other);
    const QImage inactive = PictureAround::Of(*w.control).image;
    EXPECT_TRUE(std::none_of(mark.points.begin(), mark.points.end(),
                             [&](const QPoint& p) { return inactive.pixel(p) == FocusMarkColour().rgb(); }));
    ActivateWindow(w.form);
    EXPECT_EQ(MarkPixels::Between(without, PictureAround::Of(*w.control).image, FocusMarkColour()).points, mark.points);
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusMark, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace

// The faces the mark must stand out against are three: a 3-D button under
// the mouse and pressed shows other colours than at rest.
TEST(FocusMarkFaces, A3DButtonShowsThreeFaces) {
    Window w(kControls[0], true);
    const QImage rest = w.picture(Face::Rest, false);
    EXPECT_NE(w.picture(Face::Hover, false), rest);
    EXPECT_NE(w.picture(Face::Pressed, false), rest);
}

// The measure of standing out: black on white is 21:1, a colour on itself
// 1:1, and the contrast ratio is the same either way round.
TEST(FocusMarkFaces, TheContrastRatioIsTheWcagOne) {
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(0x77, 0x77, 0x77), qRgb(0x77, 0x77, 0x77)), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(0xb8, 0xb8, 0xb8)), ContrastRatio(qRgb(0xb8, 0xb8, 0xb8), qRgb(0, 0, 0)),
                1e-12);
    EXPECT_NEAR(ContrastRatio(qRgb(0, 0, 0), qRgb(0xb8, 0xb8, 0xb8)), 10.59, 0.01);
}
