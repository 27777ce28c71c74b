// The extra doors and fronts screen: modal over the job screen; the box
// rules and the first key; &ADD's checks, file and job line; &SAVE through
// the dialog; RETURN and the window box.
#include <gtest/gtest.h>

#include "stilecraft/extradoors/INDDOOR.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/process/AddedDoorRecord.h"
#include "stilecraft/standards/PANSTDS.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/FirstKeyCases.h"

using namespace trevano;

namespace {

struct ExtraDoors {
    StilecraftTestApp t;
    PDSELECT& job = t.app.pdselect();
    INDDOOR* d = nullptr;

    ExtraDoors() {
        t.app.start();
        job.INDDORDF->click();
        d = t.app.existing<INDDOOR>();
        StilecraftTestApp::activate(*d);
    }
    // Types into a box and leaves it by Tab, as a user would.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    // An entry typed box by box: id, doors, door width, height, fronts, front
    // height, length; a null text leaves its box unvisited.
    void enter(const QStringList& texts) {
        QLineEdit* boxes[] = {d->DOORID,    d->NUMDOORS,   d->INDWIDTH, d->INDHEIGHT,
                              d->NUMFRONTS, d->INDFHEIGHT, d->INDFWIDTH};
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i].isNull()) continue;
            boxes[i]->clear();
            type(boxes[i], texts[i]);
        }
    }
    QStringList shown() const {
        QStringList out;
        for (const auto& m : t.doubles.messages.shown) out << m.text;
        return out;
    }
    QString added(const QString& name) const { return QDir(t.folder.path()).filePath("TEMPADD/" + name); }
    static QByteArray Bytes(const stilecraft::AddedDoorRecord& r) {
        const auto b = stilecraft::EncodeAddedDoorRecord(r);
        return QByteArray(reinterpret_cast<const char*>(b.data()), 32);
    }
    static QByteArray FileBytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace

