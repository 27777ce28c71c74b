/*
 * Builds a Tallybook application on the doubles, together with small helpers that tests use to
 * write and read files, drive windows and read list contents. The members depend on their
 * declaration order: the doubles are built from the program folder's path, and the app is built
 * from the doubles' services.
 */
#pragma once
// A Tallybook application on test doubles, with a program folder and a job
// folder of its own, for driving the screens headless.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "platform/doubles/TestDoubles.h"
#include "tallybook/shell/Tallybook.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/SavedCabinets.h"
#include "tests/support/WindowSteps.h"

namespace trevano::tallybook {

struct TallybookTestApp {
    QTemporaryDir folder;
    QTemporaryDir job;
    // Declared after folder, so that folder's path exists when this is built.
    TestServices doubles{folder.path()};
    bool ended = false;
    // The end callback sets ended, which stays false until the app calls it.
    Tallybook app{doubles.services(), [this] { ended = true; }};

    QString programFile(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString jobFile(const QString& name) const { return QDir(job.path()).filePath(name); }

    // A cabinet of the job folder, saved as Boxdesk saves it.
    QString saveCabinet(const QString& name, const CabinetRecord& cabinet) const {
        const QString path = jobFile(name);
        // A failed save fails the test but still returns the path, so the test goes on.
        EXPECT_TRUE(trevano::testing::SaveAsBoxdeskDoes(path.toStdString(), cabinet));
        return path;
    }
    static void writeFile(const QString& path, const QByteArray& bytes) { testsupport::WriteTestFile(path, bytes); }
    static QByteArray readFile(const QString& path) {
        QFile f(path);
        // A file that can't be opened reads as empty, so a missing file looks the same as an empty
        // one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void activate(QWidget& window) { testsupport::ActivateWindow(window); }
    static void settle() { testsupport::SettlePostedEvents(); }
    static QStringList items(const QListWidget* list) {
        QStringList out;
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    static QStringList lines(const std::vector<std::string>& lines) {
        QStringList out;
        for (const std::string& l : lines) out << QString::fromStdString(l);
        return out;
    }
};

}  // namespace trevano::tallybook
