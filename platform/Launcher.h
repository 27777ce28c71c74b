#pragma once
// Starting another program by its old Windows name. A program that cannot
// be started is skipped without a message.

#include <QString>
#include <QStringList>

namespace trevano {

class Paths;

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual void start(const QString& windowsName) = 0;
};

// The editors tried, in order, for the system text editor "write.exe".
QStringList KnownTextEditors();

// What a Windows program name starts here: "STILECRAFT.EXE" (with or without
// a folder) -> "stilecraft" in the program folder; "write.exe" ->
// TREVANO_TEXT_EDITOR or the first known editor on PATH. Empty when there is
// nothing to start.
QString ResolveProgram(const QString& windowsName, const QString& programFolder,
                       const QString& textEditorOverride, const QString& searchPath);

class QtLauncher final : public Launcher {
public:
    explicit QtLauncher(const Paths& paths) : paths_(paths) {}
    void start(const QString& windowsName) override;

private:
    const Paths& paths_;
};

}  // namespace trevano
