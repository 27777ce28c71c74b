// The drive, folder and file lists of the job screens and their job list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Form.h"
#include "platform/JobFilePicker.h"
#include "platform/doubles/TestDoubles.h"

using namespace trevano;

namespace {

// Job files are matched by the two patterns "*.CBE;*.CDD", and the matching ignores case. The
// twelve twip rectangles place the picker's controls on the form.
const JobFilePickerDesign kDesign = {
    "*.CBE;*.CDD",           {135, 870, 1890, 270},    {135, 1110, 1905, 2625},
    {2085, 870, 1905, 270},  {2085, 1110, 1905, 2115}, {2085, 3405, 1905, 315},
    {4147, 1530, 1200, 290}, {4147, 1965, 1200, 290},  {4147, 2385, 1200, 290},
    {4147, 2820, 1200, 285}, {5460, 870, 3900, 270},   {5460, 1110, 3900, 2595},
};

// Opening the file for writing creates it empty; the file is closed when f goes out of scope.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The members are built in order, so the folder, the doubles and the form all exist before the
// picker that uses them.
struct Picker {
    QTemporaryDir job;
    TestServices doubles;
    Form form;
    JobFilePicker* picker = new JobFilePicker(form, kDesign, doubles.drives, doubles.messages);

    Picker() {
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.resize(640, 480);
        // Three of these names match the patterns in mixed case. "notes.txt" and "D.CBE.bak" do
        // not match, because the pattern must end the name.
        for (const char* name : {"b.cbe", "A.CBE", "c.Cdd", "notes.txt", "D.CBE.bak"}) Touch(file(name));
        QDir(job.path()).mkdir("sub");
        QDir(job.path()).mkdir("other.cbe");  // a folder is never a file of the job
        // The folder is opened only after its files and folders exist, so the first listing
        // already holds them.
        picker->openFolder(job.path());
    }
    QString file(const QString& name) const { return QDir(job.path()).filePath(name); }
    void show() {
        form.show();
        form.activateWindow();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // Gives a control the focus as Tab would, and lets its GotFocus run.
    void focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    // The order is ADDSINGLE, ADDALL, REMSINGLE, REMALL, which matches the expected vectors below.
    std::vector<bool> buttons() const {
        return {picker->ADDSINGLE->isEnabled(), picker->ADDALL->isEnabled(), picker->REMSINGLE->isEnabled(),
                picker->REMALL->isEnabled()};
    }
};

}  // namespace

TEST(JobFilePicker, ShowsTheFolderAndItsFilesOfBothKindsWithoutRegardToCase) {
    Picker p;
    // The files are sorted without regard to case: A, b, c.
    EXPECT_EQ(p.picker->File1->fileNames(), QStringList({"A.CBE", "b.cbe", "c.Cdd"}));
    // DIRPATH shows the folder with a trailing slash, while folder() returns it without one.
    EXPECT_EQ(p.picker->DIRPATH->path(), p.job.path() + "/");
    EXPECT_EQ(p.picker->folder(), p.job.path());
    const QStringList shown = p.picker->Dir1->shownFolders();
    EXPECT_EQ(shown.first(), "/");
    // The job folder comes last among its ancestors, followed by its subfolders in name order:
    // "other.cbe" before "sub".
    EXPECT_EQ(shown.mid(shown.size() - 3), QStringList({p.job.path(), p.file("other.cbe"), p.file("sub")}));
    EXPECT_EQ(p.picker->Label1->text(), "Cabinet Files");
    EXPECT_EQ(p.picker->Label5->text(), "To Be Processed");
}

TEST(JobFilePicker, EntriesJoinTheFolderAndTheNameWithOneSlash) {
    const struct {
        const char* folder;
        const char* name;
        const char* entry;
        const char* shown;
    } cases[] = {
        {"/", "A.CBE", "/A.CBE", "/"},
        {"/jobs/smith", "K1.cbe", "/jobs/smith/K1.cbe", "/jobs/smith/"},
        {"/media/usb", "EXTRA.CDD", "/media/usb/EXTRA.CDD", "/media/usb/"},
    };
    for (const auto& c : cases) {
        // A name is joined to its folder with one slash. At the root, "/" and "A.CBE" give
        // "/A.CBE", not "//A.CBE".
        EXPECT_EQ(JobFilePicker::EntryPath(c.folder, c.name), c.entry);
        // The shown path ends in exactly one slash, so the root stays "/".
        EXPECT_EQ(JobFilePicker::FolderPathText(c.folder), c.shown);
    }
}

TEST(JobFilePicker, TheFourButtonsFollowTheFocusOnly) {
    Picker p;
    // Before any control has had the focus, all four buttons are off.
    EXPECT_EQ(p.buttons(), std::vector<bool>({false, false, false, false}));
    p.show();
    // The focus starts on Dir1, so that moving it to File1 runs File1's GotFocus. The job-list row
    // picked in the meantime is what that GotFocus must clear.
    p.focus(p.picker->Dir1);
    p.picker->TOPROCESS->addItem("/x/A.CBE");
    p.picker->TOPROCESS->setCurrentRow(0);
    p.focus(p.picker->File1);
    EXPECT_EQ(p.buttons(), std::vector<bool>({true, true, false, false}));
    EXPECT_TRUE(p.picker->TOPROCESS->selectedItems().isEmpty());
    p.picker->File1->setCurrentRow(1);
    p.picker->ADDALL->click();  // a button's own click changes none of them
    EXPECT_EQ(p.buttons(), std::vector<bool>({true, true, false, false}));
    p.focus(p.picker->TOPROCESS);
    EXPECT_EQ(p.buttons(), std::vector<bool>({false, false, true, true}));
    EXPECT_TRUE(p.picker->File1->selectedItems().isEmpty());
    for (QWidget* list : {static_cast<QWidget*>(p.picker->Dir1), static_cast<QWidget*>(p.picker->Drive1)}) {
        // The job list takes the focus first each time, so the REMOVE buttons are on. Only then
        // does all-off prove that the next list turned them off.
        p.focus(p.picker->TOPROCESS);
        p.focus(list);
        EXPECT_EQ(p.buttons(), std::vector<bool>({false, false, false, false})) << list->objectName().toStdString();
    }
}

TEST(JobFilePicker, AddAndRemove) {
    Picker p;
    JobFilePicker& j = *p.picker;
    j.ADDSINGLE_Click();  // no file selected: nothing
    EXPECT_TRUE(j.entries().isEmpty());
    // Row 1 is "b.cbe" in the case-blind order A, b, c.
    j.File1->setCurrentRow(1);
    j.ADDSINGLE_Click();
    j.ADDSINGLE_Click();  // the same file twice stands twice
    EXPECT_EQ(j.entries(), QStringList({p.file("b.cbe"), p.file("b.cbe")}));
    // ADDALL appends every listed file in listing order after the two entries already there.
    j.ADDALL_Click();
    EXPECT_EQ(j.entries().mid(2), QStringList({p.file("A.CBE"), p.file("b.cbe"), p.file("c.Cdd")}));
    j.REMSINGLE_Click();  // nothing selected: nothing happens
    EXPECT_EQ(j.entries().size(), 5);
    // The entries are b, b, A, b, c, so row 2 is the "A.CBE" that ADDALL added. Removing it leaves
    // b, b, b, c.
    j.TOPROCESS->setCurrentRow(2);
    j.REMSINGLE_Click();
    EXPECT_EQ(j.entries(), QStringList({p.file("b.cbe"), p.file("b.cbe"), p.file("b.cbe"), p.file("c.Cdd")}));
    EXPECT_TRUE(j.TOPROCESS->selectedItems().isEmpty());
    j.REMSINGLE_Click();  // the removal left nothing selected
    EXPECT_EQ(j.entries().size(), 4);
    j.REMALL_Click();
    EXPECT_TRUE(j.entries().isEmpty());
    // None of these steps, including the ones that do nothing, shows a message.
    EXPECT_TRUE(p.doubles.messages.shown.empty());
}

// By the keyboard alone: Tab into a list with nothing picked, then Down,
// picks its first entry, also when it holds only one, and Tab on to ADD (or,
// from the job list, to REMOVE) then works on it.
TEST(JobFilePicker, TheFirstArrowKeyAfterTabPicksTheFirstEntry) {
    // A list of one entry is tested as well as one of three, so that Down from no selection picks
    // the only row.
    for (const bool oneFile : {true, false}) {
        SCOPED_TRACE(oneFile ? "one file" : "three files");
        Picker p;
        JobFilePicker& j = *p.picker;
        const auto press = [](QWidget* control, Qt::Key key) {
            QTest::keyClick(control, key);
            QApplication::processEvents();  // the GotFocus that follows
        };
        // The "sub" folder starts empty. K1.CBE is made after it opens, so File1 must be refreshed
        // to list it.
        if (oneFile) j.openFolder(p.file("sub")), Touch(p.file("sub/K1.CBE")), j.File1->refresh();
        const QString first = oneFile ? p.file("sub/K1.CBE") : p.file("A.CBE");
        // The tab order is chained pair by pair in the order tabStops gives.
        const std::vector<QWidget*> order = j.tabStops();  // as the job screens take it
        for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
        p.show();
        p.focus(j.Dir1);
        press(j.Dir1, Qt::Key_Tab);
        ASSERT_TRUE(j.File1->hasFocus());
        EXPECT_TRUE(j.File1->selectedItems().isEmpty());
        press(j.File1, Qt::Key_Down);
        press(j.File1, Qt::Key_Tab);
        ASSERT_TRUE(j.ADDSINGLE->hasFocus());
        // Return on the focused button clicks it.
        press(j.ADDSINGLE, Qt::Key_Return);
        EXPECT_EQ(j.entries(), QStringList({first}));

        p.focus(j.TOPROCESS);
        // The job list now holds one entry, and Down from no selection picks it.
        press(j.TOPROCESS, Qt::Key_Down);
        press(j.TOPROCESS, Qt::Key_Tab);
        ASSERT_TRUE(j.REMSINGLE->hasFocus());
        press(j.REMSINGLE, Qt::Key_Return);
        EXPECT_TRUE(j.entries().isEmpty());
    }
}

TEST(JobFilePicker, AddAllOnAFolderWithoutJobFilesAddsNothing) {
    Picker p;
    // The "sub" folder holds no files, so ADDALL finds nothing to add.
    p.picker->Dir1->setPath(p.file("sub"));
    EXPECT_TRUE(p.picker->File1->fileNames().isEmpty());
    p.picker->ADDALL_Click();
    EXPECT_TRUE(p.picker->entries().isEmpty());
}

TEST(JobFilePicker, OpeningAFolderOfTheListShowsItsFiles) {
    Picker p;
    // K9.CBE exists before "sub" is opened, so no refresh is needed.
    Touch(p.file("sub/K9.CBE"));
    const QStringList shown = p.picker->Dir1->shownFolders();
    // Emitting itemActivated stands in for opening a line of the list. The row is found through
    // shownFolders, whose order matches the list's rows.
    emit p.picker->Dir1->itemActivated(p.picker->Dir1->item(shown.indexOf(p.file("sub"))));
    EXPECT_EQ(p.picker->folder(), p.file("sub"));
    EXPECT_EQ(p.picker->File1->fileNames(), QStringList({"K9.CBE"}));
    EXPECT_EQ(p.picker->DIRPATH->path(), p.file("sub") + "/");
    // Up again by its parent's line.
    emit p.picker->Dir1->itemActivated(p.picker->Dir1->item(p.picker->Dir1->shownFolders().indexOf(p.job.path())));
    EXPECT_EQ(p.picker->File1->fileNames(), QStringList({"A.CBE", "b.cbe", "c.Cdd"}));
}

TEST(JobFilePicker, RefreshShowsFilesAndFoldersMadeMeanwhile) {
    Picker p;
    Touch(p.file("NEW.CDD"));
    QDir(p.job.path()).mkdir("late");
    // The refresh reads both lists again, so the file and folder made after the first listing
    // appear.
    p.picker->refresh();
    EXPECT_TRUE(p.picker->File1->fileNames().contains("NEW.CDD"));
    EXPECT_TRUE(p.picker->Dir1->shownFolders().contains(p.file("late")));
    // A folder removed meanwhile gives way to its parent.
    p.picker->Dir1->setPath(p.file("late"));
    QDir(p.job.path()).rmdir("late");
    // The current folder no longer exists, so the refresh moves to its parent and lists the
    // parent's files.
    p.picker->refresh();
    EXPECT_EQ(p.picker->folder(), p.job.path());
    EXPECT_TRUE(p.picker->File1->fileNames().contains("NEW.CDD"));
}

TEST(JobFilePicker, EachDriveOpensTheFolderLastChosenOnIt) {
    Picker p;
    QTemporaryDir other;
    QDir(other.path()).mkdir("jobs");
    Touch(QDir(other.path()).filePath("jobs/Z.CBE"));
    // The job folder and the other temporary folder act as drives, so the drive holding "sub" is
    // the job folder, the longest root that holds it.
    p.doubles.drives.drives = {"/", p.job.path(), other.path()};
    p.picker->openFolder(p.file("sub"));
    EXPECT_EQ(p.picker->Drive1->currentData().toString(), p.job.path());  // Drive1 follows the folder
    const int otherDrive = p.picker->Drive1->findData(other.path());
    p.picker->Drive1->setCurrentIndex(otherDrive);
    // The change handler is called directly with the index just set.
    p.picker->Drive1_Change(otherDrive);
    EXPECT_EQ(p.picker->folder(), other.path());  // at first the drive's root
    p.picker->Dir1->setPath(QDir(other.path()).filePath("jobs"));
    const int jobDrive = p.picker->Drive1->findData(p.job.path());
    p.picker->Drive1->setCurrentIndex(jobDrive);
    p.picker->Drive1_Change(jobDrive);
    // Returning to the job drive reopens "sub", the last folder chosen on it, not its root.
    EXPECT_EQ(p.picker->folder(), p.file("sub"));
    p.picker->Drive1->setCurrentIndex(otherDrive);
    p.picker->Drive1_Change(otherDrive);
    // The other drive likewise reopens its "jobs" folder, which holds only Z.CBE.
    EXPECT_EQ(p.picker->File1->fileNames(), QStringList({"Z.CBE"}));
}

TEST(JobFilePicker, ADriveThatCannotBeUsedKeepsTheListsAndSaysWhy) {
    const struct {
        DriveFailure failure;
        const char* message;  // nullptr: nothing shown
    } cases[] = {
        {DriveFailure::Unavailable, "THE DRIVE IS UNAVAILABLE."},
        {DriveFailure::NotReady, "DISK NOT READY. CHECK DISK, THEN TRY AGAIN."},
        {DriveFailure::DiskFull, "THE DISK IS FULL."},
        {DriveFailure::AccessDenied, "THE DISK IS WRITE PROTECTED."},
        {DriveFailure::Other, nullptr},
    };
    for (const auto& c : cases) {
        Picker p;
        p.doubles.drives.drives = {"/", "/media/floppy"};
        // Failures are keyed by the drive root the double is asked about.
        p.doubles.drives.failures["/media/floppy"] = c.failure;
        p.picker->openFolder(p.job.path());
        p.picker->Drive1->setCurrentIndex(1);
        p.picker->Drive1_Change(1);
        // After any failure, the folder and its listing stay as they were, while Drive1 keeps
        // showing the drive that was picked.
        EXPECT_EQ(p.picker->folder(), p.job.path());
        EXPECT_EQ(p.picker->File1->fileNames(), QStringList({"A.CBE", "b.cbe", "c.Cdd"}));
        EXPECT_EQ(p.picker->Drive1->currentText(), "/media/floppy");
        if (c.message) {
            ASSERT_EQ(p.doubles.messages.shown.size(), 1u);
            EXPECT_EQ(p.doubles.messages.shown[0].text, c.message);
            // Each message has an empty title. DriveFailure::Other shows no message at all.
            EXPECT_TRUE(p.doubles.messages.shown[0].title.isEmpty());
        } else {
            EXPECT_TRUE(p.doubles.messages.shown.empty());
        }
    }
}

TEST(Drives, TheDriveOfAFolderIsTheLongestRootHoldingIt) {
    const QStringList drives = {"/", "/home", "/media/usb"};
    EXPECT_EQ(DriveContaining(drives, "/home/joe/jobs"), "/home");
    // A root holds a folder only on a whole path part, so "/homework" is not under "/home" and
    // falls to "/".
    EXPECT_EQ(DriveContaining(drives, "/homework"), "/");
    EXPECT_EQ(DriveContaining(drives, "/media/usb"), "/media/usb");
    // With no root holding the folder, the result is an empty string.
    EXPECT_EQ(DriveContaining({"/media/usb"}, "/etc"), "");
}

TEST(Drives, OnlyTheFileSystemsAUserKeepsFilesOn) {
    // The choice is made from the mount point and the file system type. The root, home, and
    // removable media under /media or /run/media are kept.
    EXPECT_TRUE(IsUserDrive("/", "overlay"));
    EXPECT_TRUE(IsUserDrive("/home", "ext4"));
    EXPECT_TRUE(IsUserDrive("/media/joe/USB", "vfat"));
    EXPECT_TRUE(IsUserDrive("/run/media/joe/USB", "vfat"));
    // A per-user runtime tmpfs, the EFI partition, squashfs images wherever they are mounted, and
    // /proc are all left out.
    EXPECT_FALSE(IsUserDrive("/run/user/1000", "tmpfs"));
    EXPECT_FALSE(IsUserDrive("/boot/efi", "vfat"));
    EXPECT_FALSE(IsUserDrive("/snap/core/123", "squashfs"));
    EXPECT_FALSE(IsUserDrive("/opt/image", "squashfs"));
    EXPECT_FALSE(IsUserDrive("/proc", "proc"));
}
