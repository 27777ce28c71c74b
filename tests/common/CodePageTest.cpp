// Windows-1252 <-> UTF-8 for the record's text fields.

#include "common/CodePage.h"

#include <gtest/gtest.h>

namespace trevano {
namespace {

TEST(CodePage, PlainAsciiIsUnchanged) {
    EXPECT_EQ(Windows1252ToUtf8("KELO 23 15/16"), "KELO 23 15/16");
    EXPECT_EQ(Utf8ToWindows1252("KELO 23 15/16"), "KELO 23 15/16");
    EXPECT_EQ(Windows1252ToUtf8(""), "");
}

TEST(CodePage, HighBytes) {
    EXPECT_EQ(Windows1252ToUtf8("\x80"), "\u20AC");              // euro sign
    EXPECT_EQ(Windows1252ToUtf8("Caf\xE9"), "Caf\u00E9");        // é
    EXPECT_EQ(Windows1252ToUtf8("\xBD\x22"), "\u00BD\"");        // ½"
    EXPECT_EQ(Windows1252ToUtf8("\x93x\x94"), "\u201Cx\u201D");  // curly quotes
    EXPECT_EQ(Windows1252ToUtf8("\x81"), "\u0081");              // undefined byte
    EXPECT_EQ(Utf8ToWindows1252("\u20AC Caf\u00E9 \u00BD"), "\x80 Caf\xE9 \xBD");
    // Œ and Ÿ map into the 0x80 to 0x9F range, where 1252 gives its own characters.
    EXPECT_EQ(Utf8ToWindows1252("\u0152\u0178"), "\x8C\x9F");
}

TEST(CodePage, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // All 256 bytes, including undefined ones such as 0x81, must come back, which works because
    // each undefined byte maps to the code point of the same number.
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(CodePage, UnrepresentableAndMalformedBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("\u4E2D"), "?");          // CJK
    EXPECT_EQ(Utf8ToWindows1252("\U0001F600"), "?");      // emoji
    EXPECT_EQ(Utf8ToWindows1252("a\xC3"), "a?");          // cut sequence
    // Each byte of an overlong sequence becomes its own '?'.
    EXPECT_EQ(Utf8ToWindows1252("\xC0\xAF"), "??");       // overlong
    EXPECT_EQ(Utf8ToWindows1252("\xED\xA0\x80"), "???");  // surrogate
    // 0x80 stands for the euro sign, so U+0080 has no byte; only the code points of undefined
    // bytes such as 0x81 map back.
    EXPECT_EQ(Utf8ToWindows1252("\u0080"), "?");          // C1 control that 1252 redefines
}

}  // namespace
}  // namespace trevano
