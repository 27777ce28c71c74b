// The one safe writer.
//
// Temporary files: each save writes ".NAME.~XXXXXXXXXXXX.tmp" (twelve random
// hex digits) beside NAME and holds an exclusive flock on it from creation to
// the rename. A save killed half-way leaves its temporary file behind, but the
// kernel drops the dead save's lock, and every later save of NAME first
// removes the temporaries of NAME that nobody holds a lock on. So at most the
// temporary of the last killed save of a file lies beside it, and only until
// that file is saved again. A temporary that a running save holds is never
// touched; one taken away in the instant between its creation and its lock is
// noticed by its save (no link left), which starts again with a new name.
//
// A new file (WriteNewFileAtomically) is written the same way; only its
// last step differs: the temporary takes its name by a rename that never
// replaces (renameat2 with RENAME_NOREPLACE), or, on a file system without
// such a rename, by a hard link (which never replaces either) and the
// temporary's own name is then removed.

#include "SafeWrite.h"
#include "SafeWriteSync.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <random>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trevano {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMark = ".~";
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kRandomDigits = 12;
constexpr std::size_t kNameMax = 255;  // bytes of one name in a folder

// "." + the target's name (cut so that the whole name fits in a folder) +
// ".~": what every temporary of that target begins with.
std::string TempPrefix(const std::string& targetName) {
    const std::size_t room = kNameMax - 1 - kTempMark.size() - kRandomDigits - kTempEnd.size();
    std::string prefix = ".";
    prefix += targetName.substr(0, room);
    prefix += kTempMark;
    return prefix;
}

bool IsTempOf(const std::string& name, const std::string& prefix) {
    if (name.size() != prefix.size() + kRandomDigits + kTempEnd.size()) return false;
    if (name.compare(0, prefix.size(), prefix) != 0) return false;
    if (name.compare(name.size() - kTempEnd.size(), kTempEnd.size(), kTempEnd) != 0) return false;
    for (std::size_t i = prefix.size(); i < prefix.size() + kRandomDigits; ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string RandomDigits() {
    static thread_local std::mt19937_64 rng = [] {
        std::uint64_t seed = static_cast<std::uint64_t>(::getpid()) << 32;
        try {
            std::random_device device;
            seed ^= (static_cast<std::uint64_t>(device()) << 32) ^ device();
        } catch (...) {  // no random device: the pid and the clock still differ
        }
        return std::mt19937_64(seed ^ static_cast<std::uint64_t>(::time(nullptr)));
    }();
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digits(kRandomDigits, '0');
    for (char& d : digits) d = kHex[rng() % 16];
    return digits;
}

// Waits for the exclusive lock. On a file system without locks nobody can
// take one, so nobody removes the temporary either: the save goes on.
void Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

// Removes `path` when it is an abandoned temporary: a regular file that
// nobody holds a lock on, still linked under this name.
void RemoveIfAbandoned(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
        ::unlink(path.c_str());
    ::close(fd);
}

void RemoveAbandonedTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        if (IsTempOf(it->path().filename().string(), prefix)) RemoveIfAbandoned(it->path());
    }
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Makes the rename itself last through a power cut. The new file is in place
// and whole by now, so a folder that cannot be synced changes nothing of the
// outcome.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The temporary file being written: removed and closed unless it was renamed
// over the target.
class Temporary {
public:
    Temporary() = default;
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary() { drop(); }

    // Creates a new temporary beside the target and locks it.
    bool create(const fs::path& folder, const std::string& prefix, mode_t mode) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = folder / (prefix + RandomDigits() + std::string(kTempEnd));
            fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd_ < 0) {
                if (errno == EEXIST || errno == EINTR) continue;
                return false;
            }
            Lock(fd_);  // a file system without locks: nobody removes it either
            struct stat st {};
            if (::fstat(fd_, &st) == 0 && st.st_nlink > 0) return true;
            // Removed as abandoned before we held it: a new name.
            ::close(fd_);
            fd_ = -1;
        }
        return false;
    }
    int fd() const { return fd_; }
    bool renameTo(const fs::path& target) {
        if (::rename(path_.c_str(), target.c_str()) != 0) return false;
        renamed_ = true;
        return true;
    }
    // Takes the name `target` unless something has it (Taken). Linked: the
    // temporary's own name goes when it is dropped.
    enum class NewName { Named, Taken, Failed };
    NewName takeFreeName(const fs::path& target) {
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            renamed_ = true;
            return NewName::Named;
        }
        if (errno == EEXIST) return NewName::Taken;
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP && errno != EOPNOTSUPP) return NewName::Failed;
        if (::link(path_.c_str(), target.c_str()) == 0) return NewName::Named;
        return errno == EEXIST ? NewName::Taken : NewName::Failed;
    }

