// The one safe writer: all or nothing, the old file whole on failure, no
// temporary file left, and none piling up after saves that were killed;
// and its new files, which never replace anything nor follow a link.

#include "common/SafeWrite.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WriteFailures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace trevano {
namespace {

class SafeWrite : public ::testing::Test {
protected:
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Bytes no shorter than `n`, not all alike.
    static std::string Pattern(std::size_t n, char seed) {
        std::string s(n, '\0');
        for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(seed + i % 97);
        return s;
    }
    testing::TempFolder folder_;
    const fs::path dir_ = folder_.path();
};

TEST_F(SafeWrite, ReplacesTheFileWholeAndLeavesNothingElse) {
    const fs::path p = dir_ / "A1.cbe";
    const std::string cases[] = {Pattern(8000, 'a'), "short", std::string("\0\xff\r\n", 4), "", Pattern(511, 'k')};
    for (const std::string& bytes : cases) {
        ASSERT_TRUE(WriteFileAtomically(p, bytes));
        EXPECT_EQ(Read(p), bytes);
        EXPECT_EQ(Entries(), std::vector<std::string>{"A1.cbe"});
    }
}

TEST_F(SafeWrite, KeepsPermissionsAndWritesThroughALink) {
    const fs::path p = dir_ / "list.txt";
    Put(p, "old");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("list.txt", dir_ / "link.txt");
    ASSERT_TRUE(WriteFileAtomically(dir_ / "link.txt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(Read(p), "new");
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::mask,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A name as long as a folder allows still finds room for its temporary.
    const fs::path longName = dir_ / std::string(255, 'n');
    ASSERT_TRUE(WriteFileAtomically(longName, "x"));
    EXPECT_EQ(Read(longName), "x");
}

TEST_F(SafeWrite, RefusesWhatIsNoFileToReplace) {
    Put(dir_ / "plain", "123");
    fs::create_directory(dir_ / "folder");
    ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
    const fs::path targets[] = {
        dir_ / "plain" / "A1.cbe",    // a folder that is a file
        dir_ / "nowhere" / "A1.cbe",  // a missing folder
        dir_ / "folder",              // a folder
        dir_ / "pipe",                // a pipe would block a reader for ever
        dir_ / "folder" / "",         // no file name
        "",
    };
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        EXPECT_FALSE(WriteFileAtomically(target, "bytes"));
    }
    EXPECT_EQ(Read(dir_ / "plain"), "123");
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder", "pipe", "plain"}));
}

// The write fails for real: past a file-size limit, and in a folder that may
// not be written. The old file stays whole, a new one is not made, no
// temporary file is left and the failure is returned.
TEST_F(SafeWrite, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = Pattern(8000, 'o');
    const fs::path p = dir_ / "export.txt";
    Put(p, old);
    {
        const testsupport::ScopedFileSizeLimit limit(2048);
        EXPECT_FALSE(WriteFileAtomically(p, Pattern(8000, 'n')));
        EXPECT_FALSE(WriteFileAtomically(dir_ / "new.txt", Pattern(4096, 'n')));
    }
    EXPECT_EQ(Read(p), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"export.txt"});

    const testsupport::ScopedReadOnlyFolder readOnly(dir_);
    if (!readOnly.refuses()) GTEST_SKIP() << "this system writes into a read-only folder";
    EXPECT_FALSE(WriteFileAtomically(p, "new"));
    EXPECT_FALSE(WriteFileAtomically(dir_ / "new.txt", "new"));
    EXPECT_EQ(Read(p), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"export.txt"});
}

