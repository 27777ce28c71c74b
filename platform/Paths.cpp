/*
 * Maps file names into the program folder. Files to be read are found by a case-insensitive match,
 * so a name resolves whatever case it was written in.
 */
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace trevano {

Paths::Paths() : folder_(QCoreApplication::applicationDirPath()) {}
Paths::Paths(QString programFolder) : folder_(std::move(programFolder)) {}

QString Paths::file(const QString& name) const { return QDir(folder_).filePath(name); }

QString Paths::existingFile(const QString& name) const {
    const QString exact = file(name);
    if (QFileInfo::exists(exact)) return exact;
    const QDir dir(folder_);
    // Hidden and system files are included. The first entry that matches apart from case wins, in
    // the order entryList returns them.
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return exact;
}

QString Paths::fixedPath(const QString& windowsPath) const { return existingFile(WindowsFileName(windowsPath)); }

QString WindowsFileName(const QString& windowsPath) {
    // Both separators count. When neither occurs, lastIndexOf gives -1 and mid(0) keeps the whole
    // string.
    const qsizetype cut = std::max(windowsPath.lastIndexOf('\\'), windowsPath.lastIndexOf('/'));
    QString name = windowsPath.mid(cut + 1);
    // A drive letter with no separator after it: "C:FILE" -> "FILE".
    if (name.size() >= 2 && name[1] == ':') name = name.mid(2);  // "C:FILE"
    return name;
}

}  // namespace trevano
