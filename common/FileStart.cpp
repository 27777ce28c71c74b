#include "FileStart.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevano {

FileStartRead ReadFileStart(const char* path, std::span<std::uint8_t> into) {
    FileStartRead result;
    // Opening for reading never creates the file; O_NONBLOCK keeps a named
    // pipe from blocking the open (it is refused below as not a regular file).
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        result.status = errno == ENOENT || errno == ENOTDIR ? RecordFileStatus::Missing : RecordFileStatus::Unreadable;
        return result;
    }
    result.status = RecordFileStatus::Unreadable;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        std::size_t got = 0;
        bool failed = false;
        while (got < into.size()) {
            const ssize_t n = ::read(fd, into.data() + got, into.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failed = true;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        if (!failed) {
            result.status = RecordFileStatus::Ok;
            result.size = got;
        }
    }
    ::close(fd);
    return result;
}

}  // namespace trevano
