// The safe writer's flush to the disk: the new file is flushed whole before
// it takes the target's name, and a flush that fails fails the save with the
// old file whole.

#include "common/SafeWrite.h"
#include "common/SafeWriteSync.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace trevano {
namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
}

// What one flush saw: the file flushed (its inode and size) and what the
// target held at that moment.
struct Flush {
    ino_t inode = 0;
    off_t size = -1;
    std::string targetThen;
};

// The target of the save being watched and the flushes seen (a flush
// function takes no context, so the watch lives here for one test).
fs::path gTarget;
std::vector<Flush> gFlushes;

int WatchingSync(int fd) {
    struct stat st {};
    Flush f;
    if (::fstat(fd, &st) == 0) {
        f.inode = st.st_ino;
        f.size = st.st_size;
    }
    f.targetThen = Read(gTarget);
    gFlushes.push_back(f);
    return ::fsync(fd);
}

int FailingSync(int) {
    errno = EIO;
    return -1;
}

TEST(SafeWriteSync, TheNewFileIsFlushedWholeBeforeItTakesTheName) {
    testing::TempFolder folder;
    gTarget = folder.path() / "KITCHEN.cbe";
    gFlushes.clear();
    std::ofstream(gTarget, std::ios::binary) << "old cabinet";
    const std::string bytes(511, 'n');
    {
        ScopedFileSync watch(WatchingSync);
        ASSERT_TRUE(WriteFileAtomically(gTarget, bytes));
    }
    ASSERT_EQ(gFlushes.size(), 1u);
    // Flushed with every byte written, while the target still held the old
    // file: the flush came before the rename.
    EXPECT_EQ(gFlushes[0].size, static_cast<off_t>(bytes.size()));
    EXPECT_EQ(gFlushes[0].targetThen, "old cabinet");
    // And the file flushed is the one that now bears the name.
    struct stat now {};
    ASSERT_EQ(::stat(gTarget.c_str(), &now), 0);
    EXPECT_EQ(gFlushes[0].inode, now.st_ino);
    EXPECT_EQ(Read(gTarget), bytes);

    // Out of the scope the writer flushes with ::fsync again, unwatched.
    ASSERT_TRUE(WriteFileAtomically(gTarget, "again"));
    EXPECT_EQ(gFlushes.size(), 1u);
}

TEST(SafeWriteSync, AFailedFlushLeavesTheOldFileWholeAndFailsTheSave) {
    testing::TempFolder folder;
    const fs::path target = folder.path() / "KELOSTDS.DAT";
    std::ofstream(target, std::ios::binary) << "old standards";
    const fs::path fresh = folder.path() / "NEW.txt";
    {
        ScopedFileSync failing(FailingSync);
        EXPECT_FALSE(WriteFileAtomically(target, std::string(511, 's')));
        // A file that did not exist is not made either.
        EXPECT_FALSE(WriteFileAtomically(fresh, "list"));
    }
    EXPECT_EQ(Read(target), "old standards");
    EXPECT_FALSE(fs::exists(fresh));
    // No temporary file is left beside it.
    EXPECT_EQ(Entries(folder.path()), std::vector<std::string>{"KELOSTDS.DAT"});
}

}  // namespace
}  // namespace trevano
