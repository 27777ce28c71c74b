// The calculator window: its controls, their places, the mode buttons, and
// the keypad worked with the mouse.
#include <QLabel>
#include <vector>

#include "ReckonpadFixture.h"
#include "platform/Twips.h"
#include "tests/support/TabChain.h"

namespace reckonpad::testing {
namespace {

// A control's object name, its caption, and its expected geometry in twips as left, top, width and
// height.
struct ControlCase {
    const char* name;
    const char* caption;
    double left, top, width, height;
};

// Every control of the calculator window; the tests below find each one by object name, so a
// renamed control fails here.
const ControlCase kControls[] = {
    {"clear", "C", 2925, 195, 375, 375},         {"clrentry", "CE", 3345, 195, 375, 375},
    {"divide", "/", 3765, 195, 375, 375},        {"mult", "*", 4185, 195, 375, 375},
    {"back", "<<", 4605, 195, 375, 375},         {"memclr", "MC", 2925, 600, 375, 375},
    {"seven", "7", 3345, 600, 375, 375},         {"eight", "8", 3765, 600, 375, 375},
    {"nine", "9", 4185, 600, 375, 375},          {"minus", "-", 4605, 600, 375, 375},
    {"memtotal", "MR", 2925, 1020, 375, 375},    {"four", "4", 3345, 1020, 375, 375},
    {"five", "5", 3765, 1020, 375, 375},         {"six", "6", 4185, 1020, 375, 375},
    {"plus", "+", 4605, 1020, 375, 795},         {"memplus", "M+", 2925, 1440, 375, 375},
    {"one", "1", 3345, 1440, 375, 375},          {"two", "2", 3765, 1440, 375, 375},
    {"three", "3", 4185, 1440, 375, 375},        {"memminus", "M-", 2925, 1845, 375, 375},
    {"zero", "0", 3345, 1845, 795, 375},         {"dec", ".", 4185, 1845, 375, 375},
    {"equals", "=", 4605, 1845, 375, 780},       {"FRACBUTT", "A b/c", 2925, 2250, 795, 375},
    {"SPCE", "Space", 3780, 2250, 795, 375},     {"fracin", "Fractional", 240, 2790, 1335, 255},
    {"decin", "Decimal", 1965, 2790, 1335, 255}, {"milli", "Millimeters", 3660, 2790, 1335, 255},
    {"Command1", "HELP", 2175, 3165, 915, 270},  {"Command2", "off", 4365, 3165, 795, 375},
    {"Label1", "Fractional Inches", 225, 180, 2445, 210}, {"FRACS", "0", 225, 375, 2460, 375},
    {"Label2", "Decimal Inches", 225, 1095, 2445, 210},   {"DECIMALL", "0", 225, 1290, 2430, 375},
    {"Label3", "Millimeters", 225, 2040, 2445, 210},      {"MM", "0", 225, 2235, 2430, 375},
};

TEST_F(ReckonpadWindow, PlacesEveryControlInTwips) {
    EXPECT_EQ(window().size(), QSize(347, 238));
    // Equal minimum and maximum sizes keep the window at one fixed size.
    EXPECT_EQ(window().minimumSize(), window().maximumSize());
    for (const ControlCase& c : kControls) {
        QWidget* control = window().findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(control, nullptr) << c.name;
        // TwipsRect converts the row's twips into the pixel rectangle the control is expected to
        // have.
        EXPECT_EQ(control->geometry(), trevano::TwipsRect(c.left, c.top, c.width, c.height)) << c.name;
        QString caption;
        // A control that is neither a push button nor a label leaves the caption empty, and the
        // check then fails unless its row gives an empty caption.
        if (auto* b = qobject_cast<QPushButton*>(control)) caption = b->text();
        if (auto* l = qobject_cast<QLabel*>(control)) caption = l->text();
        EXPECT_EQ(caption.toStdString(), c.caption) << c.name;
    }
}

TEST_F(ReckonpadWindow, KeysUseTheirFonts) {
    EXPECT_TRUE(button("seven")->font().bold());
    EXPECT_FALSE(button("mult")->font().bold());
    // Point sizes are fractional, so they are compared with EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(button("seven")->font().pointSizeF(), 9.75);
    EXPECT_FALSE(button("memclr")->font().bold());
    EXPECT_DOUBLE_EQ(button("back")->font().pointSizeF(), 9);
    EXPECT_DOUBLE_EQ(button("SPCE")->font().pointSizeF(), 8.25);
    EXPECT_TRUE(button("fracin")->font().bold());
    EXPECT_TRUE(button("Command2")->font().bold());
    EXPECT_TRUE(window().FRACS->font().bold());
    EXPECT_EQ(window().Label1->palette().color(QPalette::WindowText), QColor(64, 64, 64));
}

TEST_F(ReckonpadWindow, TabOrderRunsThroughTheButtons) {
    const std::vector<std::string> expected = {
        "fracin", "decin", "milli", "memtotal", "memplus", "memminus", "clear", "clrentry", "back", "divide",
        "mult",   "minus", "plus",  "equals",   "dec",     "zero",     "one",   "two",      "three", "four",
        "five",   "six",   "seven", "eight",    "nine",    "memclr",   "SPCE",  "FRACBUTT", "Command1", "Command2"};
    std::vector<std::string> order;
    // Walks the focus chain from fracin, the first Tab stop; the cap of 40 ends the loop if the
    // chain does not close.
    QWidget* w = button("fracin");
    do {
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != button("fracin") && order.size() < 40);
    EXPECT_EQ(order, expected);
    // The displays take no focus, so they never appear in the Tab order.
    EXPECT_EQ(window().FRACS->focusPolicy(), Qt::NoFocus);
}

// The program's start shows its window active with the first key button of
// the Tab order holding the focus: the keys typed next reach the calculator.
TEST_F(ReckonpadWindow, StartsActiveWithAKeyButtonFocused) {
    // Waits until the window is really active, since the focus check that follows means nothing in
    // an inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    EXPECT_TRUE(window().isActiveWindow());
    ASSERT_EQ(QApplication::focusWidget(), button("fracin"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(shown(window().DECIMALL), "7");
}

TEST_F(ReckonpadWindow, EveryTabStopOfBothWindowsIsSeen) {
    trevano::testsupport::ExpectEveryTabStopSeen(window());
    // Help has to be opened through HELP before its window exists to check.
    clickAll("Command1");
    ASSERT_NE(program.helpWindow(), nullptr);
    trevano::testsupport::ExpectEveryTabStopSeen(*program.helpWindow());
}

// The buttons to click, and the names expected disabled afterwards among the nine controls the
// modes switch, listed in the order the test checks them.
struct ModeCase {
    const char* clicks;
    std::vector<std::string> disabled;  // of the nine controls the modes switch
};

std::ostream& operator<<(std::ostream& out, const ModeCase& c) { return out << "[" << c.clicks << "]"; }

class ModeButtons : public ReckonpadWindow, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeButtons, EnableTheControlsOfTheirMode) {
    clickAll(GetParam().clicks);
    std::vector<std::string> disabled;
    // Disabled names are collected in this fixed order, so each expected list must follow it.
    for (const char* name : {"fracin", "decin", "milli", "FRACS", "DECIMALL", "MM", "dec", "SPCE", "FRACBUTT"})
        if (!window().findChild<QWidget*>(QString::fromLatin1(name))->isEnabled()) disabled.push_back(name);
    EXPECT_EQ(disabled, GetParam().disabled);
    for (const ControlCase& c : kControls) {
        const std::string name = c.name;
        // Each name is looked up with a blank after it, so dec matches only the word dec and not
        // the start of decin.
        const bool switched = std::string("fracin decin milli FRACS DECIMALL MM dec SPCE FRACBUTT ").find(name + " ") !=
                              std::string::npos;
        if (!switched) {
            // Controls outside the nine stay enabled in every mode.
            EXPECT_TRUE(window().findChild<QWidget*>(c.name)->isEnabled()) << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ModeButtons,
    ::testing::Values(ModeCase{"", {"decin", "FRACS", "MM", "SPCE", "FRACBUTT"}},
                      ModeCase{"fracin", {"fracin", "DECIMALL", "MM", "dec"}},
                      ModeCase{"milli", {"milli", "FRACS", "DECIMALL", "SPCE", "FRACBUTT"}},
                      ModeCase{"fracin milli", {"milli", "FRACS", "DECIMALL", "SPCE", "FRACBUTT"}},
                      ModeCase{"fracin decin", {"decin", "FRACS", "MM", "SPCE", "FRACBUTT"}},
                      // a disabled mode button cannot be clicked
                      ModeCase{"decin", {"decin", "FRACS", "MM", "SPCE", "FRACBUTT"}}));

// The buttons to click, and the exact text of the three displays afterwards.
struct ClickCase {
    const char* clicks;
    const char* FRACS;
    const char* DECIMALL;
    const char* MM;
};

std::ostream& operator<<(std::ostream& out, const ClickCase& c) { return out << "[" << c.clicks << "]"; }

class MouseClicks : public ReckonpadWindow, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MouseClicks, ShowTheCalculatorsDisplays) {
    clickAll(GetParam().clicks);
    EXPECT_EQ(shown(window().FRACS), GetParam().FRACS);
    EXPECT_EQ(shown(window().DECIMALL), GetParam().DECIMALL);
    EXPECT_EQ(shown(window().MM), GetParam().MM);
}

// One third shows as 21/64 after rounding to sixty-fourths, and entering it as 1 / 3 or as the
// fraction 1/3 is expected to give millimetre texts that differ in the last digit. 5 + 3, CE, 4 =
// gives 9 inches, and 9 x 25.4 = 228.6 mm. Division by zero leaves every display at 0.
INSTANTIATE_TEST_SUITE_P(
    Keypad, MouseClicks,
    ::testing::Values(
        ClickCase{"", "0", "0", "0"},
        ClickCase{"seven", "0", "7", "0"},
        ClickCase{"one divide three equals", " 21/64", " .333333333333333", " 8.46666666666666"},
        ClickCase{"fracin one FRACBUTT three equals", " 21/64", " .333333333333333", " 8.46666666666667"},
        ClickCase{"fracin three SPCE one FRACBUTT two", "3 1/2", "0", "0"},
        ClickCase{"milli one zero zero equals", " 3 15/16 ", " 3.9375", "100"},
        ClickCase{"two plus three plus four equals", " 7", " 7", " 177.8"},
        ClickCase{"one minus two equals mult zero equals", " 0", " 0", " 0"},
        ClickCase{"milli two five dec four memplus decin memtotal", "0", " 25.4", "25.4"},
        ClickCase{"one two dec five back", "0", "12.", "0"},
        ClickCase{"five plus three clrentry four equals", " 9", " 9", " 228.6"},
        ClickCase{"five plus three clear", "0", "0", "0"},
        ClickCase{"one divide zero equals", "0", "0", "0"},
        ClickCase{"fracin five SPCE one memplus memtotal", " 0", "0", "0"}));

TEST_F(ReckonpadWindow, OffEndsTheProgram) {
    clickAll("Command2");
    // Off ends the program once the closed window is deleted; ends counts calls of the end
    // callback.
    deleteClosedWindows();
    EXPECT_EQ(program.mainWindow(), nullptr);
    EXPECT_EQ(ends, 1);
}

TEST_F(ReckonpadWindow, CloseBoxEndsTheProgram) {
    // The close box, reached here through close(), ends the program just as off does.
    window().close();
    deleteClosedWindows();
    EXPECT_EQ(ends, 1);
}

TEST_F(ReckonpadWindow, HasItsCaptionAndBackground) {
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Reckonpad"));
    EXPECT_FALSE(window().windowIcon().isNull());
    // grab() renders the window into an image whose pixels can be sampled.
    const QImage shot = window().grab().toImage();
    // The wood grain covers the client area, also its right and bottom edges.
    const QColor corner = shot.pixelColor(shot.width() - 2, shot.height() - 2);
    // The sample sits just inside the bottom-right corner; it must differ from this flat color and
    // be redder than it is blue.
    EXPECT_NE(corner, QColor(0, 64, 64));
    EXPECT_GT(corner.red(), corner.blue());
}

}  // namespace
}  // namespace reckonpad::testing
