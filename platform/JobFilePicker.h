#pragma once
// The file picking half of a job screen (Stilecraft's PDSELECT, Tallybook's
// REPSELECT): a drive list, a folder list with the open folder's path above
// it, the job folder's files of the screen's kinds, and the job list
// TOPROCESS with its four buttons ADD, ADD ALL, REMOVE and REMOVE ALL.
//
// The screen places every control by its own design (twips) and names the
// file kinds; the picker wires the rules both screens share:
// - Drive1 chosen: the folder list opens the folder last chosen on that
//   drive (at first the home folder, or the drive's root); a drive that
//   cannot be used shows its message with no title, and the folder and file
//   lists keep their folder while Drive1 keeps showing the chosen drive;
// - Dir1 changed: File1 shows the new folder, DIRPATH the folder and "/";
//   Drive1 follows the folder's drive;
// - the focus decides the four buttons: Drive1 or Dir1 disable all four;
//   File1 clears TOPROCESS's selection and enables ADD and ADD ALL only;
//   TOPROCESS clears File1's selection and enables REMOVE and REMOVE ALL
//   only; a button's own click changes none of them;
// - ADD appends the selected file (nothing when none is selected), ADD ALL
//   every file shown, in order; REMOVE removes the selected entry (nothing
//   when none is), REMOVE ALL every entry. An entry is the folder joined
//   with the file name by one "/"; the same file may stand twice.

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "CommandButton.h"
#include "Drives.h"
#include "FileList.h"
#include "FolderList.h"

namespace trevano {

class Form;
class MessageBox;

struct TwipsPlace {
    double left, top, width, height;
};

struct JobFilePickerDesign {
    QString filePattern;  // "*.CBE;*.CDD", matched without regard to case
    TwipsPlace Label1, File1, DIRPATH, Dir1, Drive1;
    TwipsPlace ADDSINGLE, ADDALL, REMSINGLE, REMALL;
    TwipsPlace Label5, TOPROCESS;
};

// A label that shows the end of a long path, the whole path as its tip.
class PathLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setPath(const QString& path);
    const QString& path() const { return path_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();
    QString path_;
};

class JobFilePicker : public QObject {
    Q_OBJECT
public:
    // Creates the controls on the form. The picker remembers the folder last
    // chosen on each drive for as long as it lives (a job screen lives for
    // the whole run).
    JobFilePicker(Form& form, const JobFilePickerDesign& design, Drives& drives, MessageBox& messages);

    QLabel* Label1 = nullptr;  // "Cabinet Files"
    FileList* File1 = nullptr;
    PathLabel* DIRPATH = nullptr;
    FolderList* Dir1 = nullptr;
    QComboBox* Drive1 = nullptr;
    CommandButton* ADDSINGLE = nullptr;  // "ADD"
    CommandButton* ADDALL = nullptr;     // "ADD ALL"
    CommandButton* REMSINGLE = nullptr;  // "REMOVE"
    CommandButton* REMALL = nullptr;     // "REMOVE ALL"
    QLabel* Label5 = nullptr;            // "To Be Processed"
    QListWidget* TOPROCESS = nullptr;

    // The window's load: the drive list is filled and Dir1 opens the folder
    // (Dir1's change follows). A folder that cannot be opened leaves the
    // root open.
    void openFolder(const QString& folder);
    // The open folder.
    QString folder() const { return Dir1->path(); }

    // The picker's Tab stops, in the order of both job screens: the drive,
    // the folders, the files, ADD and ADD ALL (which the file list's focus
    // enables), the job list, REMOVE and REMOVE ALL (which the job list's
    // focus enables), so each pair of buttons lies one Tab after the list
    // that enables it.
    std::vector<QWidget*> tabStops() const;

    // The job list, in order.
    QStringList entries() const;
    void addEntry(const QString& path);
    // File1 and Dir1 read their folder again.
    void refresh();

    // The entry for a file of a folder: the folder and the name joined by
    // one "/" ("/" + "A.CBE" -> "/A.CBE").
    static QString EntryPath(const QString& folder, const QString& fileName);
    // What DIRPATH shows for a folder: the folder followed by "/", one "/"
    // at the root.
    static QString FolderPathText(const QString& folder);

    void Drive1_Change(int index);
    void Dir1_Change();
    void ADDSINGLE_Click();
    void ADDALL_Click();
    void REMSINGLE_Click();
    void REMALL_Click();

private:
    void fillDrives();
    QString driveOf(const QString& folder) const;
    void setListButtons(bool add, bool remove);

    Drives& drives_;
    DriveFolders driveFolders_;
    MessageBox& messages_;
};

}  // namespace trevano
