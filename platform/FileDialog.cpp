/*
 * Lets a CommonDialog keep its settings between uses while a FileDialog service shows the actual
 * dialog. The settings go to the service unchanged, and only a chosen path updates them, through
 * Chosen; a cancel leaves them as they were. The free helpers turn the description|patterns filter
 * into Qt name filters or bare patterns, match wildcards without regard to case, add a default
 * extension, and pick the start folder. QtFileDialog builds a modal QFileDialog over the active
 * window, and Run applies the shared settings to it.
 */
#include "FileDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace trevano {

namespace {

// The chosen path becomes the dialog's file name and its folder the one the
// next use opens in.
void Chosen(FileDialogSettings& settings, const QString& path) {
    settings.fileName = path;
    settings.folder = QFileInfo(path).absolutePath();
}

}  // namespace

std::optional<QString> CommonDialog::showOpen(FileDialog& dialog) {
    auto chosen = dialog.showOpen(settings);
    if (chosen) Chosen(settings, *chosen);
    return chosen;
}

std::optional<QString> CommonDialog::showSave(FileDialog& dialog) {
    auto chosen = dialog.showSave(settings);
    if (chosen) Chosen(settings, *chosen);
    return chosen;
}

// Works on a copy of the settings, so `extension` and `flags` apply to this use only and the kept
// defaults return for the next.
std::optional<QString> CommonDialog::showSaveFor(FileDialog& dialog, const QString& extension,
                                                std::optional<std::uint32_t> flags) {
    FileDialogSettings use = settings;
    use.defaultExt = extension;
    if (flags) use.flags = *flags;
    const std::optional<QString> chosen = dialog.showSave(use);
    // An empty path counts as a cancel, so it never overwrites the kept file name.
    if (!chosen || chosen->isEmpty()) return std::nullopt;
    // The extension is added here as well, whatever the service did, so "/jobs/K12" with "cbe"
    // becomes "/jobs/K12.cbe", while "/jobs/K12.txt" stays as it is. The stored, extended path is
    // what the caller gets.
    Chosen(settings, WithDefaultExtension(*chosen, extension));
    return settings.fileName;
}

// Pairs are read two at a time, and a trailing odd part is ignored. For example, "Cabinets
// (*.cbe)|*.cbe" gives the description "Cabinets" (cut at the parenthesis), then the patterns
// joined by spaces, giving "Cabinets (*.cbe)".
QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const int paren = description.indexOf('(');
        if (paren >= 0) description = description.left(paren).trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) patterns << p.trimmed();
        out << QStringLiteral("%1 (%2)").arg(description, patterns.join(' '));
    }
    // A filter with no '|' yields no pairs, so it is passed on whole as a single name filter.
    if (out.isEmpty() && !filter.isEmpty()) out << filter;
    return out;
}

QStringList FilterPatterns(const QString& filter) {
    const QStringList parts = filter.split('|');
    // Without a '|', the whole string is taken as the patterns. An empty filter gives an empty
    // list.
    const QString patterns = parts.size() >= 2 ? parts[1] : parts.value(0);
    QStringList out;
    for (const QString& p : patterns.split(';', Qt::SkipEmptyParts)) out << p.trimmed();
    return out;
}

bool MatchesPattern(const QString& fileName, const QString& pattern) {
    // The wildcard is turned into an expression that must match the whole name, so "*.cbe" matches
    // "K-12.CBE" but not "K-12.CBE.bak".
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                QRegularExpression::CaseInsensitiveOption);
    return re.match(fileName).hasMatch();
}

QString WithDefaultExtension(const QString& path, const QString& extension) {
    // Only the file name's suffix counts, so a dot in a folder name does not stop the extension
    // from being added.
    if (extension.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
    return path + '.' + extension;
}

QString StartFolder(const FileDialogSettings& settings) {
    // A remembered folder that has since been removed falls back to the process's working folder.
    if (!settings.folder.isEmpty() && QFileInfo(settings.folder).isDir()) return settings.folder;
    return QDir::currentPath();
}

namespace {

std::optional<QString> Run(QFileDialog& box, const FileDialogSettings& s) {
    // Qt's own dialog on every desktop: it matches the name filters without
    // regard to case (a desktop's dialog may not), so "K-12.CBE" is listed
    // under "Cabinets (*.cbe)" as the shop's old files need.
    box.setOption(QFileDialog::DontUseNativeDialog);
    // Clears only the case-sensitivity bit and keeps the dialog's other filter bits.
    box.setFilter(box.filter() & ~QDir::CaseSensitive);
    box.setNameFilters(QtNameFilters(s.filter));
    // Where the last use ended (the working folder at first), never where
    // Qt's own memory of other runs would open it.
    box.setDirectory(StartFolder(s));
    // Empty settings leave Qt's defaults in place.
    if (!s.title.isEmpty()) box.setWindowTitle(s.title);
    if (!s.defaultExt.isEmpty()) box.setDefaultSuffix(s.defaultExt);
    if (!s.fileName.isEmpty()) box.selectFile(s.fileName);
    // The dialog is modal. A rejection, or an acceptance with nothing selected, both give nothing.
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return std::nullopt;
    return box.selectedFiles().first();
}

}  // namespace

std::optional<QString> QtFileDialog::showOpen(const FileDialogSettings& settings) {
    // Parented to the active window; with no active window, the dialog is top-level.
    QFileDialog box(QApplication::activeWindow());
    box.setAcceptMode(QFileDialog::AcceptOpen);
    // Only FileMustExist restricts the choice to an existing file.
    box.setFileMode((settings.flags & dialog_flags::FileMustExist) ? QFileDialog::ExistingFile
                                                                  : QFileDialog::AnyFile);
    return Run(box, settings);
}

std::optional<QString> QtFileDialog::showSave(const FileDialogSettings& settings) {
    QFileDialog box(QApplication::activeWindow());
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    // Overwrite confirmation is turned off unless the OverwritePrompt flag is set.
    box.setOption(QFileDialog::DontConfirmOverwrite, !(settings.flags & dialog_flags::OverwritePrompt));
    return Run(box, settings);
}

}  // namespace trevano
