// The job list check that Stilecraft and Tallybook share: endings without
// regard to case, whole records only, stacks of drawers with drawers, and
// the message.

#include "common/FileStart.h"
#include "common/JobFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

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
    // The ending must follow a dot at the end of the path, in any case. "ACBE", a bare "CBE" and
    // ".CBEX" all fail.
    for (const auto& c : cases) EXPECT_EQ(HasEnding(c.path, kCabinetFileEnding), c.cabinet) << c.path;
    // JobEntryPath removes the blanks around the path and keeps the blank inside the name.
    EXPECT_EQ(JobEntryPath("  /job/My Sink.cbe  "), "/job/My Sink.cbe");
}

TEST(JobFiles, StackOfDrawersNeedsARemainingDrawer) {
    const struct {
        const char* type;
        std::int16_t remaining;
        bool listed;
    } cases[] = {{"SD", 1, true}, {"SD", 0, false}, {"SD", -3, false}, {" SD  ", 0, false}, {"B1D", 0, true},
                 {"OH1D", -1, true}};
    // Only a stack of drawers needs RemainingDrawers above zero; " SD  " fails at zero, so blanks
    // around the type do not hide it. The other types are listed with any count, even a negative
    // one.
    for (const auto& c : cases) {
        CabinetRecord r{};
        SetText(r.CabinetType, c.type);
        r.RemainingDrawers = c.remaining;
        EXPECT_EQ(CabinetCanBeListed(r), c.listed) << c.type << " " << c.remaining;
    }
}

TEST(JobFiles, MessageNamesEveryFileOnALineOfItsOwn) {
    // The heading is followed by one path per line, and no newline follows the last path.
    EXPECT_EQ(UnreadableFilesMessage({"/job/A.CBE", "/job/b.cbe"}),
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n/job/A.CBE\n/job/b.cbe");
    EXPECT_EQ(kUnreadableFilesTitle, "DATA ERROR");
}

// Twenty names at most, then the count of the others; twenty or fewer are
// all named with no count.
TEST(JobFiles, MessageNamesTwentyFilesThenCountsTheRest) {
    const auto names = [](int count) {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back("/job/C" + std::to_string(i) + ".CBE");
        return out;
    };
    // This splits on '\n' and keeps the piece after the last newline, so a message without a
    // trailing newline still yields its last line.
    const auto lines = [](const std::string& message) {
        std::vector<std::string> out;
        std::size_t start = 0;
        for (std::size_t end; (end = message.find('\n', start)) != std::string::npos; start = end + 1)
            out.push_back(message.substr(start, end - start));
        out.push_back(message.substr(start));
        return out;
    };
    const std::vector<std::string> of120 = lines(UnreadableFilesMessage(names(120)));
    // For 120 names, the lines are the heading, 20 paths and "AND 100 MORE.", which is 22 lines.
    ASSERT_EQ(of120.size(), 22u);
    EXPECT_EQ(of120.front(), "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:");
    EXPECT_EQ(of120[1], "/job/C1.CBE");
    EXPECT_EQ(of120[20], "/job/C20.CBE");
    EXPECT_EQ(of120.back(), "AND 100 MORE.");
    EXPECT_EQ(lines(UnreadableFilesMessage(names(21))).back(), "AND 1 MORE.");
    const std::vector<std::string> of20 = lines(UnreadableFilesMessage(names(20)));
    // With exactly 20 names, all of them are shown and there is no count line: the heading plus 20
    // lines makes 21.
    ASSERT_EQ(of20.size(), 21u);
    EXPECT_EQ(of20.back(), "/job/C20.CBE");
}

// The one check of a record's fields: only a finite number passes, and only
// the fields asked for are looked at.
TEST(JobFiles, FieldsThatAreNoFiniteNumberFailTheCheck) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Extreme values and the smallest denormal are still finite, so they pass.
    EXPECT_TRUE(AllFinite({0.0f, -3e38f, 3e38f, std::numeric_limits<float>::denorm_min()}));
    EXPECT_FALSE(AllFinite({1.0f, nan}));
    EXPECT_FALSE(AllFinite({-inf}));
    CabinetRecord r{};
    r.DoorWidth = inf;
    r.KickDepth = nan;
    // Each CabinetSingleField points to a float member, and AllFinite(r, list) looks only at the
    // listed members. The DoorWidth infinity fails doors, while length passes because
    // CabinetLength is 0.
    const CabinetSingleField doors[] = {&CabinetRecord::DoorHeight, &CabinetRecord::DoorWidth};
    const CabinetSingleField kick[] = {&CabinetRecord::KickHeight, &CabinetRecord::KickDepth};
    const CabinetSingleField length[] = {&CabinetRecord::CabinetLength};
    EXPECT_FALSE(AllFinite(r, doors));
    EXPECT_FALSE(AllFinite(r, kick));
    EXPECT_TRUE(AllFinite(r, length));
    EXPECT_FALSE(AllFinite(r, kCabinetSingleFields));
    EXPECT_EQ(std::size(kCabinetSingleFields), 67u);  // every Single of the 86 fields
}

