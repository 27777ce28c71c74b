#pragma once
// The base cabinet screen shown on a test application, with helpers that
// type into its boxes and move the focus as a user would.

#include "boxdesk/base/BASESCRN.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/ExampleCabinets.h"

#include <QFile>

#include <gtest/gtest.h>

namespace trevano::testing {

struct BaseScreen {
    BoxdeskTestApp t;
    BASESCRN* screen = nullptr;

    CabinetRecord& cabinet() { return t.app.state.CurrentCabinet; }

    // The screen on a cabinet of the given type and units, as after ACCEPT
    // (the boxes other screens fill are left empty).
    void open(const char* type = "B2D1D", const char* units = "D", float kickHeight = 4) {
        CabinetRecord& c = cabinet();
        SetText(c.Orientation, "B");
        SetText(c.CabinetType, type);
        SetText(c.Units, units);
        c.KickHeight = kickHeight;
        screen = &t.app.basescrn();
        BoxdeskTestApp::activate(*screen);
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

    // The worked example on the screen, its id and length typed in.
    void openExample(const char* units = "F") {
        cabinet() = ExampleBaseCabinet({.units = units});
        const CabinetRecord example = cabinet();
        open("B2D1D", units, example.KickHeight);
        screen->CABID->setText(QStringLiteral("SINK LEFT"));
        screen->CABLGTH->setText(QString::fromStdString(DimensionText(example.CabinetLength, units[0])));
    }
    QByteArray fileBytes(const QString& name) const {
        QFile f(t.programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray recordBytes(const CabinetRecord& record) {
        const RecordBytes bytes = EncodeCabinetRecord(record);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size()));
    }
};

}  // namespace trevano::testing
