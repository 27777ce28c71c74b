/*
 * Lists the user's drives from Qt's mounted volumes and checks whether a drive root can be used
 * now. Within one run it keeps the last folder per drive, falling back to an existing parent, the
 * home folder or the root.
 */
#include "Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace trevano {

QString DriveFailureMessage(DriveFailure failure) {
    switch (failure) {
    case DriveFailure::Unavailable:
        return QStringLiteral("THE DRIVE IS UNAVAILABLE.");
    case DriveFailure::NotReady:
        return QStringLiteral("DISK NOT READY. CHECK DISK, THEN TRY AGAIN.");
    case DriveFailure::DiskFull:
        return QStringLiteral("THE DISK IS FULL.");
    case DriveFailure::AccessDenied:
        return QStringLiteral("THE DISK IS WRITE PROTECTED.");
    case DriveFailure::None:
    case DriveFailure::Other:
        break;
    }
    return {};
}

bool IsUserDrive(const QString& root, const QString& fileSystemType) {
    // The root test comes first, so "/" is kept whatever its file system type.
    if (root == QStringLiteral("/")) return true;
    if (fileSystemType == QStringLiteral("squashfs")) return false;
    // Matches the folder itself or a path below it, so "/run/media/usb" is under "/run" but
    // "/runner" is not.
    const auto under = [&root](const char* folder) {
        const QString f = QString::fromLatin1(folder);
        return root == f || root.startsWith(f + '/');
    };
    // Anything under /run is refused unless it lies under /run/media.
    if (under("/run")) return under("/run/media");
    for (const char* system : {"/proc", "/sys", "/dev", "/boot", "/snap", "/var/snap", "/var/lib"})
        if (under(system)) return false;
    return true;
}

QStringList MountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady() &&
            IsUserDrive(volume.rootPath(), QString::fromUtf8(volume.fileSystemType())))
            roots << volume.rootPath();
    // "/" is added even when no mounted volume reports it as valid and ready, so the list is never
    // empty.
    if (!roots.contains(QStringLiteral("/"))) roots << QStringLiteral("/");
    roots.removeDuplicates();
    // The sort is lexical, and "/" comes before any longer path.
    std::sort(roots.begin(), roots.end());  // "/" sorts first
    return roots;
}

DriveFailure MountedFileSystems::check(const QString& driveRoot) const {
    const QFileInfo root(driveRoot);
    if (!root.isDir()) return DriveFailure::Unavailable;
    const QStorageInfo volume(driveRoot);
    // The root must be a mount root itself: a folder that is only a directory on another mount
    // reports that mount's root and counts as Unavailable.
    if (!volume.isValid() || volume.rootPath() != driveRoot) return DriveFailure::Unavailable;
    if (!volume.isReady()) return DriveFailure::NotReady;
    // A root that cannot be read or entered is reported as AccessDenied; this check never returns
    // DiskFull or Other.
    if (!root.isReadable() || !root.isExecutable()) return DriveFailure::AccessDenied;
    return DriveFailure::None;
}

QString DriveOf(const QString& folder) { return QStorageInfo(folder).rootPath(); }

QString DriveContaining(const QStringList& drives, const QString& folder) {
    QString best;
    for (const QString& root : drives) {
        const bool holds =
            folder == root || root == QStringLiteral("/") || folder.startsWith(root.endsWith('/') ? root : root + '/');
        // The longest matching root wins, so a folder on "/media/a" gets that root rather than
        // "/".
        if (holds && root.size() > best.size()) best = root;
    }
    return best;
}

QString DriveFolders::currentFolder(const QString& driveRoot) const {
    if (!folders_.contains(driveRoot)) {
        const QString home = QDir::homePath();
        return DriveOf(home) == driveRoot ? home : driveRoot;
    }
    // A folder removed since it was chosen gives way to its nearest parent
    // that still stands on the drive.
    QString folder = folders_.value(driveRoot);
    // Climbs parent by parent while the folder is missing and still longer than the drive root.
    while (!QFileInfo(folder).isDir() && folder.size() > driveRoot.size()) {
        const QString parent = QFileInfo(folder).absolutePath();
        // absolutePath of "/" is "/" itself, so this stops the loop there.
        if (parent == folder) break;
        folder = parent;
    }
    // If the climb left the drive or found no existing folder, the drive's root is returned.
    return folder.startsWith(driveRoot) && QFileInfo(folder).isDir() ? folder : driveRoot;
}

// Overwrites any folder remembered for that drive; the folder is stored as given, without any
// check.
void DriveFolders::remember(const QString& driveRoot, const QString& folder) { folders_[driveRoot] = folder; }

}  // namespace trevano
