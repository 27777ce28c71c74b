#pragma once
// The common file dialog: one object keeps its settings from one use to the
// next (filter, flags, proposed name, default extension, title, and the
// folder where its last use ended), as the programs' single dialogs do.
// Cancel is a result, not an error.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace trevano {

// The dialog's option flags, summed into FileDialogSettings::flags.
namespace dialog_flags {
inline constexpr std::uint32_t OverwritePrompt = 0x2;
inline constexpr std::uint32_t HideReadOnly = 0x4;
inline constexpr std::uint32_t PathMustExist = 0x800;
inline constexpr std::uint32_t FileMustExist = 0x1000;
inline constexpr std::uint32_t LongNames = 0x200000;
}  // namespace dialog_flags

struct FileDialogSettings {
    QString filter;      // "Cabinets (*.cbe)|*.cbe": description|patterns pairs
    QString fileName;    // proposed name; after a use, the chosen path
    QString defaultExt;  // without the dot; added to a name typed without one
    QString title;
    std::uint32_t flags = 0;
    // The folder the dialog opens in. Empty at first: the working folder
    // (which no dialog ever changes); after a use that chose a file, that
    // file's folder, so the next use opens where this one ended. A cancel
    // leaves it as it was.
    QString folder;
};

// The file dialog service: shows a dialog for the given settings and gives
// the chosen path, or nothing when it was cancelled.
class FileDialog {
public:
    virtual ~FileDialog() = default;
    virtual std::optional<QString> showOpen(const FileDialogSettings& settings) = 0;
    virtual std::optional<QString> showSave(const FileDialogSettings& settings) = 0;
};

// A dialog object that keeps its settings between uses; the chosen path
// becomes its file name, as in the old common dialog control, and its
// folder the one the next use opens in (also after a use with settings of
// its own, showSaveFor).
class CommonDialog {
public:
    FileDialogSettings settings;
    std::optional<QString> showOpen(FileDialog& dialog);
    std::optional<QString> showSave(FileDialog& dialog);
    // A save of one kind of file: the dialog runs with `extension` as its
    // default extension (and with `flags`, when given) for this use only,
    // keeping its own for the next; a name typed without an extension gets
    // it, and the chosen path becomes the dialog's file name.
    std::optional<QString> showSaveFor(FileDialog& dialog, const QString& extension,
                                       std::optional<std::uint32_t> flags = std::nullopt);
};

// "Cabinets (*.cbe)|*.cbe" -> {"Cabinets (*.cbe)"}: the dialog's name
// filters, shown as written; the dialog matches them without regard to case.
QStringList QtNameFilters(const QString& filter);
// The patterns of the first pair of a filter: "*.cbe".
QStringList FilterPatterns(const QString& filter);
// Whether a file name matches a pattern like "*.cbe", without regard to case.
bool MatchesPattern(const QString& fileName, const QString& pattern);
// The path with "." + extension added when its file name has no extension.
QString WithDefaultExtension(const QString& path, const QString& extension);
// Where a dialog with these settings opens: their folder while it exists,
// else the working folder.
QString StartFolder(const FileDialogSettings& settings);

class QtFileDialog final : public FileDialog {
public:
    std::optional<QString> showOpen(const FileDialogSettings& settings) override;
    std::optional<QString> showSave(const FileDialogSettings& settings) override;
};

}  // namespace trevano
