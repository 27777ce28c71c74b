// A running calculator on test doubles, with its program folder in a
// temporary directory.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/doubles/TestDoubles.h"
#include "reckonpad/ui/DisplayLabel.h"
#include "reckonpad/ui/ReckonpadProgram.h"

namespace reckonpad::testing {

// Base fixture: a started calculator program on test doubles, whose program folder is a fresh
// temporary directory for each test.
class ReckonpadWindow : public ::testing::Test {
protected:
    // Members are built in declaration order, not in initializer order: folder before doubles,
    // which use its path, and ends is set to 0 before program, whose end callback counts into it.
    // The body then starts the program.
    ReckonpadWindow() : doubles(folder.path()), program(doubles.services(), [this] { ++ends; }) { program.start(); }

    // Valid only while the main window exists; tests that close it check program.mainWindow()
    // directly.
    Reckonpad& window() { return *program.mainWindow(); }

    QPushButton* button(const QString& name) { return window().findChild<QPushButton*>(name); }

    // Clicks buttons by name, separated by blanks, with the mouse.
    void clickAll(const std::string& names) {
        // Names are split on whitespace, so an empty string clicks nothing. An unknown name makes
        // ASSERT_NE leave clickAll at once, which skips the rest of the names and fails the test.
        std::istringstream in(names);
        std::string name;
        while (in >> name) {
            QPushButton* b = button(QString::fromStdString(name));
            ASSERT_NE(b, nullptr) << name;
            QTest::mouseClick(b, Qt::LeftButton);
        }
    }

    std::string shown(DisplayLabel* display) { return display->text().toStdString(); }

    void writeHelpFile(const QByteArray& bytes) {
        // WriteOnly truncates an existing file, and the QFile closes when it leaves scope, so the
        // whole file is on disk when this returns.
        QFile file(folder.filePath(QStringLiteral("RECKONPAD.TXT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Runs the pending deferred deletions, so closed windows are really gone before the checks
    // that follow.
    static void deleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir folder;
    trevano::TestServices doubles;
    int ends = 0;
    // Declared last, so it is destroyed first, before the doubles and the folder it was built on.
    ReckonpadProgram program;
};

}  // namespace reckonpad::testing
