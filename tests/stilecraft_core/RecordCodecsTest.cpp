// PDSTDS.DAT and the extra-door record, byte by byte; reading the standards
// file never creates it.

#include "JobFolder.h"
#include "stilecraft/process/AddedDoorRecord.h"
#include "stilecraft/process/PanelDoorStandards.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>

namespace trevano::stilecraft {
namespace {

using testing::JobFolder;

// Reads four bytes at offset as a little-endian 32-bit value, one byte at a time, so the odd
// offsets of the record need no alignment.
std::uint32_t BitsAt(const std::uint8_t* bytes, std::size_t offset) {
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

// Every field of the standards at its own offset, written out by hand.
TEST(PanelDoorStandardsRecord, EveryFieldAtItsOffset) {
    // Each width gets its own value, so a field written at the wrong offset fails at that offset.
    PanelDoorStandards s;
    s.DoorStileW = 1.5f;
    s.DoorTopRailW = 2.5f;
    s.DoorBotRailW = 3.5f;
    s.DoorCtrStileW = 4.5f;
    s.DoorCtrRailW = 5.5f;
    s.DoorConstruction = 'R';
    s.FrontStileW = 6.5f;
    s.FrontTopRailW = 7.5f;
    s.FrontBotRailW = 8.5f;
    s.FrontCtrStileW = 9.5f;
    s.FrontCtrRailW = 10.5f;
    s.FrontConstruction = 'S';
    s.CutterDepth = 0.375f;
    s.PanelClearance = 0.125f;
    s.DoorMaxWidth = 18;
    s.DoorMaxHeight = 30;
    s.FrontMaxWidth = 24;
    s.FrontMaxHeight = 12;
    s.Units = 'F';
    const PanelDoorStandardsBytes bytes = EncodePanelDoorStandards(s);
    // The 67 bytes are sixteen 4-byte floats plus three 1-byte codes packed with no gaps. The five
    // door widths fill 0 to 19, the door code sits at 20, the front widths start at the odd offset
    // 21, the front code sits at 41, cutter depth, clearance and the four maxima fill 42 to 65,
    // and the units code sits at 66.
    ASSERT_EQ(bytes.size(), 67u);
    const struct {
        std::size_t offset;
        float value;
    } singles[] = {{0, 1.5f},   {4, 2.5f},   {8, 3.5f},    {12, 4.5f},   {16, 5.5f},   {21, 6.5f},
                   {25, 7.5f},  {29, 8.5f},  {33, 9.5f},   {37, 10.5f},  {42, 0.375f}, {46, 0.125f},
                   {50, 18.0f}, {54, 30.0f}, {58, 24.0f},  {62, 12.0f}};
    for (const auto& f : singles)
        EXPECT_EQ(BitsAt(bytes.data(), f.offset), std::bit_cast<std::uint32_t>(f.value)) << "offset " << f.offset;
    EXPECT_EQ(bytes[20], 'R');
    EXPECT_EQ(bytes[41], 'S');
    EXPECT_EQ(bytes[66], 'F');
    // Decoding the encoded bytes gives back every field.
    EXPECT_EQ(DecodePanelDoorStandards(bytes), s);
}

TEST(PanelDoorStandardsRecord, QuarterInchDoorWidthsWithRailsBetweenStiles) {
    PanelDoorStandards s;
    s.DoorStileW = s.DoorTopRailW = s.DoorBotRailW = s.DoorCtrStileW = s.DoorCtrRailW = 0.25f;
    s.DoorConstruction = 'R';
    s.FrontStileW = 2.0f;
    const PanelDoorStandardsBytes bytes = EncodePanelDoorStandards(s);
    // The five door widths follow one another with no gap, each 4 bytes apart.
    for (std::size_t offset : {0u, 4u, 8u, 12u, 16u})  // 0.25 is 0x3E800000
        EXPECT_EQ(BitsAt(bytes.data(), offset), 0x3E800000u);
    EXPECT_EQ(bytes[20], 'R');
    EXPECT_EQ(BitsAt(bytes.data(), 21), 0x40000000u);  // FrontStileW starts right after the code
    EXPECT_EQ(DecodePanelDoorStandards(bytes), s);
}

// An extra-door entry "A7" with 2 doors 15 wide and 30 high, no fronts.
TEST(AddedDoorRecordBytes, TwoCharacterIdTwoDoors) {
    AddedDoorRecord r;
    SetText(r.AddedID, "A7");
    r.NumDoors = 2;
    r.DoorWidth = 15;
    r.DoorHeight = 30;
    const AddedDoorRecordBytes bytes = EncodeAddedDoorRecord(r);
    // The expected layout has a 12-byte id padded with blanks, two 16-bit little-endian counts,
    // then DoorHeight before DoorWidth. That is the reverse of the order in which they are set
    // above, followed by the two front sizes, which are zero here.
    const std::uint8_t expected[32] = {'A', '7', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ',
                                       2,   0,   0,   0,                                   // NumDoors, NumFronts
                                       0,   0,   0xF0, 0x41,                               // DoorHeight 30.0
                                       0,   0,   0x70, 0x41,                               // DoorWidth 15.0
                                       0,   0,   0,   0,   0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bytes.data(), expected, 32), 0);
    EXPECT_EQ(DecodeAddedDoorRecord(bytes), r);
}

TEST(AddedDoorRecordBytes, NegativeCountsAndEveryFieldOffset) {
    AddedDoorRecord r;
    SetText(r.AddedID, "ABCDEFGHIJKL");
    r.NumDoors = -2;
    r.NumFronts = 300;
    r.DoorHeight = 1.5f;
    r.DoorWidth = 2.5f;
    r.FrontHeight = 3.5f;
    r.FrontWidth = 4.5f;
    const AddedDoorRecordBytes bytes = EncodeAddedDoorRecord(r);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 12), "ABCDEFGHIJKL");
    // A 12-character id fills the field with no padding; -2 is stored in two's complement, low
    // byte first.
    EXPECT_EQ(bytes[12], 0xFE);
    EXPECT_EQ(bytes[13], 0xFF);
    EXPECT_EQ(bytes[14], 0x2C);  // 300 = 0x012C
    EXPECT_EQ(bytes[15], 0x01);
    // The four floats are at 16, 20, 24 and 28, in the order DoorHeight, DoorWidth, FrontHeight,
    // FrontWidth.
    EXPECT_EQ(BitsAt(bytes.data(), 16), std::bit_cast<std::uint32_t>(1.5f));
    EXPECT_EQ(BitsAt(bytes.data(), 20), std::bit_cast<std::uint32_t>(2.5f));
    EXPECT_EQ(BitsAt(bytes.data(), 24), std::bit_cast<std::uint32_t>(3.5f));
    EXPECT_EQ(BitsAt(bytes.data(), 28), std::bit_cast<std::uint32_t>(4.5f));
}