private:
    void drop() {
        if (fd_ < 0) return;
        if (!renamed_) ::unlink(path_.c_str());
        ::close(fd_);  // lets the lock go
        fd_ = -1;
    }

    fs::path path_;
    int fd_ = -1;
    bool renamed_ = false;
};

// ".NAME.~XXXXXXXXXXXX.tmp" with NAME ending in `ending` (and more than it).
bool IsTempEndingIn(const std::string& name, std::string_view ending) {
    const std::size_t tail = kTempMark.size() + kRandomDigits + kTempEnd.size();
    if (name.size() < 1 + ending.size() + 1 + tail || name[0] != '.') return false;
    const std::string prefix = name.substr(0, name.size() - kRandomDigits - kTempEnd.size());
    const std::string target = prefix.substr(1, prefix.size() - 1 - kTempMark.size());
    return target.size() > ending.size() && target.ends_with(ending) && IsTempOf(name, prefix) &&
           prefix.ends_with(kTempMark);
}

}  // namespace

void RemoveAbandonedTemporariesOf(const fs::path& folder, std::string_view ending) {
    try {
        std::error_code ec;
        fs::directory_iterator it(folder, ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (IsTempEndingIn(it->path().filename().string(), ending)) RemoveIfAbandoned(it->path());
        }
    } catch (...) {  // std::bad_alloc: the clean-up waits for the next print
    }
}

namespace {

// A name of a file in a folder, not a path.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

// The bytes written into a new temporary beside NAME in the folder (first
// taking away the temporaries of NAME that nobody holds), with the old
// file's permissions and owner when it replaces one, and flushed to the
// disk: all but the step that gives it its name.
bool WriteTemporary(Temporary& temp, const fs::path& folder, const std::string& name, const struct stat* old,
                    std::string_view bytes) {
    const std::string prefix = TempPrefix(name);
    RemoveAbandonedTemporaries(folder, prefix);
    if (!temp.create(folder, prefix, old ? 0600 : 0666)) return false;
    if (old) {
        if (old->st_uid != ::geteuid() || old->st_gid != ::getegid())
            (void)!::fchown(temp.fd(), old->st_uid, old->st_gid);  // only root may give a file away
        if (::fchmod(temp.fd(), old->st_mode & 07777) != 0) return false;
    }
    if (!WriteAll(temp.fd(), bytes)) return false;
    // On the disk before it takes its name.
    return safeWriteFileSync(temp.fd()) == 0;
}

}  // namespace

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    try {
        std::error_code ec;
        fs::path target = path;
        if (fs::is_symlink(fs::symlink_status(path, ec))) {
            const fs::path resolved = fs::canonical(path, ec);
            if (!ec) target = resolved;
        }
        const std::string name = target.filename().string();
        if (name.empty() || name == "." || name == "..") return false;
        const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();

        // An existing file keeps its permissions and, where we may, its owner.
        struct stat old {};
        const bool exists = ::stat(target.c_str(), &old) == 0;
        if (!exists && errno != ENOENT) return false;
        if (exists && !S_ISREG(old.st_mode)) return false;

        Temporary temp;
        if (!WriteTemporary(temp, folder, name, exists ? &old : nullptr, bytes)) return false;
        if (!temp.renameTo(target)) return false;
        SyncFolder(folder);
        return true;
    } catch (...) {  // std::bad_alloc, a path that cannot be converted
        return false;
    }
}

std::optional<fs::path> WriteNewFileAtomically(const fs::path& folder, std::string_view bytes,
                                               const std::function<std::string(int n)>& nameFor) {
    // A folder holding the first ten thousand names is taken as full.
    constexpr int kNames = 10000;
    try {
        const fs::path dir = folder.empty() ? fs::path(".") : folder;
        const std::string first = nameFor(1);
        if (!IsPlainName(first)) return std::nullopt;
        Temporary temp;
        if (!WriteTemporary(temp, dir, first, nullptr, bytes)) return std::nullopt;
        for (int n = 1; n <= kNames; ++n) {
            const std::string name = n == 1 ? first : nameFor(n);
            if (!IsPlainName(name)) return std::nullopt;
            switch (temp.takeFreeName(dir / name)) {
            case Temporary::NewName::Named:
                SyncFolder(dir);
                return dir / name;
            case Temporary::NewName::Taken:
                continue;
            case Temporary::NewName::Failed:
                return std::nullopt;
            }
        }
        return std::nullopt;
    } catch (...) {  // std::bad_alloc, a path that cannot be converted
        return std::nullopt;
    }
}

}  // namespace trevano
