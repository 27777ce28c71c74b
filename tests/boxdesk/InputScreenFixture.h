#pragma once
// An input screen on a test application, with helpers that type into its
// boxes, move the focus and press its buttons as a user would.

#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/start/QUITDILG.h"
#include "tests/boxdesk/BoxdeskTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace trevano::testing {

template <class Screen>
struct InputScreenFixture {
    BoxdeskTestApp t;
    Screen* screen = nullptr;

    CabinetRecord& cabinet() { return t.app.state.CurrentCabinet; }

    // Shows the screen and makes it the active window.
    void show(Screen& s) {
        screen = &s;
        BoxdeskTestApp::activate(s);
    }
    void focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        BoxdeskTestApp::settle();
    }
    void type(QLineEdit* box, const QString& text) {
        focus(box);
        QTest::keyClicks(box, text);
    }
    // Types into the box, then moves the focus on (to CABID, or from CABID
    // to CABLGTH), which runs the box's leave rule.
    void typeAndLeave(QLineEdit* box, const QString& text) {
        type(box, text);
        focus(box == screen->CABID ? screen->CABLGTH : screen->CABID);
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        BoxdeskTestApp::settle();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }

    QByteArray fileBytes(const QString& name) const {
        QFile f(t.programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray recordBytes(const CabinetRecord& record) {
        const RecordBytes bytes = EncodeCabinetRecord(record);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
    // Enter in each box moves the focus to the control paired with it.
    void expectEnterChain(const std::vector<std::pair<QLineEdit*, QWidget*>>& chain) {
        for (const auto& [box, next] : chain) {
            SCOPED_TRACE(box->objectName().toStdString());
            focus(box);
            QTest::keyClick(box, Qt::Key_Return);
            EXPECT_EQ(focused(), next);
        }
    }
    // Produce Cutlist: the lines of the cut list screen it shows, none when
    // it shows none.
    QStringList produceCutlist() {
        click(screen->PRDCLIST);
        return shownList();
    }
    // The lines of the cut list screen, when it is shown.
    QStringList shownList() {
        CUTLIST* cutlist = t.app.template existing<CUTLIST>();
        return cutlist && cutlist->isVisible() ? cutlist->listLines() : QStringList();
    }
    // After Save Cabinet: the file and the cabinet hold the record, nothing
    // was said, and the screen stays with the focus in its id.
    void expectSaved(const QString& fileName, const CabinetRecord& expected) {
        EXPECT_EQ(fileBytes(fileName), recordBytes(expected));
        EXPECT_EQ(recordBytes(cabinet()), recordBytes(expected));
        EXPECT_TRUE(t.doubles.messages.shown.empty());
        EXPECT_EQ(focused(), screen->CABID);
        EXPECT_TRUE(screen->isVisible());
    }
    // The one use of the file dialog that Save Cabinet made, proposing the
    // name.
    void expectCabinetSaveDialog(const QString& proposedName) {
        ASSERT_EQ(t.doubles.dialog.uses.size(), 1u);
        const ScriptedFileDialog::Use& use = t.doubles.dialog.uses[0];
        EXPECT_TRUE(use.save);
        EXPECT_EQ(use.settings.filter, QStringLiteral("Cabinets (*.cbe)|*.cbe"));
        EXPECT_EQ(use.settings.fileName, proposedName);
        EXPECT_EQ(use.settings.flags, 0x200806u);
        EXPECT_EQ(use.settings.defaultExt, QStringLiteral("cbe"));
    }
    // Save Cabinet, the dialog answered with a name in the program folder:
    // the bytes of the cabinet file written.
    QByteArray saveAs(const QString& name) {
        t.doubles.dialog.answers.push_back(t.programFile(name));
        click(screen->SAVECAB);
        return fileBytes(name + QStringLiteral(".cbe"));
    }
    // Types the text into the box and goes on with Enter from box to box
    // to Produce Cutlist, then presses it with Enter.
    void typeThenEnterThroughProduceCutlist(QLineEdit* box, const QString& text) {
        type(box, text);
        for (int step = 0; step < 4 && focused() != screen->PRDCLIST; ++step) {
            QTest::keyClick(focused(), Qt::Key_Return);
            BoxdeskTestApp::settle();
        }
        ASSERT_EQ(focused(), screen->PRDCLIST);
        QTest::keyClick(screen->PRDCLIST, Qt::Key_Return);
        BoxdeskTestApp::settle();
    }
    // After Produce Cutlist or Save Cabinet on a cabinet whose parts cannot
    // exist: its one message, naming the part, titled "DATA ERROR", the
    // focus where it was, the screen shown, no cut list, no file dialog and
    // no file.
    void expectPartsRefused(QWidget* focusBefore, const char* part) {
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(t.doubles.messages.shown[0].text,
                  QStringLiteral("THE SIZES GIVE A PART OF ZERO OR LESS: %1.").arg(QString::fromLatin1(part)));
        EXPECT_EQ(t.doubles.messages.shown[0].title, QStringLiteral("DATA ERROR"));
        EXPECT_EQ(focused(), focusBefore);
        EXPECT_TRUE(screen->isVisible());
        EXPECT_EQ(t.app.template existing<CUTLIST>(), nullptr);
        EXPECT_TRUE(t.doubles.dialog.uses.empty());
        EXPECT_TRUE(QDir(t.folder.path()).entryList(QDir::Files).isEmpty());
    }
    // RETURN on the cut list screen: the input screen again, active.
    void returnFromCutlist() {
        click(t.app.cutlist().RETURN);
        ASSERT_TRUE(screen->isVisible());
        BoxdeskTestApp::activate(*screen);
    }
    // Exit hides the screen and shows the exit dialog; the window's close
    // box, on the screen shown again, ends the screen and shows the dialog
    // too.
    void expectExitAndCloseBoxShowTheExitDialog(QAbstractButton* exit) {
        click(exit);
        EXPECT_FALSE(screen->isVisible());
        EXPECT_TRUE(t.app.quitdilg().isVisible());
        t.app.quitdilg().hide();

        show(*screen);
        screen->close();
        BoxdeskTestApp::settle();
        EXPECT_EQ(t.app.template existing<Screen>(), nullptr);
        EXPECT_TRUE(t.app.quitdilg().isVisible());
    }
    // A builder's lines as the cut list screen holds them.
    static QStringList Lines(const std::vector<std::string>& lines) {
        QStringList list;
        for (const std::string& line : lines) list << QString::fromStdString(line);
        return list;
    }
};

// How a cabinet whose parts cannot exist meets its refusal: the text typed
// into the box, then Produce Cutlist clicked or reached and pressed by
// Enter, or Save Cabinet clicked with a file name ready in the dialog; and
// the part the refusal names.
enum class PartsRoad { Click, Keyboard, Save };
struct PartsRefusalCase {
    const char* what;
    const char* box;
    const char* text;
    PartsRoad road;
    const char* part;
};

// Each case on a fresh screen that open shows: refused, nothing listed or
// written, the focus on the button pressed.
template <class Fixture>
void ExpectEachPartsRefusal(const std::vector<PartsRefusalCase>& cases, void (*open)(Fixture&)) {
    for (const PartsRefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        open(f);
        f.t.doubles.dialog.answers.push_back(f.t.programFile(QStringLiteral("K1")));
        QLineEdit* box = f.screen->box(c.box);
        ASSERT_NE(box, nullptr);
        QAbstractButton* button = c.road == PartsRoad::Save ? static_cast<QAbstractButton*>(f.screen->SAVECAB)
                                                            : f.screen->PRDCLIST;
        if (c.road == PartsRoad::Keyboard) {
            f.typeThenEnterThroughProduceCutlist(box, QString::fromLatin1(c.text));
        } else {
            f.typeAndLeave(box, QString::fromLatin1(c.text));
            f.click(button);
        }
        f.expectPartsRefused(button, c.part);
    }
}

}  // namespace trevano::testing
