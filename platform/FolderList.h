#pragma once
// The folder list of the job screens (the old DirListBox): the open folder's
// parents from the root down, the folder itself, then its subfolders, each
// indented one step deeper. A double-click or Enter on a line opens that
// folder; `changed` then follows (the list's Change event).

#include <QListWidget>
#include <QString>

namespace trevano {

class FolderList : public QListWidget {
    Q_OBJECT
public:
    explicit FolderList(QWidget* parent = nullptr);

    const QString& path() const { return path_; }
    // Opens a folder: false, and nothing changes, when it is not a folder
    // that can be listed. `changed` follows a change of the folder.
    bool setPath(const QString& folder);
    // Lists the open folder's subfolders again (folders made meanwhile).
    void refresh();
    // The folders the list shows, in order, each as a full path.
    QStringList shownFolders() const;

signals:
    void changed();

private:
    void fill();

    QString path_;
};

}  // namespace trevano
