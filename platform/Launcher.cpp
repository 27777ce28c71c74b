#include "Launcher.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace trevano {

QStringList KnownTextEditors() {
    return {"gnome-text-editor", "gedit", "kate", "kwrite", "mousepad", "xed", "pluma", "featherpad"};
}

namespace {

bool IsExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

}  // namespace

QString ResolveProgram(const QString& windowsName, const QString& programFolder,
                       const QString& textEditorOverride, const QString& searchPath) {
    QString name = WindowsFileName(windowsName).toLower();
    if (name.endsWith(QStringLiteral(".exe"))) name.chop(4);
    if (name.isEmpty()) return {};
    if (name == QStringLiteral("write")) {
        // Only the folders of the search path given: Qt searches the
        // process's own PATH when it is handed no folder at all.
        const QStringList folders = searchPath.split(':', Qt::SkipEmptyParts);
        const auto onPath = [&folders](const QString& program) {
            return folders.isEmpty() ? QString() : QStandardPaths::findExecutable(program, folders);
        };
        if (!textEditorOverride.isEmpty()) {
            // The override names a program, found on the path or given whole.
            const QString found = onPath(textEditorOverride);
            return !found.isEmpty() ? found : (IsExecutableFile(textEditorOverride) ? textEditorOverride : QString());
        }
        for (const QString& editor : KnownTextEditors()) {
            const QString found = onPath(editor);
            if (!found.isEmpty()) return found;
        }
        return {};
    }
    // Only the suite's own programs, and only from the program folder.
    const QString program = QDir(programFolder).filePath(name);
    return IsExecutableFile(program) ? program : QString();
}

void QtLauncher::start(const QString& windowsName) {
    const QString program = ResolveProgram(windowsName, paths_.programFolder(),
                                           qEnvironmentVariable("TREVANO_TEXT_EDITOR"),
                                           qEnvironmentVariable("PATH"));
    if (!program.isEmpty()) QProcess::startDetached(program, {});
}

}  // namespace trevano
