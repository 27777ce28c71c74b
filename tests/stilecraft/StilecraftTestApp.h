#pragma once
// A Stilecraft application on test doubles, with a program folder and a job
// folder of its own, for driving the screens headless.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <limits>

#include "platform/TextLists.h"
#include "platform/doubles/TestDoubles.h"
#include "stilecraft/process/PanelDoorStandards.h"
#include "stilecraft/shell/Stilecraft.h"
#include "tests/stilecraft_core/ShopStandards.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/WindowSteps.h"

namespace trevano {

struct StilecraftTestApp {
    QTemporaryDir folder;
    QTemporaryDir job;
    TestServices doubles{folder.path()};
    bool ended = false;
    Stilecraft app{doubles.services(), [this] { ended = true; }};

    QString programFile(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString jobFile(const QString& name) const { return QDir(job.path()).filePath(name); }

    // A cabinet of the job folder, saved as Boxdesk saves it.
    QString saveCabinet(const QString& name, const CabinetRecord& cabinet) const {
        const QString path = jobFile(name);
        EXPECT_TRUE(testing::SaveAsBoxdeskDoes(path.toStdString(), cabinet));
        return path;
    }
    // "PDSTDS.DAT" in the program folder; at first the worked-example
    // standards, in fractional inches.
    void writeStandards(stilecraft::PanelDoorStandards standards = PanelStandards()) const {
        ASSERT_TRUE(stilecraft::WritePanelDoorStandardsFile(programFile("PDSTDS.DAT").toStdString(), standards));
    }
    static stilecraft::PanelDoorStandards PanelStandards() {
        stilecraft::PanelDoorStandards s = stilecraft::testing::ShopStandards();
        s.Units = 'F';
        return s;
    }
    // The 67 bytes of PanelStandards with one size that is no number.
    static QByteArray StandardsWithNaN(float stilecraft::PanelDoorStandards::*size) {
        stilecraft::PanelDoorStandards s = PanelStandards();
        s.*size = std::numeric_limits<float>::quiet_NaN();
        const stilecraft::PanelDoorStandardsBytes bytes = stilecraft::EncodePanelDoorStandards(s);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    static void writeFile(const QString& path, const QByteArray& bytes) { testsupport::WriteTestFile(path, bytes); }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    static void activate(QWidget& window) { testsupport::ActivateWindow(window); }
    static void settle() { testsupport::SettlePostedEvents(); }
    static std::vector<std::string> texts(const QStringList& list) { return ToStdStrings(list); }
};

}  // namespace trevano
