#pragma once
// The file list of the job screens (the old FileListBox): the files of one
// folder whose names match its patterns ("*.CBE;*.CDD"), without regard to
// case, in name order.

#include "PickList.h"
#include <QString>
#include <QStringList>

namespace trevano {

class FileList : public PickList {
    Q_OBJECT
public:
    explicit FileList(QWidget* parent = nullptr);

    // "*.CBE;*.CDD"
    void setPattern(const QString& patterns);
    void setFolder(const QString& folder);
    const QString& folder() const { return folder_; }
    // Reads the folder again.
    void refresh();

    // The names shown, in order.
    QStringList fileNames() const;
    // The selected name; empty when none is selected.
    QString selectedFileName() const;

private:
    QString folder_;
    QStringList patterns_;
};

}  // namespace trevano
