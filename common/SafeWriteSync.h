#pragma once
// The safe writer's flush of its temporary file to the disk: the step between
// the last write and the rename over the target, without which a power cut
// right after a save could leave an empty file. The writer calls it through
// this pointer so that a test can see the flush happen (and what stood on the
// disk then) or make it fail; the programs never change it.

#include <unistd.h>

#include <utility>

namespace trevano {

// Flushes the open file `fd` to the disk: 0, or -1 with errno set, as fsync.
using FileSyncFunction = int (*)(int fd);

// The flush the safe writer uses: ::fsync.
inline FileSyncFunction safeWriteFileSync = ::fsync;

// For tests: the safe writer flushes with `sync` for the life of this object.
class ScopedFileSync {
public:
    explicit ScopedFileSync(FileSyncFunction sync) : previous_(std::exchange(safeWriteFileSync, sync)) {}
    ~ScopedFileSync() { safeWriteFileSync = previous_; }
    ScopedFileSync(const ScopedFileSync&) = delete;
    ScopedFileSync& operator=(const ScopedFileSync&) = delete;

private:
    FileSyncFunction previous_;
};

}  // namespace trevano
