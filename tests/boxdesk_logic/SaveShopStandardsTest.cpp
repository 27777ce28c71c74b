// SAVE's file: the bytes written, the fields without an input, unreadable
// boxes and failed writes.

#include "boxdesk/logic/SaveShopStandards.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace trevano {
namespace {

namespace fs = std::filesystem;
using testing::FullRecord;
using testing::WithoutNoInputFields;

// Reads the whole file as raw bytes. If nothing can be read, the result is empty.
std::vector<std::uint8_t> BytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh temporary folder. The buffer starts as an all-zero record and is handed
// to every save.
class SaveShopStandardsTest : public ::testing::Test {
protected:
    testing::TempFolder dir;
    fs::path file = dir / "KELOSTDS.DAT";
    CabinetRecord buffer{};
};

// The full record is written first, so the fields without an input hold values that the save must
// then zero.
TEST_F(SaveShopStandardsTest, WritesTheShownValuesAndZeroesTheFieldsWithoutInput) {
    for (const char* units : {"F", "D", "M"}) {
        const CabinetRecord read = FullRecord({.units = units});
        ASSERT_TRUE(WriteRecordFile(file, read));  // the file held every field before
        const SaveOutcome out = SaveShopStandards(FillEntries(read), buffer, file);
        ASSERT_EQ(out.kind, SaveOutcome::Saved) << units;
        const std::vector<std::uint8_t> bytes = BytesOf(file);
        // After a save over a one-record file, the file is exactly one record long.
        ASSERT_EQ(bytes.size(), kCabinetRecordSize);
        const RecordBytes want = EncodeCabinetRecord(WithoutNoInputFields(read));
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), want.begin())) << units;
        // Saving again writes the same bytes.
        ASSERT_EQ(SaveShopStandards(FillEntries(read), buffer, file).kind, SaveOutcome::Saved);
        EXPECT_EQ(BytesOf(file), bytes);
    }
    // The notes, for one, are zero bytes on file.
    const std::vector<std::uint8_t> bytes = BytesOf(file);
    // Bytes 281 up to 431 are the notes. They are checked in the file the last pass wrote, the one
    // with units "M".
    EXPECT_TRUE(std::all_of(bytes.begin() + 281, bytes.begin() + 431, [](std::uint8_t b) { return b == 0; }));
}

// 0.3 times 64 is 19.2. It shows as 19/64 and is saved as 0.296875, not as 0.3.
TEST_F(SaveShopStandardsTest, FractionsKeepTheSixtyFourthsShown) {
    CabinetRecord read = FullRecord({.units = "F"});
    read.KickDepth = 0.3f;  // shown and saved as 19/64
    ASSERT_EQ(SaveShopStandards(FillEntries(read), buffer, file).kind, SaveOutcome::Saved);
    EXPECT_EQ(ReadRecordFile(file).record.KickDepth, 19.0f / 64.0f);
}

// A 600-byte file of 0xAB keeps its size, and every byte from offset 511 on is untouched. The save
// therefore writes over the record in place and does not cut the file short.
TEST_F(SaveShopStandardsTest, KeepsTheBytesAfterTheFirstRecord) {
    std::vector<std::uint8_t> longer(600, 0xAB);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(longer.data()), 600);
    ASSERT_EQ(SaveShopStandards(FillEntries(FullRecord({.units = "D"})), buffer, file).kind, SaveOutcome::Saved);
    const std::vector<std::uint8_t> bytes = BytesOf(file);
    ASSERT_EQ(bytes.size(), 600u);
    EXPECT_TRUE(std::all_of(bytes.begin() + 511, bytes.end(), [](std::uint8_t b) { return b == 0xAB; }));
}

// "1/0" has no value. The save names that box, leaves the file's bytes as they were, and leaves
// the buffer all zero.
TEST_F(SaveShopStandardsTest, AnUnreadableBoxWritesNothing) {
    ASSERT_TRUE(WriteRecordFile(file, FullRecord({.units = "D"})));
    const std::vector<std::uint8_t> before = BytesOf(file);
    StandardsEntries e = FillEntries(FullRecord({.units = "D"}));
    e[static_cast<std::size_t>(StandardsInputIndex("EDITBOXEDGE"))].text = "1/0";
    const SaveOutcome out = SaveShopStandards(e, buffer, file);
    EXPECT_EQ(out.kind, SaveOutcome::InvalidValue);
    EXPECT_EQ(out.invalidInput, StandardsInputIndex("EDITBOXEDGE"));
    EXPECT_EQ(BytesOf(file), before);
    EXPECT_EQ(EncodeCabinetRecord(buffer), EncodeCabinetRecord(CabinetRecord{}));
}

// When the folder does not exist, the save reports WriteFailed and no file appears.
TEST_F(SaveShopStandardsTest, AFailedWriteIsReported) {
    const fs::path nowhere = dir.path() / "missing-folder" / "KELOSTDS.DAT";
    EXPECT_EQ(SaveShopStandards(FillEntries(FullRecord({.units = "D"})), buffer, nowhere).kind, SaveOutcome::WriteFailed);
    EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace trevano
