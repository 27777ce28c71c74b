// The focus mark of the shared look: the button, 3-D button, picture button,
// option, check box, list, combo box and page control that has the keyboard
// focus shows a dotted rectangle in its place, standing out at least 3:1
// against each of its faces (a list's against its rows, picked or not),
// and nothing else; without the focus each is painted exactly as a twin
// that never shows the mark.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <functional>
#include <initializer_list>
#include <ostream>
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
    std::function<QWidget*(QWidget* parent)> make;
    double width, height;  // twips
};

// A case is named by its name in a failure's report.
void PrintTo(const ControlCase& c, std::ostream* os) { *os << c.name; }

QAbstractButton* ThreeD(QAbstractButton* button, const QFont& font) {
    Make3DButton(button, font);
    return button;
}

// A list of the rows, the one at picked picked (and current).
QListWidget* ListOf(QListWidget* list, std::initializer_list<const char*> rows, int picked) {
    for (const char* row : rows) list->addItem(QString::fromLatin1(row));
    list->setCurrentRow(picked);
    return list;
}

const ControlCase kPageControl = {"page control",
     [](QWidget* p) {
         auto* pages = new QTabWidget(p);
         for (const char* caption : {"Base Standards", "Drawer Boxes", "Misc."})
             pages->addTab(new QWidget, QString::fromLatin1(caption));
         pages->setCurrentIndex(1);
         return pages;
     },
     4500, 1200};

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
    // The cut list's colours: blue rows on white, the picked one in navy
    // under the mark's top edge; the last row shown only in part, under its
    // bottom edge.
    {"list with its top row picked in navy",
     [](QWidget* p) {
         auto* list = new QListWidget(p);
         list->setFont(CourierNewFont(9.75));
         list->setStyleSheet(
             QStringLiteral("QListWidget { background: white; color: #0000C0; border: 2px inset #808080; }"
                            "QListWidget::item:selected { background: #000080; color: white; }"));
         return ListOf(list,
                       {"  2   34 1/2 x 23 1/4   END", "  1   33 x 22 3/4   BOTTOM", "  2   3 1/2 x 33   STRETCHER",
                        "  1   34 1/2 x 33   BACK", "  4   12 x 22   SHELF"},
                       0);
     },
     3600, 1110},
    // A job list in the style's colours, its middle row picked.
    {"list with a middle row picked",
     [](QWidget* p) { return ListOf(new QListWidget(p), {"K1.CBE", "LAUNDRY.CBE", "PANTRY.CDD"}, 1); }, 2400, 900},
    {"combo box",
     [](QWidget* p) {
         auto* combo = new QComboBox(p);
         combo->addItems({QStringLiteral("Fractional Inches"), QStringLiteral("Decimal Inches"),
                          QStringLiteral("Metrics")});
         combo->setCurrentIndex(1);
         combo->setFont(MsSansSerifFont(8.25));
         return combo;
     },
     1920, 315},
    kPageControl,
};

// A light grey window, as the panels under the options, holding a box, the
// control and a button after it. The control is placed as every window of
// the suite places it (and shows the focus mark), or, in the twin, only put
// in the same place. The stop is what takes the focus: the control, or a
// page control's tab bar.
struct Window {
    Form form;
    QLineEdit* before = new QLineEdit(&form);
    QWidget* control;
    QWidget* stop;
    CommandButton* after = new CommandButton(QStringLiteral("After"), &form);

    Window(const ControlCase& c, bool placed) : control(c.make(&form)) {
        stop = control->focusProxy() ? control->focusProxy() : control;
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.setObjectName(QString::fromLatin1(c.name));
        control->setObjectName(QStringLiteral("control"));
        SetBackColor(&form, kLightGrey);
        form.resize(TwipsToPixels(std::max(4200.0, c.width + 600)), TwipsToPixels(c.height + 1050));
        form.place(before, 300, 150, 1500, 300);
        if (placed) {
            form.place(control, 300, 750, c.width, c.height);
        } else {
            control->setGeometry(TwipsRect(300, 750, c.width, c.height));
        }
        form.place(after, 2400, 150, 1500, 300);
    }
    // The picture of the control with one of its faces, with the focus or
    // without it.
    QImage picture(Face face, bool focused) {
        ActivateWindow(form);
        if (focused) {
            stop->setFocus(Qt::TabFocusReason);
        } else {
            before->setFocus(Qt::TabFocusReason);
        }
        const ShownFace shown(*stop, face);
        return PictureAround::Of(*control).image;
    }
    MarkPixels markBetween(const QImage& without, const QImage& with) const {
        return MarkPixels::Between(without, with, MarkColours(*stop));
    }
};

