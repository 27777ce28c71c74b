/*
 * Shows the open folder as a chain of lines from the root down, followed by its subfolders. Each
 * line stores its full path and its depth, and the IndentedLines delegate uses the depth to shift
 * the line right. Activating a line calls setPath, which checks the folder, rebuilds everything
 * through fill, and emits changed only when the folder actually moved. refresh does the same, but
 * first falls back to the nearest listable parent when the open folder has vanished.
 */
#include "FolderList.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStyle>
#include <QStyledItemDelegate>

namespace trevano {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kDepthRole = Qt::UserRole + 1;
constexpr int kIndentPixels = 10;

// Each line drawn indented by its depth.
class IndentedLines final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Shifts the drawing rectangle right by depth times 10 pixels, so depth 3 starts 30 pixels in.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem indented(option);
        indented.rect.adjust(index.data(kDepthRole).toInt() * kIndentPixels, 0, 0, 0);
        QStyledItemDelegate::paint(painter, indented, index);
    }
    // Widens the size hint by the same amount, so horizontal scrolling reaches the end of indented
    // text.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + index.data(kDepthRole).toInt() * kIndentPixels, size.height()};
    }
};

bool CanList(const QString& folder) {
    const QFileInfo info(folder);
    // A folder needs to be both readable and executable before its entries can be listed.
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new IndentedLines(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        const QString folder = item->data(kPathRole).toString();
        // Activating the folder that is already open does nothing, not even a refill.
        if (folder == path_) return;
        // A folder that cannot be opened (no permission, removed) keeps the
        // list where it was.
        if (!setPath(folder)) QApplication::beep();
    });
}

bool FolderList::setPath(const QString& folder) {
    // Normalising to a clean absolute path lets "jobs/../jobs" and a relative path compare equal
    // to path_.
    const QString cleaned = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (!CanList(cleaned)) return false;
    const bool moved = cleaned != path_;
    path_ = cleaned;
    fill();
    if (moved) emit changed();
    return true;
}

void FolderList::refresh() {
    if (!path_.isEmpty() && !CanList(path_)) {
        // The open folder has gone: its nearest standing parent opens.
        QString parent = path_;
        while (!CanList(parent) && parent != QStringLiteral("/")) parent = QFileInfo(parent).absolutePath();
        setPath(parent);
        return;
    }
    fill();
}

QStringList FolderList::shownFolders() const {
    QStringList out;
    for (int i = 0; i < count(); ++i) out << item(i)->data(kPathRole).toString();
    return out;
}

void FolderList::fill() {
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // The chain of parents from the root down to the open folder.
    QStringList chain;
    // Builds the chain from the leaf upward. For "/home/job", prepending gives "/", "/home",
    // "/home/job". The loop stops at the root, where absolutePath no longer changes.
    for (QString f = path_;; f = QFileInfo(f).absolutePath()) {
        chain.prepend(f);
        if (f == QStringLiteral("/") || QFileInfo(f).absolutePath() == f) break;
    }
    int depth = 0;
    for (const QString& f : chain) {
        // The root's fileName is empty, so the root is shown as "/".
        auto* line = new QListWidgetItem(open, f == QStringLiteral("/") ? f : QFileInfo(f).fileName(), this);
        line->setData(kPathRole, f);
        line->setData(kDepthRole, depth++);
        line->setToolTip(f);
    }
    // The last line of the chain is the open folder. Its subfolders take the next depth, one step
    // deeper than it.
    QListWidgetItem* current = item(count() - 1);
    const QDir dir(path_);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* line = new QListWidgetItem(closed, name, this);
        line->setData(kPathRole, dir.filePath(name));
        line->setData(kDepthRole, depth);
    }
    setCurrentItem(current);
    // Scrolls so the open folder sits at the top, with its subfolders below it.
    scrollToItem(current, QAbstractItemView::PositionAtTop);
}

}  // namespace trevano
