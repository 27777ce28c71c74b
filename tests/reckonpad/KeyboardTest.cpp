// The keyboard, typed on whichever key button has the focus.
#include "ReckonpadFixture.h"

namespace reckonpad::testing {
namespace {

// One row of the key table: the buttons clicked first, the button that is focused for the key, the
// key and its modifiers, then the expected fraction display, decimal display and pending
// operation.
struct KeyCase {
    const char* clicks;   // mouse clicks first
    const char* focused;  // the button that gets the key
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* FRACS;
    const char* DECIMALL;
    // The pending operation's one-character code as the rows use it: '0' for none, 'P' after plus,
    // 'M' after multiply.
    char PendingOp;
};

std::ostream& operator<<(std::ostream& out, const KeyCase& c) {
    return out << "[" << c.clicks << "] then key " << int(c.key) << " on " << c.focused;
}

class TypedOnAButton : public ReckonpadWindow, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TypedOnAButton, ActsThroughTheKeyMap) {
    clickAll(GetParam().clicks);
    QPushButton* target = button(QString::fromLatin1(GetParam().focused));
    int clicked = 0;
    // Counts clicks of the focused button itself, so the test can tell a key mapped to some button
    // apart from a press of the focused one.
    QObject::connect(target, &QPushButton::clicked, [&clicked] { ++clicked; });
    QTest::keyClick(target, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(shown(window().FRACS), GetParam().FRACS);
    EXPECT_EQ(shown(window().DECIMALL), GetParam().DECIMALL);
    EXPECT_EQ(program.calculator().state().PendingOp, GetParam().PendingOp);
    // A key the map handles never presses the focused button as well.
    EXPECT_EQ(clicked, 0);
}

constexpr auto kNone = Qt::NoModifier;

// Return and Enter finish 5 + 3 as 8 from any button. '=' reaches nothing, so the addition stays
// pending with 3 shown. A space types two blanks from any button but one; from one, a space or
// Ctrl+Return types a single blank.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedOnAButton,
    ::testing::Values(
        KeyCase{"", "memplus", Qt::Key_5, kNone, "0", "5", '0'},
        KeyCase{"seven", "fracin", Qt::Key_Plus, kNone, "0", "7", 'P'},
        KeyCase{"seven", "plus", Qt::Key_Asterisk, kNone, "0", "7", 'M'},
        KeyCase{"five plus three", "plus", Qt::Key_Return, kNone, " 8", " 8", '0'},
        KeyCase{"five plus three", "equals", Qt::Key_Enter, kNone, " 8", " 8", '0'},
        KeyCase{"five plus three", "plus", Qt::Key_Equal, kNone, "0", "3", 'P'},
        KeyCase{"one two", "zero", Qt::Key_Backspace, kNone, "0", "1", '0'},
        KeyCase{"fracin one two", "zero", Qt::Key_Space, kNone, "12  ", "0", '0'},
        KeyCase{"fracin one two", "one", Qt::Key_Space, kNone, "12 ", "0", '0'},
        KeyCase{"fracin one two", "one", Qt::Key_Return, Qt::ControlModifier, "12 ", "0", '0'},
        KeyCase{"fracin three SPCE one", "plus", Qt::Key_A, kNone, "3 1/", "0", '0'},
        KeyCase{"fracin three SPCE one", "plus", Qt::Key_Period, kNone, "3 1", "0", '0'},
        KeyCase{"one two", "mult", Qt::Key_Space, kNone, "0", "12", '0'},
        KeyCase{"five plus three", "divide", Qt::Key_C, kNone, "0", "0", '0'},
        KeyCase{"five plus three", "divide", Qt::Key_C, Qt::ShiftModifier, "0", "0", '0'},
        KeyCase{"one two", "equals", Qt::Key_Escape, kNone, "0", "12", '0'},
        KeyCase{"one two", "equals", Qt::Key_E, kNone, "0", "12", '0'},
        KeyCase{"one two", "equals", Qt::Key_Comma, kNone, "0", "12", '0'}));

TEST_F(ReckonpadWindow, LineFeedReachesNothingOffTheOneKey) {
    clickAll("fracin one two");
    // Ctrl+Return arrives as a line feed, which reaches Space only from the one button; from five
    // the entry stays 12.
    QTest::keyClick(button("five"), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(shown(window().FRACS), "12");
}

TEST_F(ReckonpadWindow, HelpAndOffTakeNoKeys) {
    for (const char* name : {"Command1", "Command2"}) {
        // Keys typed on HELP and off are expected to reach nothing, so 12+3 leaves the display at
        // 0.
        QTest::keyClicks(button(QString::fromLatin1(name)), QStringLiteral("12+3"));
        EXPECT_EQ(shown(window().DECIMALL), "0") << name;
    }
}

TEST_F(ReckonpadWindow, AMemoryButtonCarriesTheKeyMapButNotTheMemory) {
    clickAll("one two memplus");
    // M+ leaves the entry open, so .5 typed on MC continues 12 into 12.5, while the memory keeps
    // 12 because MC itself was never clicked.
    QTest::keyClicks(button("memclr"), QStringLiteral(".5"));
    EXPECT_EQ(shown(window().DECIMALL), "12.5");
    EXPECT_EQ(program.calculator().state().MemoryPlus, 12);
}

}  // namespace
}  // namespace reckonpad::testing
