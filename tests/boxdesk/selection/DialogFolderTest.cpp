// Boxdesk's one file dialog opens where its last use ended: loading a
// cabinet from a job folder, Save Cabinet and the cut list's SAVE AS TEXT
// all open in the folder of the use before; the first use opens in the
// working folder, which no use changes.

#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/selection/SELSCRN.h"
#include "tests/boxdesk/base/BaseScreenFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace trevano::testing {
namespace {

struct DialogFolder : ::testing::Test, BaseScreen {
    QTemporaryDir job, otherJob;
    QString jobFolder() const { return QDir(job.path()).absolutePath(); }

    QStringList usedFolders() const {
        QStringList out;
        for (const ScriptedFileDialog::Use& use : t.doubles.dialog.uses) out << use.settings.folder;
        return out;
    }
    void loadFrom(const QString& path) {
        BoxdeskTestApp::activate(t.app.selscrn());
        t.doubles.dialog.answers.push_back(path);
        t.app.selscrn().LOADCAB_Click();
        BoxdeskTestApp::settle();
    }
};

TEST_F(DialogFolder, SaveCabinetAndTheExportOpenWhereTheLoadEnded) {
    const QString working = QDir::currentPath();
    CabinetRecord saved = ExampleBaseCabinet();
    SetText(saved.CabinetID, "K-12");
    const QString cabinetFile = QDir(job.path()).filePath("K-12.cbe");
    ASSERT_TRUE(WriteRecordFile(cabinetFile.toStdString(), saved));

    loadFrom(cabinetFile);
    screen = t.app.existing<BASESCRN>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isVisible());
    t.doubles.dialog.answers.push_back(cabinetFile);
    click(screen->SAVECAB);
    ASSERT_FALSE(produceCutlist().isEmpty());
    // The export goes elsewhere; the next load opens there.
    t.doubles.dialog.answers.push_back(QDir(otherJob.path()).filePath("K-12"));
    t.app.cutlist().Command2->click();
    EXPECT_TRUE(QFile::exists(QDir(otherJob.path()).filePath("K-12.txt")));
    loadFrom(QString());  // cancelled

    EXPECT_EQ(usedFolders(), QStringList({"", jobFolder(), jobFolder(), QDir(otherJob.path()).absolutePath()}));
    EXPECT_EQ(t.doubles.dialog.uses[1].settings.fileName, "K-12");  // Save Cabinet's proposal, in the job folder
    EXPECT_TRUE(t.doubles.messages.shown.empty());
    EXPECT_EQ(QDir::currentPath(), working);
}

}  // namespace
}  // namespace trevano::testing
