#pragma once
// The first bytes of a file, read without ever creating it: the one reader
// of the small fixed-length record files (a record is record 1, the file's
// first bytes).

#include "CabinetRecord.h"  // RecordFileStatus

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

namespace trevano {

struct FileStartRead {
    RecordFileStatus status = RecordFileStatus::Missing;
    std::size_t size = 0;  // bytes read: fewer than asked when the file is shorter
};

// Reads up to into.size() bytes from the start of the file into into.
// Missing: no such file. Unreadable: not a regular file (a folder, a pipe),
// or it cannot be opened or read. Ok otherwise, with as many of the first
// bytes as the file holds.
FileStartRead ReadFileStart(const char* path, std::span<std::uint8_t> into);
inline FileStartRead ReadFileStart(const std::filesystem::path& path, std::span<std::uint8_t> into) {
    return ReadFileStart(path.c_str(), into);
}

}  // namespace trevano
