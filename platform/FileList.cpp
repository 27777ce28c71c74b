/*
 * Lists the files of folder_ that match any of patterns_. Changing either one re-reads the folder
 * at once through refresh, which replaces every line.
 */
#include "FileList.h"

#include <QDir>
#include <algorithm>

#include "FileDialog.h"

namespace trevano {

FileList::FileList(QWidget* parent) : PickList(parent) {}

void FileList::setPattern(const QString& patterns) {
    patterns_ = patterns.split(';', Qt::SkipEmptyParts);
    refresh();
}

void FileList::setFolder(const QString& folder) {
    folder_ = folder;
    refresh();
}

void FileList::refresh() {
    clear();
    // With no folder set, the list stays empty.
    if (folder_.isEmpty()) return;
    QStringList names;
    // Only plain files are listed. Each pattern is trimmed, so "*.CBE; *.CDD" also works.
    for (const QString& name : QDir(folder_).entryList(QDir::Files))
        if (std::any_of(patterns_.begin(), patterns_.end(),
                        [&name](const QString& p) { return MatchesPattern(name, p.trimmed()); }))
            names << name;
    // Sorts without regard to case, with a case-sensitive tie-break so that names differing only
    // in case keep a fixed order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    addItems(names);
}

QStringList FileList::fileNames() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->text();
    return out;
}

QString FileList::selectedFileName() const {
    const QList<QListWidgetItem*> chosen = selectedItems();
    return chosen.isEmpty() ? QString() : chosen.first()->text();
}

}  // namespace trevano
