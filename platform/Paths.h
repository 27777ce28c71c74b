#pragma once
// The program folder and the old fixed Windows paths that map into it.

#include <QString>

namespace trevano {

class Paths {
public:
    // The folder of the running executable.
    Paths();
    explicit Paths(QString programFolder);

    const QString& programFolder() const { return folder_; }
    // A file of the program folder by the exact name the programs create it
    // with ("KELOSTDS.DAT").
    QString file(const QString& name) const;
    // A file to read: the exact name when it exists, else a file of the
    // folder whose name differs only in case, else the exact name.
    QString existingFile(const QString& name) const;
    // "C:\VELDORS\QXWIN\TALLIES.TXT", "C:\QXWINFV\RECKONPAD.EXE": the same
    // file name in the program folder.
    QString fixedPath(const QString& windowsPath) const;

private:
    QString folder_;
};

// The last component of a Windows path: "C:\A\B.TXT" -> "B.TXT".
QString WindowsFileName(const QString& windowsPath);

}  // namespace trevano