TEST(ExtraDoorsScreen, ModalOverTheJobScreenAndCentredOnIt) {
    ExtraDoors f;
    EXPECT_TRUE(f.d->isVisible());
    EXPECT_EQ(f.d->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(f.d->windowTitle(), "Add Additional Doors and/or Drawer Fronts");
    EXPECT_LE((f.d->frameGeometry().center() - f.job.frameGeometry().center()).manhattanLength(), 2);
    EXPECT_EQ(f.d->focusWidget(), f.d->DOORID);
    for (QLineEdit* b : f.d->findChildren<QLineEdit*>()) {
        const QLabel* caption = f.d->findChild<QLabel*>(b->objectName() + "Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->buddy(), b);
    }
}

TEST(ExtraDoorsScreen, AddWritesTheEntryIntoTempaddAndListsItsPath) {
    ExtraDoors f;
    f.enter({"PANTRYS 12!", "2", "15", "30", "0", "0", "0"});
    EXPECT_EQ(f.d->DOORID->text(), "PANTRYS1");
    f.d->AddInd->click();
    const QString file = f.added("PANTRYS1.CDD");
    EXPECT_EQ(f.shown(), QStringList({"ADDITIONAL DOOR(S) AND FRONT(S) ADDED"}));
    EXPECT_EQ(f.job.jobEntries(), QStringList({file}));
    stilecraft::AddedDoorRecord r;
    SetText(r.AddedID, "PANTRYS1");
    r.NumDoors = 2;
    r.DoorHeight = 30;
    r.DoorWidth = 15;
    EXPECT_EQ(ExtraDoors::FileBytes(file), ExtraDoors::Bytes(r));
    EXPECT_EQ(f.d->focusWidget(), f.d->SAVE);
    // The same entry again: the file written again, its path listed twice.
    f.d->AddInd->click();
    EXPECT_EQ(f.job.jobEntries(), QStringList({file, file}));
    // PROCESS reads it with the job.
    f.d->CANCEL->click();
    f.job.PROCESS->click();
    ASSERT_EQ(f.t.app.state.Job.tables.Rows(), 2u);
    EXPECT_EQ(f.t.app.state.Job.tables.CabInfo[0].CabinetType, "IND");
    EXPECT_EQ(f.t.app.state.Job.tables.CabSizes[0].DoorCount, 2.0f);
}

TEST(ExtraDoorsScreen, AddChecksTheEntryInOrder) {
    const struct {
        QStringList boxes;
        const char* message;
    } cases[] = {
        {{"", "2", "15", "30"}, "MUST HAVE AN ID TO ADD."},
        {{"A1", "0", "15", "30", "0"}, "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        {{"A1", "2", "0", "30", "1", "0", "0"}, "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"A1", "0", "0", "0", "1", "5", ""}, "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"A1", "-1", "15", "30", "1", "5", "15"}, "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
    };
    for (const auto& c : cases) {
        ExtraDoors f;
        f.enter(c.boxes);
        f.d->AddInd->click();
        EXPECT_EQ(f.shown(), QStringList({c.message}));
        EXPECT_TRUE(f.job.jobEntries().isEmpty());
        EXPECT_FALSE(QFile::exists(f.added("A1.CDD")));
    }
}

TEST(ExtraDoorsScreen, ADifferentEntryUnderAnIdOfTheJobIsRefused) {
    ExtraDoors f;
    f.enter({"A1", "2", "15", "30", "0", "0", "0"});
    f.d->AddInd->click();
    const QByteArray first = ExtraDoors::FileBytes(f.added("A1.CDD"));
    f.enter({"A1", "1", "15", "30", "0", "0", "0"});
    f.d->AddInd->click();
    EXPECT_EQ(f.shown().last(), "THAT ID IS ALREADY IN THE JOB. USE ANOTHER ID.");
    EXPECT_EQ(f.job.jobEntries().size(), 1);
    EXPECT_EQ(ExtraDoors::FileBytes(f.added("A1.CDD")), first);
    // Once it has left the job, the id may be used again.
    f.job.picker->REMALL_Click();
    f.d->AddInd->click();
    EXPECT_EQ(f.shown().last(), "ADDITIONAL DOOR(S) AND FRONT(S) ADDED");
    EXPECT_NE(ExtraDoors::FileBytes(f.added("A1.CDD")), first);
}

TEST(ExtraDoorsScreen, AFolderThatCannotBeMadeAddsNothing) {
    ExtraDoors f;
    StilecraftTestApp::writeFile(f.t.programFile("TEMPADD"), "a file where the folder should be");
    f.enter({"A1", "2", "15", "30", "0", "0", "0"});
    f.d->AddInd->click();
    EXPECT_EQ(f.shown(), QStringList({"THE FILE COULD NOT BE SAVED."}));
    EXPECT_TRUE(f.job.jobEntries().isEmpty());
}

TEST(ExtraDoorsScreen, ReturnEmptiesTheBoxesAndTheEntryAndRefreshesTheJobFolders) {
    ExtraDoors f;
    f.enter({"A1", "2", "15", "30", "0", "0", "0"});
    StilecraftTestApp::writeFile(f.t.programFile("LATE.CDD"), "");
    f.d->CANCEL->click();
    EXPECT_FALSE(f.d->isVisible());
    EXPECT_TRUE(f.job.picker->File1->fileNames().contains("LATE.CDD"));
    f.job.INDDORDF->click();
    EXPECT_TRUE(f.d->DOORID->text().isEmpty());
    EXPECT_TRUE(f.d->NUMDOORS->text().isEmpty());
    // The emptied entry cannot be added unseen.
    f.d->AddInd->click();
    EXPECT_EQ(f.shown(), QStringList({"MUST HAVE AN ID TO ADD."}));
    // The window box empties them too; the next opening makes it again.
    f.enter({"A2", "1"});
    f.d->close();
    StilecraftTestApp::settle();
    EXPECT_EQ(f.t.app.existing<INDDOOR>(), nullptr);
    EXPECT_EQ(f.t.app.state.Entry, stilecraft::AddedDoorEntry{});
}

TEST(ExtraDoorsScreen, SizesFollowTheStandardsUnitsOnceTheyWereShown) {
    ExtraDoors f;
    f.type(f.d->INDWIDTH, "15 1/2");
    EXPECT_EQ(f.d->INDWIDTH->text(), " 15.5");
    EXPECT_EQ(f.t.app.state.Entry.DoorWidth, 15.5f);
    f.type(f.d->NUMDOORS, "2.5");
    EXPECT_EQ(f.d->NUMDOORS->text(), "2.5");
    EXPECT_EQ(f.t.app.state.Entry.NumDoors, 2);
    f.type(f.d->NUMFRONTS, "3.5");
    EXPECT_EQ(f.d->NUMFRONTS->text(), " 4");
    // The standards screen opened on fractional standards: fractions stay as typed.
    f.t.writeStandards();
    f.d->CANCEL->click();
    f.job.EDITSTNDS->click();
    f.t.app.panstds().CANCEL->click();
    EXPECT_EQ(f.t.app.state.UnitsCode, 'F');
    f.job.INDDORDF->click();
    StilecraftTestApp::activate(*f.d);
    f.type(f.d->INDWIDTH, "15 1/2");
    EXPECT_EQ(f.d->INDWIDTH->text(), "15 1/2");
    EXPECT_EQ(f.t.app.state.Entry.DoorWidth, 15.5f);
}

TEST(ExtraDoorsScreen, NavigationKeysAndAClickKeepTheValueOtherKeysEmptyIt) {
    ExtraDoors f;
    // Enter as the first key in a filled box keeps the value and moves on.
    testsupport::CheckFirstKeyCases({"extra doors", f.d->INDWIDTH, f.t.app.state.FirstKey, "30", true});
    EXPECT_EQ(f.t.app.state.Entry.DoorWidth, 30.0f);
    // A box left gives the next box its first key again.
    f.type(f.d->INDHEIGHT, "30");
    f.d->INDWIDTH->setText(QStringLiteral("15"));
    f.d->INDWIDTH->setFocus(Qt::BacktabFocusReason);
    f.d->INDWIDTH->end(false);
    QTest::keyClick(f.d->INDWIDTH, Qt::Key_9);
    EXPECT_EQ(f.d->INDWIDTH->text(), "9");
}

TEST(ExtraDoorsScreen, AClickFromAnotherBoxPutsTheCursorWhereItLands) {
    ExtraDoors f;
    testsupport::CheckClickFromAnotherBox("extra doors", f.d->NUMDOORS, f.d->INDWIDTH, &f.t.app.state.FirstKey);
    // The value edited at the click is what leaving the box stores.
    QTest::keyClick(f.d->INDWIDTH, Qt::Key_Tab);
    EXPECT_EQ(f.t.app.state.Entry.DoorWidth, 254.0f);
}

TEST(ExtraDoorsScreen, EnterIntoABoxClickedBeforeSelectsItsValue) {
    ExtraDoors f;
    testsupport::CheckKeyboardFocusAfterAClickSelects("extra doors", f.d->NUMDOORS, f.d->INDWIDTH,
                                                      testsupport::EnterFrom(f.d->NUMDOORS));
}

TEST(ExtraDoorsScreen, EndBackspaceAndADigitChangeTheLastDigitOfAFraction) {
    ExtraDoors f;
    f.t.app.state.UnitsCode = 'F';  // as after the standards screen showed fractional standards
    testsupport::CheckEditAtTheEndOfAFraction("extra doors", f.d->NUMDOORS, f.d->INDWIDTH, [&f] {
        EXPECT_EQ(f.t.app.state.Entry.DoorWidth, 34.25f);
        EXPECT_EQ(f.d->INDWIDTH->text(), "34 1/4");
    });
}

// Every box of a typed entry checked again with Enter, each Enter the first
// key after a box was left: every value is kept.
TEST(ExtraDoorsScreen, EnterThroughTheFilledBoxesKeepsEveryValue) {
    ExtraDoors f;
    f.enter({"AB", "2", "15", "30", "1", "5", "14"});
    const stilecraft::AddedDoorEntry typed = f.t.app.state.Entry;
    QLineEdit* const boxes[] = {f.d->DOORID,    f.d->NUMDOORS,   f.d->INDWIDTH, f.d->INDHEIGHT,
                                f.d->NUMFRONTS, f.d->INDFHEIGHT, f.d->INDFWIDTH};
    QStringList shown;
    for (QLineEdit* b : boxes) shown << b->text();
    f.d->DOORID->setFocus(Qt::BacktabFocusReason);
    for (QLineEdit* b : boxes) {
        ASSERT_EQ(QApplication::focusWidget(), b);
        EXPECT_FALSE(f.t.app.state.FirstKey.spent());
        QTest::keyClick(b, Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), f.d->AddInd);
    EXPECT_EQ(f.t.app.state.Entry, typed);
    for (int i = 0; i < shown.size(); ++i) EXPECT_EQ(boxes[i]->text(), shown[i]) << boxes[i]->objectName().toStdString();
}

TEST(ExtraDoorsScreen, SaveWritesWhatTheBoxesShowToTheChosenFile) {
    ExtraDoors f;
    f.enter({"AB", "2", "15", "30", "1", "5", "14"});
    const QString file = f.t.jobFile("AB");
    f.t.doubles.dialog.answers = {file};
    f.d->SAVE->click();
    ASSERT_EQ(f.t.doubles.dialog.uses.size(), 1u);
    const FileDialogSettings& used = f.t.doubles.dialog.uses[0].settings;
    EXPECT_EQ(used.filter, "Cabinets (*.cdd)|*.cdd");
    EXPECT_EQ(used.fileName, "AB");
    EXPECT_EQ(used.flags, 2099206u);
    EXPECT_TRUE(used.defaultExt.isEmpty());
    stilecraft::AddedDoorRecord r;
    SetText(r.AddedID, "AB");
    r.NumDoors = 2;
    r.NumFronts = 1;
    r.DoorHeight = 30;  // from the Door Height box
    r.DoorWidth = 15;
    r.FrontHeight = 5;  // from the Front Height box
    r.FrontWidth = 14;
    EXPECT_EQ(ExtraDoors::FileBytes(file), ExtraDoors::Bytes(r));
    EXPECT_TRUE(f.shown().isEmpty());
    EXPECT_TRUE(f.job.jobEntries().isEmpty());
    // A cancelled dialog writes nothing; a file that cannot be written says so.
    f.d->SAVE->click();
    EXPECT_TRUE(f.shown().isEmpty());
    f.t.doubles.dialog.answers = {f.t.jobFile("no such folder/AB")};
    f.d->SAVE->click();
    EXPECT_EQ(f.shown(), QStringList({"THE FILE COULD NOT BE SAVED."}));
}

// An entry of fronts only, or of doors only, as &ADD takes it: the size
// boxes of the group of none left empty read as 0, and so does its count box
// when the group's boxes were never visited.
TEST(ExtraDoorsScreen, SaveWritesAnEntryOfFrontsOnlyOrDoorsOnly) {
    const QString never;
    const struct {
        QStringList boxes;
        stilecraft::AddedDoorSizes sizes;
    } cases[] = {
        {{"FR", "0", "", "", "3", "5 1/2", "14"}, {0, 3, 0, 0, 5.5f, 14}},
        {{"DR", "2", "15", "30", "0", "", ""}, {2, 0, 30, 15, 0, 0}},
        {{"FRONTS", never, never, never, "3", "5 1/2", "14"}, {0, 3, 0, 0, 5.5f, 14}},
        {{"DOORS", "2", "15", "30", never, never, never}, {2, 0, 30, 15, 0, 0}},
    };
    for (const auto& c : cases) {
        ExtraDoors f;
        f.enter(c.boxes);
        const QString file = f.t.jobFile(c.boxes[0] + ".CDD");
        f.t.doubles.dialog.answers = {file};
        f.d->SAVE->click();
        EXPECT_TRUE(f.shown().isEmpty());
        stilecraft::AddedDoorRecord r{c.sizes};
        SetText(r.AddedID, c.boxes[0].toStdString());
        const QByteArray bytes = ExtraDoors::FileBytes(file);
        EXPECT_EQ(bytes.size(), 32);
        EXPECT_EQ(bytes, ExtraDoors::Bytes(r)) << c.boxes[0].toStdString();
    }
}

TEST(ExtraDoorsScreen, SaveReadsEveryBoxBeforeTheDialog) {
    const struct {
        QStringList boxes;
        const char* message;
    } cases[] = {
        {{"", "2", "15", "30", "0", "0", "0"}, "MUST HAVE AN ID TO SAVE."},
        {{"AB", "2", "15", "30", "1", "5", ""}, "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB", "2", "", "30", "0", "", ""}, "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB", "-2", "15", "30", "0", "0", "0"}, "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
    };
    for (const auto& c : cases) {
        ExtraDoors f;
        f.enter(c.boxes);
        f.d->INDFWIDTH->setText(c.boxes.value(6));  // what the box shows, as typed
        f.d->SAVE->click();
        EXPECT_EQ(f.shown(), QStringList({c.message}));
        EXPECT_TRUE(f.t.doubles.dialog.uses.empty());
    }
}

TEST(ExtraDoorsScreen, TheCalculatorStartsByItsProgramName) {
    ExtraDoors f;
    const QString folder = QDir::currentPath();
    f.d->SSCommand2->click();
    EXPECT_EQ(f.t.doubles.launcher.started, QStringList({"RECKONPAD.EXE"}));
    EXPECT_EQ(QDir::currentPath(), folder);  // the working folder is never changed
}