// Any bytes, garbage and NaN patterns included, decode and encode back to
// themselves; a short input decodes as if the rest were zero.
TEST(StilecraftRecordBytes, AnyBytesSurviveARoundTrip) {
    // The fixed seed makes every run use the same bytes. Encode can reproduce the input only if
    // decoding keeps every bit, NaN patterns and bytes in the text fields included.
    std::mt19937 rng(20);
    for (int round = 0; round < 50; ++round) {
        PanelDoorStandardsBytes s{};
        AddedDoorRecordBytes a{};
        for (auto& b : s) b = static_cast<std::uint8_t>(rng());
        for (auto& b : a) b = static_cast<std::uint8_t>(rng());
        EXPECT_EQ(EncodePanelDoorStandards(DecodePanelDoorStandards(s)), s);
        EXPECT_EQ(EncodeAddedDoorRecord(DecodeAddedDoorRecord(a)), a);
    }
    const std::uint8_t shortInput[3] = {'R', 0, 0};
    // Only 3 bytes are given: the id keeps them, and every byte after them decodes as zero, not as
    // blank padding.
    const AddedDoorRecord r = DecodeAddedDoorRecord(shortInput);
    EXPECT_EQ(r.AddedID[0], 'R');
    EXPECT_EQ(r.AddedID[5], '\0');
    EXPECT_EQ(r.NumDoors, 0);
}

using StandardsFile = JobFolder;

TEST_F(StandardsFile, MissingReadsAsZerosAndIsNotCreated) {
    const std::filesystem::path path = dir_ / "PDSTDS.DAT";
    // A missing file gives status Missing and zero standards, and reading it never creates the
    // file.
    const PanelDoorStandardsRead read = ReadPanelDoorStandardsFile(path);
    EXPECT_EQ(read.status, RecordFileStatus::Missing);
    EXPECT_EQ(read.standards, PanelDoorStandards{});
    EXPECT_FALSE(std::filesystem::exists(path));
}

