/*
 * Turns one typed key code into the clicks it stands for, in order, and runs them. MapKey reads
 * the code once as an upper-cased ASCII character and checks it against several independent rows,
 * so one code can produce more than one click. HandleKeyPress presses each click on the calculator
 * and reports whether any row matched. keyCode is passed by reference because the "1" button's
 * space row sets it to 0.
 */
#include "reckonpad/core/KeyMap.h"

#include "reckonpad/core/Calculator.h"

namespace reckonpad {

namespace {

// The key character: the code as a character, upper-cased. Codes outside
// plain ASCII match no row of the map.
char KeyCharacter(int keyCode) {
    // Zero and negative codes (KeyCodeOf's -1) and codes above 127 become '\0', which no row
    // holds, so they produce no click.
    if (keyCode <= 0 || keyCode > 127) return '\0';
    const char c = static_cast<char>(keyCode);
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

struct CharacterRow {
    char character;
    Key key;
};

// Rows 2 to 17 of the map.
constexpr CharacterRow kCharacterRows[] = {
    {'C', Key::clear}, {'A', Key::FRACBUTT},
    {'0', Key::zero},  {'1', Key::one},   {'2', Key::two},   {'3', Key::three}, {'4', Key::four},
    {'5', Key::five},  {'6', Key::six},   {'7', Key::seven}, {'8', Key::eight}, {'9', Key::nine},
    {'+', Key::plus},  {'-', Key::minus}, {'*', Key::mult},  {'/', Key::divide},
};

}  // namespace

std::vector<Key> MapKey(int& keyCode, FocusedButton focus) {
    std::vector<Key> clicks;
    const char character = KeyCharacter(keyCode);
    const bool onOne = focus == FocusedButton::one;
    // On "1" only a line feed (10, Ctrl+Enter) matches this row. On any other button a space (32)
    // matches it and also matches the blank row below, giving two SPCE clicks.
    if (keyCode == (onOne ? kLineFeed : kSpace)) clicks.push_back(Key::SPCE);
    for (const CharacterRow& row : kCharacterRows)
        if (character == row.character) clicks.push_back(row.key);
    if (character == ' ') {
        // This comes after the compare above, so zeroing the code cannot change that row; the
        // later rows, which test 8 and 13, cannot match 0.
        if (onOne) keyCode = 0;
        clicks.push_back(Key::SPCE);
    }
    if (character == '.') clicks.push_back(Key::dec);
    if (keyCode == kBackspace) clicks.push_back(Key::back);
    if (keyCode == kEnter) clicks.push_back(Key::equals);
    return clicks;
}

bool HandleKeyPress(Calculator& calculator, int& keyCode, FocusedButton focus) {
    const std::vector<Key> clicks = MapKey(keyCode, focus);
    for (Key key : clicks) calculator.press(key);
    return !clicks.empty();
}

}  // namespace reckonpad
