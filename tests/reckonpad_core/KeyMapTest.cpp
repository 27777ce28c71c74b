// The keyboard: key codes typed on a key button, turned into button clicks.
#include "reckonpad/core/KeyMap.h"

#include <gtest/gtest.h>

#include <vector>

#include "KeySequence.h"

namespace reckonpad::testing {
namespace {

// A key code, the focus case, the clicks MapKey should return in order, and the key code as MapKey
// leaves it.
struct MapCase {
    int keyCode;
    FocusedButton focus;
    std::vector<Key> clicks;
    int keyCodeAfter;
};

std::ostream& operator<<(std::ostream& out, const MapCase& c) {
    return out << "key " << c.keyCode << (c.focus == FocusedButton::one ? " on one" : " on another button");
}

class KeyMapTest : public ::testing::TestWithParam<MapCase> {};

TEST_P(KeyMapTest, MapsTheKeyToClicks) {
    // The code goes through a variable because MapKey may change it in place.
    int keyCode = GetParam().keyCode;
    EXPECT_EQ(MapKey(keyCode, GetParam().focus), GetParam().clicks);
    EXPECT_EQ(keyCode, GetParam().keyCodeAfter);
}

constexpr FocusedButton kOne = FocusedButton::one;
constexpr FocusedButton kOther = FocusedButton::other;

// Upper and lower case letters map alike, code 8 maps to back and code 13 to equals on any button,
// and the other codes return no clicks and keep their value.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMapTest,
    ::testing::Values(
        MapCase{'0', kOther, {Key::zero}, '0'}, MapCase{'5', kOther, {Key::five}, '5'},
        MapCase{'9', kOne, {Key::nine}, '9'}, MapCase{'+', kOther, {Key::plus}, '+'},
        MapCase{'-', kOther, {Key::minus}, '-'}, MapCase{'*', kOther, {Key::mult}, '*'},
        MapCase{'/', kOther, {Key::divide}, '/'}, MapCase{'.', kOther, {Key::dec}, '.'},
        MapCase{'C', kOther, {Key::clear}, 'C'}, MapCase{'c', kOther, {Key::clear}, 'c'},
        MapCase{'A', kOther, {Key::FRACBUTT}, 'A'}, MapCase{'a', kOne, {Key::FRACBUTT}, 'a'},
        MapCase{8, kOther, {Key::back}, 8}, MapCase{13, kOther, {Key::equals}, 13},
        MapCase{13, kOne, {Key::equals}, 13},
        // a space matches two rows on every button but "1"
        MapCase{' ', kOther, {Key::SPCE, Key::SPCE}, ' '}, MapCase{' ', kOne, {Key::SPCE}, 0},
        MapCase{10, kOne, {Key::SPCE}, 10}, MapCase{10, kOther, {}, 10},
        // keys that reach nothing
        MapCase{'=', kOther, {}, '='}, MapCase{'E', kOther, {}, 'E'}, MapCase{'e', kOther, {}, 'e'},
        MapCase{'M', kOther, {}, 'M'}, MapCase{'m', kOther, {}, 'm'}, MapCase{'X', kOther, {}, 'X'},
        MapCase{'x', kOther, {}, 'x'}, MapCase{',', kOther, {}, ','}, MapCase{27, kOther, {}, 27},
        MapCase{9, kOther, {}, 9}, MapCase{0, kOther, {}, 0}, MapCase{0xE9, kOther, {}, 0xE9},
        MapCase{-3, kOther, {}, -3}, MapCase{0x10043, kOther, {}, 0x10043}));

// Keys and focus case for the setup, then the key and the two displays expected after it.
struct TypingCase {
    const char* setup;
    FocusedButton focus;
    int keyCode;
    const char* FRACS;
    const char* DECIMALL;
};

std::ostream& operator<<(std::ostream& out, const TypingCase& c) {
    return out << "[" << c.setup << "] then key " << c.keyCode;
}

class TypedKeys : public ::testing::TestWithParam<TypingCase> {};

TEST_P(TypedKeys, ActLikeTheirButtons) {
    Calculator calculator;
    Type(calculator, GetParam().setup);
    int keyCode = GetParam().keyCode;
    HandleKeyPress(calculator, keyCode, GetParam().focus);
    EXPECT_EQ(calculator.FRACS(), GetParam().FRACS);
    EXPECT_EQ(calculator.DECIMALL(), GetParam().DECIMALL);
}

// Keys pass through the map to the calculator: '.' in fraction mode and 'a' in decimal mode change
// nothing, Return finishes 5 + 3 as 8, and Backspace removes the 2 of 12.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeys,
    ::testing::Values(
        TypingCase{"Frac 12", kOther, ' ', "12  ", "0"},  // "Space" runs twice
        TypingCase{"Frac 12", kOne, ' ', "12 ", "0"},
        TypingCase{"Frac 12", kOne, 10, "12 ", "0"},
        TypingCase{"Frac 12", kOther, 10, "12", "0"},
        TypingCase{"12", kOther, ' ', "0", "12"},  // "Space" only serves fractions
        TypingCase{"12", kOther, 'a', "0", "12"},
        TypingCase{"Frac 12", kOther, '.', "12", "0"},
        TypingCase{"Frac 3 SP 1", kOther, 'a', "3 1/", "0"},
        TypingCase{"5 + 3", kOther, 'c', "0", "0"},
        TypingCase{"5 + 3", kOther, 13, " 8", " 8"},
        TypingCase{"5 + 3", kOther, '=', "0", "3"},
        TypingCase{"12", kOther, 8, "0", "1"},
        TypingCase{"12", kOther, 27, "0", "12"}));

// HandleKeyPress returns true when the map found clicks, as for a digit, and false for a letter
// with no row. The space on one still counts as handled after its code is cleared to 0.
TEST(HandleKeyPress, ReportsWhetherTheMapHandledTheKey) {
    Calculator calculator;
    int digit = '5';
    EXPECT_TRUE(HandleKeyPress(calculator, digit, kOther));
    int letter = 'Q';
    EXPECT_FALSE(HandleKeyPress(calculator, letter, kOther));
    int space = ' ';
    EXPECT_TRUE(HandleKeyPress(calculator, space, kOne));
    EXPECT_EQ(space, 0);
}

}  // namespace
}  // namespace reckonpad::testing