// An empty file reads as zeros, as a missing one does; a file cut short (10
// bytes) or holding a size that is no number is damaged: Unreadable, with
// zeros, never half its values. Of a longer file the first record is read.
TEST_F(StandardsFile, ShortOrDamagedFileCannotBeReadLongerFileGivesItsFirstRecord) {
    PanelDoorStandards s;
    s.DoorStileW = 2.25f;
    s.Units = 'D';
    const PanelDoorStandardsBytes bytes = EncodePanelDoorStandards(s);
    PanelDoorStandards withNaN = s;
    withNaN.FrontMaxHeight = std::numeric_limits<float>::quiet_NaN();
    PanelDoorStandards withInfinity = s;
    withInfinity.PanelClearance = -std::numeric_limits<float>::infinity();
    const PanelDoorStandardsBytes nanBytes = EncodePanelDoorStandards(withNaN);
    const PanelDoorStandardsBytes infBytes = EncodePanelDoorStandards(withInfinity);
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        RecordFileStatus status;
    } cases[] = {
        {"EMPTY.DAT", {}, RecordFileStatus::Ok},
        {"TEN.DAT", {bytes.begin(), bytes.begin() + 10}, RecordFileStatus::Unreadable},
        {"ONESHORT.DAT", {bytes.begin(), bytes.end() - 1}, RecordFileStatus::Unreadable},
        {"NAN.DAT", {nanBytes.begin(), nanBytes.end()}, RecordFileStatus::Unreadable},
        {"INF.DAT", {infBytes.begin(), infBytes.end()}, RecordFileStatus::Unreadable},
    };
    // Every damaged case comes back with all-zero standards, so no value decoded before the damage
    // is kept.
    for (const auto& c : cases) {
        const PanelDoorStandardsRead read = ReadPanelDoorStandardsFile(PutBytes(c.name, c.bytes));
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.standards, PanelDoorStandards{}) << c.name;
    }

    std::vector<std::uint8_t> longer(bytes.size() + 20, 0xFF);  // a NaN past the record is no harm
    std::copy(bytes.begin(), bytes.end(), longer.begin());
    PutBytes("LONG.DAT", longer);
    // Only the first 67 bytes are decoded, so the 0xFF bytes after them do not make the file
    // Unreadable.
    const PanelDoorStandardsRead longRead = ReadPanelDoorStandardsFile(dir_ / "LONG.DAT");
    EXPECT_EQ(longRead.status, RecordFileStatus::Ok);
    EXPECT_EQ(longRead.standards, s);
}

// Written files are exactly one record long; of a longer file only the
// first record is replaced; a folder in the way is not written.
TEST_F(StandardsFile, WritesReplaceTheFirstRecordOnly) {
    PanelDoorStandards s;
    s.DoorStileW = 2.25f;
    s.DoorConstruction = 'S';
    s.Units = 'F';
    ASSERT_TRUE(WritePanelDoorStandardsFile(dir_ / "PDSTDS.DAT", s));
    // The write creates the file with exactly one record.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "PDSTDS.DAT"), 67u);
    EXPECT_EQ(ReadPanelDoorStandardsFile(dir_ / "PDSTDS.DAT").standards, s);

    AddedDoorRecord a;
    SetText(a.AddedID, "EXTRA");
    a.NumFronts = 3;
    // In a 40-byte file of 0xEE, the write replaces bytes 0 to 31 and leaves bytes 32 to 39 and
    // the file size as they were.
    const std::string longer = PutBytes("EXTRA.CDD", std::vector<std::uint8_t>(40, 0xEE));
    ASSERT_TRUE(WriteAddedDoorFile(longer, a));
    std::ifstream in(longer, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_EQ(bytes.size(), 40u);
    // Decoding reads the first 32 of the 40 bytes.
    EXPECT_EQ(DecodeAddedDoorRecord(bytes), a);
    EXPECT_EQ(bytes[32], 0xEE);
    // A new file is created with exactly one 32-byte record.
    ASSERT_TRUE(WriteAddedDoorFile(dir_ / "NEW.CDD", a));
    EXPECT_EQ(std::filesystem::file_size(dir_ / "NEW.CDD"), 32u);

    std::filesystem::create_directory(dir_ / "DIR.CDD");
    // A folder at the path makes the write return false instead of writing.
    EXPECT_FALSE(WriteAddedDoorFile(dir_ / "DIR.CDD", a));
}

TEST_F(StandardsFile, AFolderInItsPlaceIsUnreadable) {
    std::filesystem::create_directory(dir_ / "PDSTDS.DAT");
    const PanelDoorStandardsRead read = ReadPanelDoorStandardsFile(dir_ / "PDSTDS.DAT");
    // A folder at the path is Unreadable rather than Missing, and the standards still come back as
    // zeros.
    EXPECT_EQ(read.status, RecordFileStatus::Unreadable);
    EXPECT_EQ(read.standards, PanelDoorStandards{});
}

}  // namespace
}  // namespace trevano::stilecraft
