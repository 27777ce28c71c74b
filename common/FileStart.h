#pragma once
// The first bytes of a file: the one reader and writer of record 1 of the
// fixed-length record files (cabinet files, the standards, Stilecraft's own
// two kinds), which is the file's first bytes.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace trevano {

enum class RecordFileStatus { Ok, Missing, Unreadable };

struct FileStartRead {
    RecordFileStatus status = RecordFileStatus::Missing;
    std::size_t size = 0;  // bytes read: fewer than asked when the file is shorter
};

// Reads up to into.size() bytes from the start of the file into into.
// Missing: no such file. Unreadable: it cannot be opened or read, or it is
// no regular file and gives fewer bytes than asked (a folder, a pipe with no
// writer). Ok otherwise, with as many of the first bytes as the file holds.
FileStartRead ReadFileStart(const char* path, std::span<std::uint8_t> into);
inline FileStartRead ReadFileStart(const std::filesystem::path& path, std::span<std::uint8_t> into) {
    return ReadFileStart(path.c_str(), into);
}

// Replaces the first bytes.size() bytes of the file with bytes, through the
// safe writer: a missing file is created, the bytes after the first record of
// a longer file are kept, and the old file stays whole when the write fails
// (false; also when those bytes cannot be read).
bool WriteFileStart(const std::filesystem::path& path, std::string_view bytes);

}  // namespace trevano
