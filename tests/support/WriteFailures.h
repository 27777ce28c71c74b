// Real write failures for tests, without a mount: a file-size limit, a save
// killed by it, and a read-only folder. Each object lasts as long as it
// lives and puts everything back.
// Standard C++ and POSIX only, so the standard-C++ tests can use it too.
#pragma once

#include "common/SafeWrite.h"

#include <csignal>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trevano::testsupport {

// Writes past `bytes` fail with EFBIG (SIGXFSZ is ignored meanwhile, so the
// writer sees the error instead of being killed).
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~ScopedFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
};

// A save of `bytes` (more than 100) to `path` killed half-way: a child
// process saves through the safe writer under a file-size limit of 100
// bytes with SIGXFSZ at its default, so the kernel kills it in the middle
// of its write and its temporary file stays. True when it ended so.
inline bool SaveKilledHalfWay(const std::filesystem::path& path, const std::string& bytes) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{100, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        WriteFileAtomically(path, bytes);
        ::_exit(0);  // not reached: the limit kills the save
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// The folder without write permission. Root writes anyway through its
// capabilities, so the calling thread also sets aside the ones that pass over
// permission bits (they stay permitted and come back at the end).
// refuses() tells whether creating a file in the folder now really fails.
class ScopedReadOnlyFolder {
public:
    explicit ScopedReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::error_code ec;
        oldPerms_ = std::filesystem::status(folder_, ec).permissions();
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                                  std::filesystem::perms::group_read | std::filesystem::perms::group_exec,
                                     ec);
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                lowered[cap / 32].effective &= ~(1u << (cap % 32));
            capsLowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        }
    }
    ~ScopedReadOnlyFolder() {
        if (capsLowered_) ::syscall(SYS_capset, &header_, saved_);
        std::error_code ec;
        std::filesystem::permissions(folder_, oldPerms_, ec);
    }
    ScopedReadOnlyFolder(const ScopedReadOnlyFolder&) = delete;
    ScopedReadOnlyFolder& operator=(const ScopedReadOnlyFolder&) = delete;

    bool refuses() const {
        const std::filesystem::path probe = folder_ / ".probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::perms oldPerms_ = std::filesystem::perms::owner_all;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool capsLowered_ = false;
};

}  // namespace trevano::testsupport
