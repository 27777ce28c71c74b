#include "FileStart.h"

#include "SafeWrite.h"

#include <cerrno>
#include <fstream>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevano {

FileStartRead ReadFileStart(const char* path, std::span<std::uint8_t> into) {
    FileStartRead result;
    // Opening for reading never creates the file; O_NONBLOCK keeps a named
    // pipe from blocking the open or the read.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? RecordFileStatus::Missing : RecordFileStatus::Unreadable;
        return result;
    }
    std::size_t got = 0;
    bool failed = false;
    while (got < into.size()) {
        const ssize_t n = ::read(fd, into.data() + got, into.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed = true;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    // A folder fails its read. A read that stops short is looked at once
    // more: only a regular file may be short (a pipe with no writer reads
    // nothing). The whole record read is taken as it is, which spares the
    // common case a call to the file system.
    struct stat st {};
    const bool shortRead = got < into.size();
    if (failed || (shortRead && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)))) {
        result.status = RecordFileStatus::Unreadable;
    } else {
        result.status = RecordFileStatus::Ok;
        result.size = got;
    }
    ::close(fd);
    return result;
}

namespace {

// The bytes after the first `start` bytes of an existing file; false when
// the file exists but cannot be read whole.
bool ReadTail(const std::filesystem::path& path, std::size_t start, std::string& tail) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found) return true;
    if (ec || st.type() != fs::file_type::regular) return false;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return false;
    if (size <= start) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(static_cast<std::streamoff>(start));
    tail.resize(static_cast<std::size_t>(size - start));
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    return !in.bad() && static_cast<std::size_t>(in.gcount()) == tail.size();
}

}  // namespace

bool WriteFileStart(const std::filesystem::path& path, std::string_view bytes) {
    try {
        std::string whole(bytes);
        std::string tail;
        if (!ReadTail(path, bytes.size(), tail)) return false;
        whole += tail;
        return WriteFileAtomically(path, whole);
    } catch (...) {  // std::bad_alloc
        return false;
    }
}

}  // namespace trevano
