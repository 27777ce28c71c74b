/*
 * A file-picking strip placed on a Form: a drive combo, a folder list, a file list and a
 * to-be-processed list with add and remove buttons. Choosing a drive sets the folder list's path.
 * Each folder change through Dir1_Change refills the file list and path label, selects the
 * folder's drive in the combo and remembers the folder for that drive. Focus decides which buttons
 * are enabled. openFolder fills the drive list, so it must run before the drive combo has anything
 * to offer.
 */
#include "JobFilePicker.h"

#include <QDir>
#include <QFontMetrics>

#include "ClassicLook.h"
#include "Events.h"
#include "Form.h"
#include "MessageBox.h"

namespace trevano {

namespace {

constexpr std::uint32_t kLabelBlue = 0xFF0000;

QLabel* PickerLabel(QLabel* label) {
    label->setFont(CourierNewFont(9.75));
    return BoxedLabel(label, kLabelBlue);
}

}  // namespace

void PathLabel::setPath(const QString& path) {
    path_ = path;
    setToolTip(path);
    elide();
}

void PathLabel::resizeEvent(QResizeEvent* event) {
    // The base handler runs first so contentsRect() already has the new size.
    QLabel::resizeEvent(event);
    elide();
}

void PathLabel::elide() {
    // The room is the contents width less both margins and 2 more pixels, never negative.
    // ElideLeft keeps the path's end, which is the deepest folder, and the tooltip holds the full
    // path.
    const int room = std::max(0, contentsRect().width() - 2 * margin() - 2);
    setText(QFontMetrics(font()).elidedText(path_, Qt::ElideLeft, room));
}

JobFilePicker::JobFilePicker(Form& form, const JobFilePickerDesign& d, Drives& drives, MessageBox& messages)
    : QObject(&form), drives_(drives), messages_(messages) {
    const auto place = [&form](auto* control, const char* name, const TwipsPlace& p,
                               ControlKind kind = ControlKind::Other) {
        return form.placeNamed(control, name, p.left, p.top, p.width, p.height, kind);
    };
    Label1 =
        place(PickerLabel(new QLabel(QStringLiteral("Cabinet Files"), &form)), "Label1", d.Label1, ControlKind::Label);
    File1 = place(new FileList(&form), "File1", d.File1);
    File1->setPattern(d.filePattern);
    DIRPATH = place(new PathLabel(&form), "DIRPATH", d.DIRPATH, ControlKind::Label);
    PickerLabel(DIRPATH);
    // The strip starts at "/" until openFolder is called.
    DIRPATH->setPath(QStringLiteral("/"));
    Dir1 = place(new FolderList(&form), "Dir1", d.Dir1);
    Drive1 = place(new QComboBox(&form), "Drive1", d.Drive1, ControlKind::DriveList);
    const QFont buttonFont = CourierNewFont(8.25);
    const auto button = [&](const char* name, const char* caption, const TwipsPlace& p) {
        auto* b = place(new CommandButton(QString::fromLatin1(caption), &form), name, p);
        b->setFont(buttonFont);
        // Every button starts disabled; only the focus handlers below enable them.
        b->setEnabled(false);
        return b;
    };
    ADDSINGLE = button("ADDSINGLE", "ADD", d.ADDSINGLE);
    ADDALL = button("ADDALL", "ADD ALL", d.ADDALL);
    REMSINGLE = button("REMSINGLE", "REMOVE", d.REMSINGLE);
    REMALL = button("REMALL", "REMOVE ALL", d.REMALL);
    Label5 = place(PickerLabel(new QLabel(QStringLiteral("To Be Processed"), &form)), "Label5", d.Label5,
                   ControlKind::Label);
    TOPROCESS = place(new PickList(&form), "TOPROCESS", d.TOPROCESS);
    Label1->setBuddy(File1);
    DIRPATH->setBuddy(Dir1);
    Label5->setBuddy(TOPROCESS);

    // activated fires only on a user's choice, so Dir1_Change's setCurrentIndex does not call
    // Drive1_Change again.
    connect(Drive1, &QComboBox::activated, this, &JobFilePicker::Drive1_Change);
    connect(Dir1, &FolderList::changed, this, &JobFilePicker::Dir1_Change);
    connect(ADDSINGLE, &QPushButton::clicked, this, &JobFilePicker::ADDSINGLE_Click);
    connect(ADDALL, &QPushButton::clicked, this, &JobFilePicker::ADDALL_Click);
    connect(REMSINGLE, &QPushButton::clicked, this, &JobFilePicker::REMSINGLE_Click);
    connect(REMALL, &QPushButton::clicked, this, &JobFilePicker::REMALL_Click);

    // The four buttons follow the focus.
    OnGotFocus(Drive1, [this] { setListButtons(false, false); });
    OnGotFocus(Dir1, [this] { setListButtons(false, false); });
    OnGotFocus(File1, [this] {
        // Clearing the other list's selection and current row keeps at most one list selected,
        // matching the buttons enabled.
        TOPROCESS->clearSelection();
        TOPROCESS->setCurrentRow(-1);
        setListButtons(true, false);
    });
    OnGotFocus(TOPROCESS, [this] {
        File1->clearSelection();
        File1->setCurrentRow(-1);
        setListButtons(false, true);
    });
}

void JobFilePicker::setListButtons(bool add, bool remove) {
    ADDSINGLE->setEnabled(add);
    ADDALL->setEnabled(add);
    REMSINGLE->setEnabled(remove);
    REMALL->setEnabled(remove);
}

QString JobFilePicker::EntryPath(const QString& folder, const QString& fileName) {
    return QDir(folder).filePath(fileName);
}

// "/data" becomes "/data/", and "/" stays "/".
QString JobFilePicker::FolderPathText(const QString& folder) { return folder.endsWith('/') ? folder : folder + '/'; }

void JobFilePicker::fillDrives() {
    Drive1->clear();
    // Each item's data holds its root, which driveOf and findData search.
    for (const QString& root : drives_.list()) Drive1->addItem(root, root);
}

QString JobFilePicker::driveOf(const QString& folder) const {
    QStringList roots;
    for (int i = 0; i < Drive1->count(); ++i) roots << Drive1->itemData(i).toString();
    return DriveContaining(roots, folder);
}

void JobFilePicker::openFolder(const QString& folder) {
    // The drives are refilled first, so Dir1_Change's driveOf sees the current roots.
    fillDrives();
    const QString before = Dir1->path();
    // A folder that cannot be opened falls back to the root "/".
    if (!Dir1->setPath(folder)) Dir1->setPath(QStringLiteral("/"));
    // Opening the folder already open is no change; the lists are filled
    // all the same.
    if (Dir1->path() == before) Dir1_Change();
}

void JobFilePicker::Drive1_Change(int index) {
    const QString root = Drive1->itemData(index).toString();
    const DriveFailure failure = drives_.check(root);
    if (failure != DriveFailure::None) {
        // A failure with an empty message returns silently, leaving Dir1 where it was.
        if (const QString message = DriveFailureMessage(failure); !message.isEmpty()) messages_.exclamation(message);
        return;
    }
    const QString folder = driveFolders_.currentFolder(root);
    // The folder remembered for the drive is opened; if that fails, the drive's root is opened
    // instead.
    if (folder != Dir1->path() && !Dir1->setPath(folder)) Dir1->setPath(root);
}

void JobFilePicker::Dir1_Change() {
    const QString folder = Dir1->path();
    File1->setFolder(folder);
    DIRPATH->setPath(FolderPathText(folder));
    // Drive1 follows the folder's drive, which remembers the folder.
    const QString drive = driveOf(folder);
    // A folder on no listed drive leaves the combo and the remembered folders as they were.
    if (drive.isEmpty()) return;
    driveFolders_.remember(drive, folder);
    Drive1->setCurrentIndex(Drive1->findData(drive));
}

std::vector<QWidget*> JobFilePicker::tabStops() const {
    return {Drive1, Dir1, File1, ADDSINGLE, ADDALL, TOPROCESS, REMSINGLE, REMALL};
}

QStringList JobFilePicker::entries() const {
    QStringList out;
    for (int i = 0; i < TOPROCESS->count(); ++i) out << TOPROCESS->item(i)->text();
    return out;
}

// No duplicate check is made: adding a file twice lists it twice.
void JobFilePicker::addEntry(const QString& path) { TOPROCESS->addItem(path); }

void JobFilePicker::refresh() {
    Dir1->refresh();
    File1->refresh();
}

void JobFilePicker::ADDSINGLE_Click() {
    const QString name = File1->selectedFileName();
    // An empty name means no file is selected, so nothing is added.
    if (!name.isEmpty()) addEntry(EntryPath(File1->folder(), name));
}

void JobFilePicker::ADDALL_Click() {
    // Every file shown in the list is added, in list order.
    for (const QString& name : File1->fileNames()) addEntry(EntryPath(File1->folder(), name));
}

void JobFilePicker::REMSINGLE_Click() {
    const QList<QListWidgetItem*> chosen = TOPROCESS->selectedItems();
    if (chosen.isEmpty()) return;
    // Only the first selected entry is removed; takeItem hands over the item, which is deleted
    // here.
    delete TOPROCESS->takeItem(TOPROCESS->row(chosen.first()));
    // As the old list box: after a removal no entry is selected.
    TOPROCESS->clearSelection();
    TOPROCESS->setCurrentRow(-1);
}

// Every entry is removed, with no confirmation.
void JobFilePicker::REMALL_Click() { TOPROCESS->clear(); }

}  // namespace trevano
