#pragma once
// The drives of the job screens: the mounted, ready file systems a user
// keeps files on, whether one can be made the current drive now, and the
// folder each drive was last left in during this run.

#include <QMap>
#include <QString>
#include <QStringList>

namespace trevano {

// Why a drive cannot be made the current one.
enum class DriveFailure {
    None,
    Unavailable,  // no longer mounted, or gone
    NotReady,     // mounted but not ready (no disk in it)
    DiskFull,
    AccessDenied,  // the old "write protected"
    Other,         // shown as nothing
};

// The message a job screen shows for a failed drive change; empty for None
// and Other.
QString DriveFailureMessage(DriveFailure failure);

// The drive service: the list of drives and whether one can be used now.
class Drives {
public:
    virtual ~Drives() = default;
    // Mount roots, "/" first.
    virtual QStringList list() const = 0;
    virtual DriveFailure check(const QString& driveRoot) const = 0;
};

// Whether a mounted file system is one a user keeps files on: not the
// system's own (/proc, /sys, /dev, /run except /run/media, /boot, /snap)
// nor a read-only package image (squashfs). The root is always one.
bool IsUserDrive(const QString& root, const QString& fileSystemType);

// Roots of the mounted, ready file systems a user keeps files on, "/" first.
QStringList MountedDrives();

class MountedFileSystems final : public Drives {
public:
    QStringList list() const override { return MountedDrives(); }
    DriveFailure check(const QString& driveRoot) const override;
};

class DriveFolders {
public:
    // The last folder chosen on the drive in this run (or, when it has gone
    // since, its nearest existing parent on that drive); at first the user's
    // home folder when it lies on that drive, else the drive's root.
    QString currentFolder(const QString& driveRoot) const;
    void remember(const QString& driveRoot, const QString& folder);

private:
    QMap<QString, QString> folders_;
};

// The drive (mount root) a folder lies on.
QString DriveOf(const QString& folder);
// The drive of a list that holds a folder: the longest root that is the
// folder or one of its parents; empty when none is.
QString DriveContaining(const QStringList& drives, const QString& folder);

}  // namespace trevano