// Whether the screen shows the window as a fresh painting of it does (no
// dot left behind, none missing), once the pending painting is done.
bool ScreenShowsTheWindowAsPainted(QWidget& window) {
    for (int tries = 0; tries < 50; ++tries) {
        QCoreApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        if (screen == window.grab().toImage().convertToFormat(QImage::Format_RGB32)) return true;
        QTest::qWait(10);
    }
    return false;
}

class FocusMark : public ::testing::TestWithParam<ControlCase> {};

// Without the focus the control is painted as its twin without the mark,
// in each of its faces; with it, the two differ only in the pixels of the
// mark.
TEST_P(FocusMark, OnlyTheFocusAddsTheMarkAndNothingElse) {
    Window marked(GetParam(), true), twin(GetParam(), false);
    for (Face face : FacesOf(*marked.stop)) {
        SCOPED_TRACE(NameOf(face));
        EXPECT_EQ(marked.picture(face, false), twin.picture(face, false));
    }
    const QImage twinWith = twin.picture(Face::Rest, true);
    const MarkPixels added = marked.markBetween(twinWith, marked.picture(Face::Rest, true));
    EXPECT_EQ(added.otherChanges, 0);
    EXPECT_EQ(added.dottedRectangleFault(), "");
}

// The mark is a dotted rectangle in its place (inside a button's or combo
// box's edge, around an option's caption or its circle, around a check
// box's caption or its box, just inside a list's frame over its rows,
// around the current tab's caption) that stands out at least 3:1 against
// the faces under it.
TEST_P(FocusMark, TheMarkIsADottedRectangleInItsPlaceThatStandsOut) {
    Window w(GetParam(), true);
    ActivateWindow(w.form);
    EXPECT_EQ(FocusMarkFault(*w.stop), "");
}

