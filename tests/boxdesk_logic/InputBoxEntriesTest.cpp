// What the count box and the bottom opening box store for their text.

#include "boxdesk/logic/InputBoxEntries.h"

#include <gtest/gtest.h>

#include <string>

namespace trevano {
namespace {

TEST(InputBoxEntries, ACountIsItsDigitsReadAsAWholeNumber) {
    const std::pair<std::string, int> cases[] = {
        {"3", 3},
        {"2.5", 25},
        {"-3", 3},
        {"3 drawers", 3},
        {"", 0},
        {"abc", 0},
        {" 0012 ", 12},
        {"32767", 32767},
        {"32768", 32767},
        {"00000000000000000009", 9},
        {std::string(400, '9'), 32767},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(ReadCountEntry(text), count) << text;
}

// The text the bottom opening box shows after its leave rule, read back.
TEST(InputBoxEntries, AShownDimensionIsStoredAsItShows) {
    struct Case {
        const char* shown;
        float value;
        const char* text;
    };
    const Case cases[] = {
        {" 5 19/64 ", 5.296875f, " 5 19/64 "},
        {" 3/4 ", 0.75f, " 3/4 "},
        {"-2 11/16 ", -1.3125f, "-2 11/16 "},
        {" 5.5", 5.5f, " 5.5"},
        {" .75", 0.75f, " .75"},
        {"-3", -3, "-3"},
        {" 0", 0, " 0"},
        {" 8", 8, " 8"},
        {" 1E+07", 1e7f, " 1E+07"},
        {" 1.677722E+07", 16777220, " 1.677722E+07"},
        {"-2.5E-05", -2.5e-5f, "-2.5E-05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const ShownDimension shown = RereadShownDimension(c.shown);
        EXPECT_EQ(shown.value, c.value);
        EXPECT_EQ(shown.text, c.text);
    }
}

}  // namespace
}  // namespace trevano
