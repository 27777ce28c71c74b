// Record files: reading never creates a file, a short
// file reads zero-filled, a write is atomic and keeps bytes after record 1.

#include "common/CabinetRecord.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WriteFailures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace trevano {
namespace {

class RecordFile : public ::testing::Test {
protected:
    // Bytes reads the whole file, so the tests can compare exact contents and length.
    static std::vector<std::uint8_t> Bytes(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // EntriesIn counts the folder's entries, which shows that a write left no second file behind.
    static std::size_t EntriesIn(const fs::path& d) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(d), fs::directory_iterator()));
    }
    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

// Sample sets text, single and integer fields, including DoorOverlayBottom in the last bytes, so a
// round trip covers every kind.
CabinetRecord Sample() {
    CabinetRecord r{};
    SetText(r.CompanyName, "Kelo Cabinets");
    SetText(r.CabinetType, "B2D");
    SetText(r.Orientation, "B");
    r.CabinetHeight = 34.5f;
    r.BackConstruction = 1;
    r.DoorOverlayBottom = 0.375f;
    return r;
}

// A missing file reads as the zero record with zero bytes read, and the read must not create it.
TEST_F(RecordFile, MissingFileReadsZeroAndIsNotCreated) {
    const fs::path p = dir_ / "KELOSTDS.DAT";
    const RecordFileRead read = ReadRecordFile(p);
    EXPECT_EQ(read.status, RecordFileStatus::Missing);
    EXPECT_EQ(read.bytesRead, 0u);
    EXPECT_EQ(EncodeCabinetRecord(read.record), RecordBytes{});
    EXPECT_FALSE(fs::exists(p));
}

TEST_F(RecordFile, DirectoryIsUnreadable) {
    EXPECT_EQ(ReadRecordFile(dir_).status, RecordFileStatus::Unreadable);
}

// Thirty bytes are read as the start of the record, and the other 481 bytes stay zero.
TEST_F(RecordFile, ShortFileReadsZeroFilled) {
    const fs::path p = dir_ / "short.cbe";
    Put(p, std::vector<std::uint8_t>(30, 'Z'));
    const RecordFileRead read = ReadRecordFile(p);
    EXPECT_EQ(read.status, RecordFileStatus::Ok);
    EXPECT_EQ(read.bytesRead, 30u);
    RecordBytes expected{};
    std::fill_n(expected.begin(), 30, 'Z');
    EXPECT_EQ(EncodeCabinetRecord(read.record), expected);

    // An empty file exists, so its status is Ok with zero bytes, not Missing.
    const fs::path empty = dir_ / "empty.dat";
    Put(empty, {});
    const RecordFileRead none = ReadRecordFile(empty);
    EXPECT_EQ(none.status, RecordFileStatus::Ok);
    EXPECT_EQ(none.bytesRead, 0u);
    EXPECT_EQ(EncodeCabinetRecord(none.record), RecordBytes{});
}

TEST_F(RecordFile, WriteThenReadGivesTheSameRecord) {
    const fs::path p = dir_ / "A1.cbe";
    ASSERT_TRUE(WriteRecordFile(p, Sample()));
    // 511 is the record's size, so writing a new file gives exactly one record.
    EXPECT_EQ(fs::file_size(p), 511u);
    const RecordFileRead read = ReadRecordFile(p);
    EXPECT_EQ(read.status, RecordFileStatus::Ok);
    EXPECT_EQ(read.bytesRead, 511u);
    EXPECT_EQ(EncodeCabinetRecord(read.record), EncodeCabinetRecord(Sample()));
    EXPECT_EQ(EntriesIn(dir_), 1u);  // no temporary file left behind
}

TEST_F(RecordFile, WriteReplacesAShorterFileWhole) {
    const fs::path p = dir_ / "A1.cbe";
    Put(p, std::vector<std::uint8_t>(100, 0xEE));
    ASSERT_TRUE(WriteRecordFile(p, Sample()));
    const auto bytes = Bytes(p);
    // The 100-byte file is fully covered by the record, so the result is exactly 511 bytes and
    // none of the 0xEE bytes are left.
    ASSERT_EQ(bytes.size(), 511u);
    const RecordBytes expected = EncodeCabinetRecord(Sample());
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected.begin()));
}

TEST_F(RecordFile, WriteKeepsTheBytesAfterRecordOneOfALongerFile) {
    const fs::path p = dir_ / "long.dat";
    std::vector<std::uint8_t> old(1100);
    // Each byte is i * 7 cut to 8 bits, so the kept tail can be told apart from the record bytes.
    for (std::size_t i = 0; i < old.size(); ++i) old[i] = static_cast<std::uint8_t>(i * 7);
    Put(p, old);
    ASSERT_TRUE(WriteRecordFile(p, Sample()));
    const auto bytes = Bytes(p);
    ASSERT_EQ(bytes.size(), 1100u);
    const RecordBytes expected = EncodeCabinetRecord(Sample());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), bytes.begin()));
    // Only the first 511 bytes change; the 589 bytes after them must come through unchanged, and
    // the length stays 1100.
    EXPECT_TRUE(std::equal(old.begin() + 511, old.end(), bytes.begin() + 511));
}

TEST_F(RecordFile, FailedWriteReturnsFalse) {
    // A parent that is a regular file fails also for root.
    const fs::path notAFolder = dir_ / "plain";
    Put(notAFolder, {1, 2, 3});
    EXPECT_FALSE(WriteRecordFile(notAFolder / "A1.cbe", Sample()));
    // The plain file that stood in for the folder must be left as it was.
    EXPECT_EQ(Bytes(notAFolder), (std::vector<std::uint8_t>{1, 2, 3}));
    // A missing folder.
    EXPECT_FALSE(WriteRecordFile(dir_ / "nowhere" / "A1.cbe", Sample()));
    // The write must not create the missing folder.
    EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
    // The target is a folder.
    fs::create_directory(dir_ / "folder");
    // A folder at the target path fails, and the folder stays in place.
    EXPECT_FALSE(WriteRecordFile(dir_ / "folder", Sample()));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
}

TEST_F(RecordFile, FailedWriteLeavesTheOldFileWhole) {
    const fs::path p = dir_ / "A1.cbe";
    const std::vector<std::uint8_t> old(1100, 0x5A);  // record 1 and more after it
    Put(p, old);
    {
        // With the 600-byte limit in force, the 1100-byte result cannot be written. The old file
        // must come out the same byte for byte, with no extra file beside it.
        const testsupport::ScopedFileSizeLimit limit(600);
        EXPECT_FALSE(WriteRecordFile(p, Sample()));
    }
    EXPECT_EQ(Bytes(p), old);
    EXPECT_EQ(EntriesIn(dir_), 1u);

    const testsupport::ScopedReadOnlyFolder readOnly(dir_);
    // The folder check may not refuse writes, for example when the tests run as root; then the
    // rest of the test is skipped rather than failed.
    if (!readOnly.refuses()) GTEST_SKIP() << "this system writes into a read-only folder";
    EXPECT_FALSE(WriteRecordFile(p, Sample()));
    EXPECT_EQ(Bytes(p), old);
    EXPECT_EQ(EntriesIn(dir_), 1u);
}

TEST_F(RecordFile, WriteKeepsTheFilePermissions) {
    const fs::path p = dir_ / "A1.cbe";
    Put(p, std::vector<std::uint8_t>(511, 0));
    // Mode 0640 is set first, and the rewritten file must still have exactly these bits.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteRecordFile(p, Sample()));
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace trevano
