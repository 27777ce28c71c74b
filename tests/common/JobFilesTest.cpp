// The job list check that Stilecraft and Tallybook share: endings without
// regard to case, whole records only, stacks of drawers with drawers, and
// the message.

#include "common/FileStart.h"
#include "common/JobFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace trevano {
namespace {

TEST(JobFiles, EndingsIgnoreCase) {
    const struct {
        const char* path;
        bool cabinet;
    } cases[] = {{"/job/A.CBE", true}, {"/job/a.cbe", true}, {"/job/Sink.CbE", true}, {"/job/A.CBEX", false},
                 {"/job/ACBE", false}, {"CBE", false},       {"", false},             {"/job/A.CDD", false}};
    for (const auto& c : cases) EXPECT_EQ(HasEnding(c.path, kCabinetFileEnding), c.cabinet) << c.path;
    EXPECT_EQ(JobEntryPath("  /job/My Sink.cbe  "), "/job/My Sink.cbe");
}

TEST(JobFiles, StackOfDrawersNeedsARemainingDrawer) {
    const struct {
        const char* type;
        std::int16_t remaining;
        bool listed;
    } cases[] = {{"SD", 1, true}, {"SD", 0, false}, {"SD", -3, false}, {" SD  ", 0, false}, {"B1D", 0, true},
                 {"OH1D", -1, true}};
    for (const auto& c : cases) {
        CabinetRecord r{};
        SetText(r.CabinetType, c.type);
        r.RemainingDrawers = c.remaining;
        EXPECT_EQ(CabinetCanBeListed(r), c.listed) << c.type << " " << c.remaining;
    }
}

TEST(JobFiles, MessageNamesEveryFileOnALineOfItsOwn) {
    EXPECT_EQ(UnreadableFilesMessage({"/job/A.CBE", "/job/b.cbe"}),
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n/job/A.CBE\n/job/b.cbe");
    EXPECT_EQ(kUnreadableFilesTitle, "DATA ERROR");
}

class JobFileReading : public ::testing::Test {
protected:
    std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (dir_ / name).string();
    }
    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(JobFileReading, OnlyAWholeRecordIsRead) {
    CabinetRecord r{};
    SetText(r.CabinetType, "B2D");
    SetText(r.CabinetID, "K7");
    const RecordBytes bytes = EncodeCabinetRecord(r);
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    longer.push_back(0xAA);
    const std::string whole = Put("Whole.cbe", longer);
    const std::string shortFile = Put("SHORT.CBE", {bytes.begin(), bytes.end() - 1});
    const std::string empty = Put("EMPTY.CBE", {});
    const std::string wrongEnding = Put("WHOLE.BAK", {bytes.begin(), bytes.end()});
    fs::create_directory(dir_ / "DIR.CBE");

    const std::optional<CabinetRecord> read = ReadJobCabinet(" " + whole);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Trimmed(read->CabinetID), "K7");
    for (const std::string& bad : {shortFile, empty, wrongEnding, (dir_ / "DIR.CBE").string(),
                                   (dir_ / "GONE.CBE").string(), std::string("   ")})
        EXPECT_FALSE(ReadJobCabinet(bad).has_value()) << bad;
    EXPECT_FALSE(fs::exists(dir_ / "GONE.CBE"));  // reading never creates

    std::vector<std::uint8_t> record(510);
    EXPECT_TRUE(ReadWholeRecord(shortFile, record));
    EXPECT_EQ(record[59], 'B');
    record.resize(511);
    EXPECT_FALSE(ReadWholeRecord(shortFile, record));
}

TEST_F(JobFileReading, FileStartTellsMissingFromUnreadable) {
    std::vector<std::uint8_t> bytes(4, 9);
    EXPECT_EQ(ReadFileStart(dir_ / "NONE", bytes).status, RecordFileStatus::Missing);
    fs::create_directory(dir_ / "SUB");
    EXPECT_EQ(ReadFileStart(dir_ / "SUB", bytes).status, RecordFileStatus::Unreadable);
    // A pipe nobody writes to neither blocks nor reads as an empty file.
    ASSERT_EQ(::mkfifo((dir_ / "PIPE").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileStart(dir_ / "PIPE", bytes).status, RecordFileStatus::Unreadable);
    const FileStartRead three = ReadFileStart(Put("THREE", {1, 2, 3}).c_str(), bytes);
    EXPECT_EQ(three.status, RecordFileStatus::Ok);
    EXPECT_EQ(three.size, 3u);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 9}));
}

}  // namespace
}  // namespace trevano
