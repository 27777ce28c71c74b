#pragma once
// The overhead screen shown on a test application, with helpers that type
// into its boxes and move the focus as a user would.

#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/ExampleCabinets.h"

#include <QFile>

#include <gtest/gtest.h>

namespace trevano::testing {

struct OverheadScreen {
    BoxdeskTestApp t;
    OVHDSCRN* screen = nullptr;

    CabinetRecord& cabinet() { return t.app.state.CurrentCabinet; }

    // The screen on the reference overhead cabinet of that type and units,
    // filled as after loading it.
    void open(const char* type = "OH2D", const char* units = "F") {
        cabinet() = ExampleOverheadCabinet({.type = type, .units = units});
        screen = &t.app.ovhdscrn();
        screen->fillFromCabinet();
        BoxdeskTestApp::activate(*screen);
    }
    void focus(QWidget* control) {
        control->setFocus(Qt::TabFocusReason);
        BoxdeskTestApp::settle();
    }
    // Replaces the box's text by typing, then moves the focus on (to CABID,
    // or from CABID to CABLGTH), which runs the box's leave rule.
    void typeAndLeave(QLineEdit* box, const QString& text) {
        focus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        focus(box == screen->CABID ? screen->CABLGTH : screen->CABID);
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        BoxdeskTestApp::settle();
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    QString focusedName() const { return focused() ? focused()->objectName() : QString(); }
    std::vector<RecordingMessageBox::Shown>& messages() { return t.doubles.messages.shown; }

    // The lines of the cut list screen, when it is shown.
    QStringList shownList() {
        CUTLIST* cutlist = t.app.existing<CUTLIST>();
        return cutlist && cutlist->isVisible() ? cutlist->listLines() : QStringList();
    }
    QByteArray fileBytes(const QString& name) const {
        QFile f(t.programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray recordBytes(const CabinetRecord& record) {
        const RecordBytes bytes = EncodeCabinetRecord(record);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
    static QStringList Lines(const std::vector<std::string>& lines) {
        QStringList out;
        for (const std::string& line : lines) out << QString::fromStdString(line);
        return out;
    }
};

}  // namespace trevano::testing
