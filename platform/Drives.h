#pragma once
// The drive list of the job screens: the mounted, ready file systems, and
// the folder each drive was last left in during this run.

#include <QMap>
#include <QString>
#include <QStringList>

namespace trevano {

// Roots of the mounted, ready file systems, "/" first.
QStringList MountedDrives();

class DriveFolders {
public:
    // The last folder chosen on the drive in this run; at first the user's
    // home folder when it lies on that drive, else the drive's root.
    QString currentFolder(const QString& driveRoot) const;
    void remember(const QString& driveRoot, const QString& folder);

private:
    QMap<QString, QString> folders_;
};

// The drive (mount root) a folder lies on.
QString DriveOf(const QString& folder);

}  // namespace trevano