// A save killed half-way (here by the kernel, at a file-size limit with
// SIGXFSZ at its default) leaves its temporary file; the next save of that
// file takes it away, so repeated kills never leave more than one.
TEST_F(SafeWrite, TemporariesOfKilledSavesDoNotPileUp) {
    const fs::path p = dir_ / "A1.cbe";
    const std::string old = Pattern(511, 'o');
    Put(p, old);
    Put(dir_ / "B2.cbe", "other");
    for (int kill = 0; kill < 3; ++kill) {
        ASSERT_TRUE(testsupport::SaveKilledHalfWay(p, Pattern(4000, 'k')));
        EXPECT_EQ(Read(p), old);
        EXPECT_EQ(Entries().size(), 3u) << "the file, the other file and one temporary";
    }
    ASSERT_TRUE(WriteFileAtomically(p, "saved"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"A1.cbe", "B2.cbe"}));
    EXPECT_EQ(Read(p), "saved");
}

// A temporary that a running save holds is not taken from it.
TEST_F(SafeWrite, ATemporaryInUseIsLeftAlone) {
    const fs::path p = dir_ / "A1.cbe";
    const fs::path inUse = dir_ / ".A1.cbe.~0123456789ab.tmp";
    Put(inUse, "half");
    const int fd = ::open(inUse.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    ASSERT_TRUE(WriteFileAtomically(p, "one"));
    EXPECT_EQ(Read(inUse), "half");
    ::close(fd);
    ASSERT_TRUE(WriteFileAtomically(p, "two"));
    EXPECT_FALSE(fs::exists(inUse));
    EXPECT_EQ(Read(p), "two");
}

// "plan.pdf", then "plan (2).pdf", "plan (3).pdf" ...
std::string PlanName(int n) { return n == 1 ? "plan.pdf" : "plan (" + std::to_string(n) + ").pdf"; }

// A new file takes the first name that is free when it is written. What
// holds a name stays as it is: a file, a folder, a link to a file elsewhere
// (never followed: the file it points at keeps its bytes), a link to
// nothing (never made to point at the new file).
TEST_F(SafeWrite, ANewFileTakesTheFirstFreeNameAndTouchesNothingElse) {
    testing::TempFolder elsewhere;
    const fs::path pointedAt = elsewhere.path() / "letter.txt";
    Put(pointedAt, "keep");
    Put(dir_ / "plan.pdf", "old print");
    fs::create_directory(dir_ / "plan (2).pdf");
    fs::create_symlink(pointedAt, dir_ / "plan (3).pdf");
    fs::create_symlink(dir_ / "gone.pdf", dir_ / "plan (4).pdf");

    const std::optional<fs::path> written = WriteNewFileAtomically(dir_, "%PDF new", PlanName);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, dir_ / "plan (5).pdf");
    EXPECT_EQ(Read(dir_ / "plan (5).pdf"), "%PDF new");
    EXPECT_EQ(Read(dir_ / "plan.pdf"), "old print");
    EXPECT_TRUE(fs::is_empty(dir_ / "plan (2).pdf"));
    EXPECT_EQ(fs::read_symlink(dir_ / "plan (3).pdf"), pointedAt);
    EXPECT_EQ(Read(pointedAt), "keep");
    EXPECT_EQ(fs::read_symlink(dir_ / "plan (4).pdf"), dir_ / "gone.pdf");
    EXPECT_FALSE(fs::exists(dir_ / "gone.pdf"));
    EXPECT_EQ(Entries(),
              (std::vector<std::string>{"plan (2).pdf", "plan (3).pdf", "plan (4).pdf", "plan (5).pdf", "plan.pdf"}));

    // A name that is no plain file name is refused, nothing written.
    for (const char* bad : {"", ".", "..", "sub/plan.pdf"}) {
        EXPECT_FALSE(WriteNewFileAtomically(dir_, "x", [bad](int) { return std::string(bad); })) << bad;
    }
    EXPECT_EQ(Entries().size(), 5u);
}

// A new file that cannot be written (past a file-size limit) leaves no name
// taken and no temporary behind.
TEST_F(SafeWrite, ANewFileThatFailsLeavesNothing) {
    {
        const testsupport::ScopedFileSizeLimit limit(2048);
        EXPECT_FALSE(WriteNewFileAtomically(dir_, Pattern(8000, 'p'), PlanName));
    }
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace trevano