// Put writes raw bytes into the temporary folder and returns the path as text for the reader
// calls.
class JobFileReading : public ::testing::Test {
protected:
    std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return (dir_ / name).string();
    }
    testing::TempFolder folder_;
    // dir_ is declared after folder_, so it is initialised from a folder that already exists.
    const fs::path dir_ = folder_.path();
};

TEST_F(JobFileReading, OnlyAWholeRecordIsRead) {
    CabinetRecord r{};
    SetText(r.CabinetType, "B2D");
    SetText(r.CabinetID, "K7");
    const RecordBytes bytes = EncodeCabinetRecord(r);
    std::vector<std::uint8_t> longer(bytes.begin(), bytes.end());
    // One extra byte after a whole record does not stop the read; a file one byte short does.
    longer.push_back(0xAA);
    const std::string whole = Put("Whole.cbe", longer);
    const std::string shortFile = Put("SHORT.CBE", {bytes.begin(), bytes.end() - 1});
    const std::string empty = Put("EMPTY.CBE", {});
    const std::string wrongEnding = Put("WHOLE.BAK", {bytes.begin(), bytes.end()});
    fs::create_directory(dir_ / "DIR.CBE");

    // The leading blank is trimmed away, as in JobEntryPath.
    const std::optional<CabinetRecord> read = ReadJobCabinet(" " + whole, kCabinetSingleFields);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(Trimmed(read->CabinetID), "K7");
    // Each of these fails to read: a short file, an empty file, the wrong ending, a folder, a
    // missing file and a path made only of blanks.
    for (const std::string& bad : {shortFile, empty, wrongEnding, (dir_ / "DIR.CBE").string(),
                                   (dir_ / "GONE.CBE").string(), std::string("   ")})
        EXPECT_FALSE(ReadJobCabinet(bad, kCabinetSingleFields).has_value()) << bad;
    EXPECT_FALSE(fs::exists(dir_ / "GONE.CBE"));  // reading never creates

    // A whole record with a used field that is no number is damaged; the
    // same value in a field the program does not use is no harm.
    CabinetRecord damaged = r;
    damaged.FrontWidth = std::numeric_limits<float>::quiet_NaN();
    const RecordBytes damagedBytes = EncodeCabinetRecord(damaged);
    const std::string damagedFile = Put("DAMAGED.CBE", {damagedBytes.begin(), damagedBytes.end()});
    const CabinetSingleField front[] = {&CabinetRecord::FrontWidth};
    const CabinetSingleField door[] = {&CabinetRecord::DoorWidth};
    // The NaN makes the file damaged only when FrontWidth is among the fields the caller checks.
    EXPECT_FALSE(ReadJobCabinet(damagedFile, front).has_value());
    EXPECT_TRUE(ReadJobCabinet(damagedFile, door).has_value());

    // ReadWholeRecord succeeds only if the file holds at least as many bytes as the buffer: 510
    // fit in the short file, but 511 do not. Byte 59 is the 'B' at the start of CabinetType.
    std::vector<std::uint8_t> record(510);
    EXPECT_TRUE(ReadWholeRecord(shortFile, record));
    EXPECT_EQ(record[59], 'B');
    record.resize(511);
    EXPECT_FALSE(ReadWholeRecord(shortFile, record));
}

TEST_F(JobFileReading, FileStartTellsMissingFromUnreadable) {
    std::vector<std::uint8_t> bytes(4, 9);
    // A path that does not exist is Missing, while a folder is Unreadable rather than empty.
    EXPECT_EQ(ReadFileStart(dir_ / "NONE", bytes).status, RecordFileStatus::Missing);
    fs::create_directory(dir_ / "SUB");
    EXPECT_EQ(ReadFileStart(dir_ / "SUB", bytes).status, RecordFileStatus::Unreadable);
    // A pipe nobody writes to neither blocks nor reads as an empty file.
    ASSERT_EQ(::mkfifo((dir_ / "PIPE").c_str(), 0600), 0);
    EXPECT_EQ(ReadFileStart(dir_ / "PIPE", bytes).status, RecordFileStatus::Unreadable);
    const FileStartRead three = ReadFileStart(Put("THREE", {1, 2, 3}).c_str(), bytes);
    EXPECT_EQ(three.status, RecordFileStatus::Ok);
    EXPECT_EQ(three.size, 3u);
    // Only the three bytes the file holds are overwritten, so the fourth keeps its 9, and size
    // reports 3.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3, 9}));
}

}  // namespace
}  // namespace trevano
