// Where the file dialog opens and the name it proposes: a dialog opens where
// its own last use ended (the working folder at first), and the working
// folder never changes; a typed text is proposed with its "/" made "-".
#include "platform/FileDialog.h"
#include "platform/doubles/TestDoubles.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

QStringList UsedFolders(const ScriptedFileDialog& dialog) {
    QStringList out;
    for (const ScriptedFileDialog::Use& use : dialog.uses) out << use.settings.folder;
    return out;
}

// The folder a real dialog shows when it opens with these settings (it is
// cancelled at once).
QString OpenedIn(const FileDialogSettings& settings, bool save) {
    QString shown;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = box->directory().absolutePath();
            box->reject();
        }
    });
    QtFileDialog dialog;
    const std::optional<QString> chosen = save ? dialog.showSave(settings) : dialog.showOpen(settings);
    EXPECT_EQ(chosen, std::nullopt);
    return shown;
}

}  // namespace

TEST(CommonDialog, OpensWhereItsLastUseEnded) {
    ScriptedFileDialog dialog;
    CommonDialog cm;
    dialog.answers = {"/jobs/smith/K-12.cbe", "", "/jobs/jones/K-2", "/jobs/lee/LIST.txt"};
    cm.showOpen(dialog);  // the first use: the working folder
    cm.settings.fileName = "K-12";
    cm.showSave(dialog);  // cancelled: the folder stays
    cm.settings.fileName = "K-2";
    // A use with settings of its own for once still leaves its folder.
    EXPECT_EQ(cm.showSaveFor(dialog, "cbe", dialog_flags::OverwritePrompt), QString("/jobs/jones/K-2.cbe"));
    cm.showSave(dialog);
    cm.showOpen(dialog);  // cancelled
    EXPECT_EQ(UsedFolders(dialog), QStringList({"", "/jobs/smith", "/jobs/smith", "/jobs/jones", "/jobs/lee"}));
    EXPECT_EQ(cm.settings.folder, "/jobs/lee");
}

// Qt's dialog opens in the folder of the settings, the working folder while
// there is none (or it is gone), whatever Qt remembers of earlier runs; the
// working folder is never changed.
TEST(QtFileDialog, OpensInTheFolderOfItsLastUseElseTheWorkingFolder) {
    QTemporaryDir job;
    const QString working = QDir::currentPath();
    FileDialogSettings settings;
    settings.filter = QStringLiteral("Cabinets (*.cbe)|*.cbe");
    settings.fileName = QStringLiteral("K-12");
    EXPECT_EQ(OpenedIn(settings, true), working);
    settings.folder = job.path();
    EXPECT_EQ(OpenedIn(settings, true), QDir(job.path()).absolutePath());
    EXPECT_EQ(OpenedIn(settings, false), QDir(job.path()).absolutePath());
    settings.folder = job.filePath("gone since");
    EXPECT_EQ(OpenedIn(settings, false), working);
    EXPECT_EQ(QDir::currentPath(), working);
}