// Reached by Tab, by Shift+Tab, by a click from another control or inside
// it (where a click brings the focus: not on a tab), or by the program (as
// Enter moves the focus on), the control shows the mark; it goes when the
// focus leaves by Tab or the window is left for another, and comes back
// with the window.
TEST_P(FocusMark, TheMarkShowsHoweverTheFocusComesAndGoesWithIt) {
    Window w(GetParam(), true);
    auto* button = qobject_cast<QAbstractButton*>(w.stop);
    // A click leaves an option or a check box set; it is set from the start
    // so that the click changes nothing else. A click goes to the picked
    // row of a list; one on a combo box opens its list, which is closed.
    if (button && button->isCheckable()) button->setChecked(true);
    const auto click = [&] {
        QTest::mouseClick(w.stop, Qt::LeftButton, Qt::NoModifier, ChosenPointOf(*w.stop));
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
            // The window active again, as the window manager leaves it when
            // a list drops down and closes.
            ActivateWindow(w.form);
        }
        QTest::mouseMove(w.form.windowHandle(), QPoint(1, 1));  // the mouse off the control again
    };
    const QImage without = w.picture(Face::Rest, false);
    const QImage with = w.picture(Face::Rest, true);
    std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [&] { QTest::keyClick(w.before, Qt::Key_Tab); }},
        {"Shift+Tab",
         [&] {
             w.after->setFocus(Qt::TabFocusReason);
             QTest::keyClick(w.after, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"the program", [&] { w.stop->setFocus(Qt::OtherFocusReason); }},
    };
    if (w.stop->focusPolicy() & Qt::ClickFocus) {
        ways.emplace_back("a click", click);
        ways.emplace_back("a click inside it while it has the focus", [&] {
            w.stop->setFocus(Qt::TabFocusReason);
            click();
        });
    }
    for (const auto& [way, reach] : ways) {
        SCOPED_TRACE(way);
        ActivateWindow(w.form);
        w.before->setFocus(Qt::TabFocusReason);
        reach();
        if (button && button->isCheckable()) button->setChecked(true);
        ASSERT_TRUE(w.stop->hasFocus());
        const MarkPixels mark = w.markBetween(without, PictureAround::Of(*w.control).image);
        EXPECT_EQ(mark.dottedRectangleFault(), "");
        EXPECT_EQ(mark.points, w.markBetween(without, with).points);
        QTest::keyClick(w.stop, Qt::Key_Tab);
        EXPECT_FALSE(w.stop->hasFocus());
        EXPECT_EQ(PictureAround::Of(*w.control).image, without);
    }

    // Another window active: no pixel of the mark is left (the control is
    // painted in the inactive window's colours, the mark's pixels in none).
    w.stop->setFocus(Qt::TabFocusReason);
    const MarkPixels mark = w.markBetween(without, with);
    Form other;
    other.setAttribute(Qt::WA_DeleteOnClose, false);
    ActivateWindow(other);
    const QImage inactive = PictureAround::Of(*w.control).image;
    for (std::size_t i = 0; i < mark.points.size(); ++i) EXPECT_NE(inactive.pixel(mark.points[i]), mark.colours[i]);
    ActivateWindow(w.form);
    EXPECT_EQ(w.markBetween(without, PictureAround::Of(*w.control).image).points, mark.points);
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusMark, ::testing::ValuesIn(kControls),
                         [](const ::testing::TestParamInfo<ControlCase>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// On the screen, not only in a fresh painting of the window: the mark
// comes with the focus by Tab, follows each step, no dot left behind and
// none missing, and goes with the focus by Tab.
using Steps = std::vector<std::pair<const char*, std::function<void(QWidget& stop)>>>;

void ExpectTheScreenToFollowTheMark(const ControlCase& control, const Steps& steps) {
    Window w(control, true);
    ActivateWindow(w.form);
    w.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.before, Qt::Key_Tab);
    ASSERT_TRUE(w.stop->hasFocus());
    EXPECT_TRUE(ScreenShowsTheWindowAsPainted(w.form));
    for (const auto& [step, take] : steps) {
        SCOPED_TRACE(step);
        take(*w.stop);
        ASSERT_TRUE(w.stop->hasFocus());
        EXPECT_TRUE(ScreenShowsTheWindowAsPainted(w.form));
        EXPECT_EQ(FocusMarkFault(*w.stop), "");
        // The painting that the look at the mark asked for done before the
        // next step, which it would hide.
        ASSERT_TRUE(ScreenShowsTheWindowAsPainted(w.form));
    }
    QTest::keyClick(w.stop, Qt::Key_Tab);
    EXPECT_FALSE(w.stop->hasFocus());
    EXPECT_TRUE(ScreenShowsTheWindowAsPainted(w.form));
}

}  // namespace

// The rows scroll under a list's mark (by the keys and by the scroll bar),
// which stays whole and in place.
TEST(FocusMarkOnTheScreen, AListsMarkStaysInPlaceAsTheRowsScroll) {
    const ControlCase longList = {"long list",
                                  [](QWidget* p) {
                                      auto* list = new QListWidget(p);
                                      for (int row = 1; row <= 40; ++row)
                                          list->addItem(QStringLiteral("CABINET %1.CBE").arg(row));
                                      list->setCurrentRow(2);
                                      return list;
                                  },
                                  2400, 1200};
    const auto key = [](Qt::Key k) { return [k](QWidget& list) { QTest::keyClick(&list, k); }; };
    ExpectTheScreenToFollowTheMark(longList, {{"Page Down", key(Qt::Key_PageDown)},
                                              {"Down", key(Qt::Key_Down)},
                                              {"the scroll bar",
                                               [](QWidget& list) {
                                                   QScrollBar* bar = static_cast<QListWidget&>(list).verticalScrollBar();
                                                   bar->setValue(bar->value() + 5);
                                               }},
                                              {"Up", key(Qt::Key_Up)}});
}

// The tab bar's mark moves to the caption of the page made current, by the
// arrow keys or by the program.
TEST(FocusMarkOnTheScreen, ATabBarsMarkFollowsTheCurrentPage) {
    const auto key = [](Qt::Key k) { return [k](QWidget& bar) { QTest::keyClick(&bar, k); }; };
    ExpectTheScreenToFollowTheMark(kPageControl,
                                   {{"Right", key(Qt::Key_Right)},
                                    {"Left", key(Qt::Key_Left)},
                                    {"Left again", key(Qt::Key_Left)},
                                    {"the program", [](QWidget& bar) { static_cast<QTabBar&>(bar).setCurrentIndex(2); }}});
}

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
