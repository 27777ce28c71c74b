#include "Drives.h"

#include <QDir>
#include <QStorageInfo>

namespace trevano {

QStringList MountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end());  // "/" sorts first
    return roots;
}

QString DriveOf(const QString& folder) { return QStorageInfo(folder).rootPath(); }

QString DriveFolders::currentFolder(const QString& driveRoot) const {
    if (folders_.contains(driveRoot)) return folders_.value(driveRoot);
    const QString home = QDir::homePath();
    return DriveOf(home) == driveRoot ? home : driveRoot;
}

void DriveFolders::remember(const QString& driveRoot, const QString& folder) { folders_[driveRoot] = folder; }

}  // namespace trevano
