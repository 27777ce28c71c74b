// Fuzz-style checks: bounded loops with a fixed seed feed random text to the
// readers and random values to the writers, and random bytes to the record
// decoder. Nothing may crash, and (under TREVANO_SANITIZE) nothing may be
// undefined. Results must be finite wherever a value is stored.

#include "common/CabinetRecord.h"
#include "common/CodePage.h"
#include "common/TextRules.h"
#include "tests/support/RandomValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace trevano {
namespace {

using testing::RandomFloat;

constexpr int kIterations = 200000;

std::string RandomText(std::mt19937& rng) {
    static const std::string kAlphabet = "0123456789/- .eE+,xXinfaINFAH&\t";
    std::uniform_int_distribution<int> length(0, 24);
    std::uniform_int_distribution<int> mode(0, 9);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(kAlphabet.size()) - 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text;
    const int n = mode(rng) == 0 ? length(rng) * 4 : length(rng);  // now and then a long one
    const bool bytes = mode(rng) == 0;
    for (int i = 0; i < n; ++i)
        text += bytes ? static_cast<char>(anyByte(rng)) : kAlphabet[static_cast<std::size_t>(pick(rng))];
    return text;
}

TEST(Fuzz, TextReadersNeverFailAndGiveFiniteValues) {
    std::mt19937 rng(12345u);
    for (int i = 0; i < kIterations; ++i) {
        const std::string text = RandomText(rng);
        const std::optional<float> parsed = ParseInchFraction(text);
        if (parsed) {
            ASSERT_TRUE(std::isfinite(*parsed)) << '"' << text << '"';
        }
        const float entry = ReadDimensionEntry(text);
        ASSERT_TRUE(std::isfinite(entry)) << '"' << text << '"';
        ASSERT_TRUE(std::isfinite(ReadPlainNumber(KeepAllowedChars(text, kDecimalChars))));
        (void)HasFractionSlash(text);
        // Every text converts to UTF-8 and back to the same bytes.
        ASSERT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(text)), text);
        (void)Utf8ToWindows1252(text);
    }
}

TEST(Fuzz, WritersNeverFailAndFractionsReadBack) {
    std::mt19937 rng(67890u);
    for (int i = 0; i < kIterations; ++i) {
        const float value = RandomFloat(rng);
        const std::string fraction = FormatInchFraction(value);
        const std::string decimal = DecimalText(value);
        const std::string plain = PlainDecimalText(value);
        ASSERT_FALSE(fraction.empty());
        ASSERT_FALSE(decimal.empty());
        ASSERT_FALSE(plain.empty());
        // A finite dimension's fraction text reads back within a sixty-fourth
        // (it is truncated after adding 0.0005).
        if (std::isfinite(value) && std::fabs(value) < 30000.0f) {
            const float back = ReadDimensionEntry(fraction);
            ASSERT_LE(back, value + 0.0005f + 1e-3f) << fraction;
            ASSERT_GT(back, value - 0.015625f - 1e-3f) << fraction;
        }
        // Decimal text reads back as a whole number within 7 digits.
        if (std::isfinite(value)) {
            const std::optional<float> back = ParseInchFraction(decimal);
            ASSERT_TRUE(back.has_value()) << decimal;
            ASSERT_LE(std::fabs(*back - value), std::fabs(value) * 1e-6f) << decimal;
        }
    }
}

TEST(Fuzz, RecordDecoderTakesAnyBytes) {
    std::mt19937 rng(4242u);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 600);
    std::vector<std::uint8_t> buffer;
    for (int i = 0; i < kIterations / 10; ++i) {
        buffer.resize(static_cast<std::size_t>(length(rng)));
        for (auto& b : buffer) b = static_cast<std::uint8_t>(byte(rng));
        const CabinetRecord r = DecodeCabinetRecord(buffer);
        const RecordBytes out = EncodeCabinetRecord(r);
        const std::size_t kept = std::min<std::size_t>(buffer.size(), kCabinetRecordSize);
        ASSERT_TRUE(std::equal(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(kept), out.begin()));
        ASSERT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(kept), out.end(),
                                [](std::uint8_t b) { return b == 0; }));
        // What the screens do with a record read from a file.
        (void)FormatInchFraction(r.CabinetHeight);
        (void)DecimalText(r.DoorOverlayBottom);
        (void)DecimalText(r.OHDoorCount);
        (void)Windows1252ToUtf8(Trimmed(r.CabinetNotes));
    }
}

}  // namespace
}  // namespace trevano
