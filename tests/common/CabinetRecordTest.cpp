// The record, its codec and ClearCabinetRecord; the part sizes:
// ClearComputedDims.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <vector>

namespace trevano {
namespace {

// A record whose every field holds a value of its own: text fields the
// letter 'A' + (number % 26) throughout, numbers their field number (plus a
// fraction for singles).
CabinetRecord NumberedRecord() {
    // The field table calls FILL once for each field with its number, offset, width, kind and
    // name, and FILL_##kind pastes the kind on to choose a filler. For example, a TEXT field
    // numbered 27 is filled with 'B' (27 % 26 = 1), a SINGLE numbered 3 holds 3.25f, and an
    // INTEGER numbered 5 holds -5.
    CabinetRecord r{};
#define FILL_TEXT(num, name) r.name.fill(static_cast<char>('A' + (num) % 26));
#define FILL_SINGLE(num, name) r.name = static_cast<float>(num) + 0.25f;
#define FILL_INTEGER(num, name) r.name = static_cast<std::int16_t>(-(num));
#define FILL(num, off, width, kind, name) FILL_##kind(num, name)
    TREVANO_CABINET_RECORD_FIELDS(FILL)
#undef FILL
#undef FILL_TEXT
#undef FILL_SINGLE
#undef FILL_INTEGER
    return r;
}

TEST(CabinetRecord, EveryFieldLiesAtItsTableOffset) {
    const CabinetRecord r = NumberedRecord();
    const RecordBytes bytes = EncodeCabinetRecord(r);
    int checked = 0;
// A text field must hold its fill letter in each of its width bytes, starting at the offset the
// table gives.
#define CHECK_TEXT(num, off, width)                                                     \
    for (std::size_t i = 0; i < (width); ++i)                                           \
        EXPECT_EQ(bytes[(off) + i], static_cast<std::uint8_t>('A' + (num) % 26)) << "field " << (num);
// A single must appear as the four bytes of its bit pattern, low byte first, so a field numbered 3
// must show the bytes of 3.25f.
#define CHECK_SINGLE(num, off, width)                                                   \
    {                                                                                   \
        const auto bits = std::bit_cast<std::uint32_t>(static_cast<float>(num) + 0.25f); \
        for (std::size_t i = 0; i < 4; ++i)                                             \
            EXPECT_EQ(bytes[(off) + i], static_cast<std::uint8_t>(bits >> (8 * i))) << "field " << (num); \
    }
// An integer is 16 bits in two's complement, low byte first. For example, a field numbered 2 holds
// -2, which is 0xFFFE, so the bytes are 0xFE and then 0xFF.
#define CHECK_INTEGER(num, off, width)                                                  \
    {                                                                                   \
        const auto bits = static_cast<std::uint16_t>(-(num));                           \
        EXPECT_EQ(bytes[(off)], static_cast<std::uint8_t>(bits & 0xFF)) << "field " << (num); \
        EXPECT_EQ(bytes[(off) + 1], static_cast<std::uint8_t>(bits >> 8)) << "field " << (num); \
    }
// Each table row adds one to checked, so the 86 below fixes how many fields the table lists.
#define CHECK(num, off, width, kind, name) CHECK_##kind(num, off, width) ++checked;
    TREVANO_CABINET_RECORD_FIELDS(CHECK)
#undef CHECK
    EXPECT_EQ(checked, 86);
}

// Bytes 65 to 68 hold CabinetHeight, and 507 to 510 hold DoorOverlayBottom, the last four bytes of
// a 511-byte record.
TEST(CabinetRecord, Byte65IsCabinetHeightAndByte507DoorOverlayBottom) {
    CabinetRecord r{};
    r.CabinetHeight = 34.5f;
    r.DoorOverlayBottom = -1.0f;
    const RecordBytes bytes = EncodeCabinetRecord(r);
    const auto h = std::bit_cast<std::uint32_t>(34.5f);
    const auto d = std::bit_cast<std::uint32_t>(-1.0f);
    EXPECT_EQ(bytes[65], h & 0xFF);  // little-endian: the first byte is the low one
    EXPECT_EQ(bytes[68], h >> 24);
    EXPECT_EQ(bytes[507], d & 0xFF);
    EXPECT_EQ(bytes[510], d >> 24);
    // The zero bytes on both sides of 65 to 68 show that the height is neither shifted nor wider
    // than four bytes.
    EXPECT_EQ(bytes[64], 0);
    EXPECT_EQ(bytes[69], 0);
}

// BackConstruction sits at 89 and 90. OHDoorCount -2 is 0xFFFE, so byte 431 is 0xFE and byte 432
// is 0xFF. CabinetType's five bytes start at 59, and SetText pads the blanks.
TEST(CabinetRecord, KnownIntegerAndTextBytes) {
    CabinetRecord r{};
    r.BackConstruction = 2;
    r.OHDoorCount = -2;
    SetText(r.CabinetType, "B2D");
    const RecordBytes bytes = EncodeCabinetRecord(r);
    EXPECT_EQ(bytes[89], 2);
    EXPECT_EQ(bytes[90], 0);
    EXPECT_EQ(bytes[431], 0xFE);
    EXPECT_EQ(bytes[432], 0xFF);
    EXPECT_EQ(std::string(bytes.begin() + 59, bytes.begin() + 64), "B2D  ");
}

TEST(CabinetRecord, WrittenAndReadBackGivesEveryFieldUnchanged) {
    const CabinetRecord r = NumberedRecord();
    const RecordBytes bytes = EncodeCabinetRecord(r);
    const CabinetRecord back = DecodeCabinetRecord(bytes);
#define SAME(num, off, width, kind, name) EXPECT_EQ(back.name, r.name) << "field " << (num);
    TREVANO_CABINET_RECORD_FIELDS(SAME)
#undef SAME
}

TEST(CabinetRecord, RandomBytesRoundTripExactly) {
    // A fixed seed makes every run see the same bytes, so a failing round can be repeated.
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 2000; ++round) {
        RecordBytes in{};
        for (auto& b : in) b = static_cast<std::uint8_t>(byte(rng));
        if (round == 0) in.fill(0xFF);  // NaN payloads in every float
        if (round == 1) {
            // Signalling NaNs with payloads, negative zero, denormals.
            const std::uint32_t patterns[] = {0x7F800001u, 0xFFA00005u, 0x80000000u, 0x00000001u, 0x7FC12345u};
            // This writes the six four-byte slots at 65, 69, up to 85, choosing a pattern by (off
            // / 4) % 5. For example, 65 / 4 = 16, and 16 % 5 = 1, which picks 0xFFA00005u.
            for (std::size_t off = 65; off + 4 <= 89; off += 4)
                for (std::size_t i = 0; i < 4; ++i)
                    in[off + i] = static_cast<std::uint8_t>(patterns[(off / 4) % 5] >> (8 * i));
        }
        // The bytes that come back must be identical, so decoding followed by encoding has to keep
        // each float's exact bits, including NaN payloads and the sign of zero.
        const RecordBytes out = EncodeCabinetRecord(DecodeCabinetRecord(in));
        ASSERT_EQ(out, in) << "round " << round;
    }
}

// Seventy 'A' bytes cover CompanyName's 25 bytes. Every byte past the end of the input decodes as
// zero, and an empty input decodes to the all-zero record.
TEST(CabinetRecord, ShortInputDecodesWithZeros) {
    std::vector<std::uint8_t> in(70, 0x41);
    const CabinetRecord r = DecodeCabinetRecord(in);
    EXPECT_EQ(TextOf(r.CompanyName), std::string(25, 'A'));
    RecordBytes expected{};
    std::fill(expected.begin(), expected.begin() + 70, 0x41);
    EXPECT_EQ(EncodeCabinetRecord(r), expected);
    EXPECT_EQ(EncodeCabinetRecord(DecodeCabinetRecord({})), RecordBytes{});
}

TEST(CabinetRecord, StartsZeroFilled) {
    const CabinetRecord r{};
    EXPECT_EQ(EncodeCabinetRecord(r), RecordBytes{});
}

// SetText cuts text to the field width: 12 for CabinetID and 25 for CompanyName (3 + 22). Shorter
// text is padded with blanks, as in "SD" followed by three blanks.
TEST(CabinetRecord, TextIsCutToTheFieldWidthAndPadded) {
    CabinetRecord r{};
    SetText(r.CabinetID, "ABCDEFGHIJKLM");  // 13 characters
    EXPECT_EQ(TextOf(r.CabinetID), "ABCDEFGHIJKL");
    SetText(r.CompanyName, std::string(40, 'x').replace(0, 3, "Abc"));
    EXPECT_EQ(TextOf(r.CompanyName), "Abc" + std::string(22, 'x'));
    SetText(r.CabinetType, "SD");
    EXPECT_EQ(TextOf(r.CabinetType), "SD   ");
    EXPECT_EQ(Trimmed(r.CabinetType), "SD");
    CabinetRecord zero{};
    EXPECT_EQ(Trimmed(zero.CabinetType), "");  // zero bytes trim like blanks
    // TrimmedText removes blanks and NUL bytes at either end and keeps the blank inside "a b".
    EXPECT_EQ(TrimmedText(std::string_view("  a b \0\0", 8)), "a b");
}

TEST(CabinetRecord, ClearBlanksTextZeroesNumbersKeepsDoorOverlayBottom) {
    CabinetRecord r = NumberedRecord();
    r.DoorOverlayBottom = 0.5f;
    ClearCabinetRecord(r);
    EXPECT_EQ(TextOf(r.CabinetID), std::string(12, ' '));
    EXPECT_EQ(r.CabinetHeight, 0.0f);
    EXPECT_EQ(r.DoorOverlayBottom, 0.5f);
    int cleared = 0;
#define CLEARED_TEXT(name) EXPECT_EQ(TextOf(r.name), std::string(r.name.size(), ' ')) << #name;
#define CLEARED_INTEGER(name) EXPECT_EQ(r.name, 0) << #name;
// The bits are compared rather than the values, so a cleared single must be +0.0f. A -0.0f would
// compare equal as a float but fails here.
#define CLEARED_SINGLE(name) \
    if (std::string_view(#name) != "DoorOverlayBottom") {                                   \
        EXPECT_EQ(std::bit_cast<std::uint32_t>(r.name), 0u) << #name;                      \
    }
// Each row adds one to cleared, and DoorOverlayBottom is skipped, so the 86 checks that clearing
// covered every field in the table.
#define CLEARED(num, off, width, kind, name) CLEARED_##kind(name) ++cleared;
    TREVANO_CABINET_RECORD_FIELDS(CLEARED)
#undef CLEARED
    EXPECT_EQ(cleared, 86);
}

// ClearComputedDims zeroes the computed sizes, both counts and lengths, and leaves SinkRailHeight
// as it was.
TEST(PartSizes, ClearComputedDimsKeepsOnlySinkRailHeight) {
    PartSizes p;
    p.EndWidth = 1;
    p.OHTopDepth = 2;
    p.ShelfCount = 3;
    p.FloorWidth = 4;
    p.SinkRailHeight = 5.5f;
    ClearComputedDims(p);
    EXPECT_EQ(p.EndWidth, 0);
    EXPECT_EQ(p.OHTopDepth, 0);
    EXPECT_EQ(p.ShelfCount, 0);
    EXPECT_EQ(p.FloorWidth, 0);
    EXPECT_EQ(p.SinkRailHeight, 5.5f);
}

}  // namespace
}  // namespace trevano
