#pragma once
// A Boxdesk application on test doubles, with a program folder of its own,
// for driving the screens headless.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "boxdesk/shell/Boxdesk.h"
#include "common/CabinetRecord.h"
#include "platform/doubles/TestDoubles.h"
#include "tests/support/WindowSteps.h"

namespace trevano {

struct BoxdeskTestApp {
    QTemporaryDir folder;
    TestServices doubles{folder.path()};
    bool ended = false;
    Boxdesk app{doubles.services(), [this] { ended = true; }};

    QString programFile(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // "KELOSTDS.DAT" in the program folder.
    void writeStandards(const CabinetRecord& standards) const {
        WriteRecordFile(programFile("KELOSTDS.DAT").toStdString(), standards);
    }
    static void activate(QWidget& window) { testsupport::ActivateWindow(window); }
    // How many characters typing leaves in an empty box (a disabled one
    // enabled for the typing); the box keeps its text and state.
    static int typedLimit(QLineEdit* box) {
        const QString text = box->text();
        const bool enabled = box->isEnabled();
        box->setEnabled(true);
        box->clear();
        QTest::keyClicks(box, QString(200, u'7'));
        const int typed = int(box->text().size());
        box->setText(text);
        box->setEnabled(enabled);
        return typed;
    }
    static void settle() { testsupport::SettlePostedEvents(); }
};

}  // namespace trevano
