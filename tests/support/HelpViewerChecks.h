#pragma once
// Checks of a program's help window that every program's help shares: shown
// without its file, keeping the text the user typed while it is hidden,
// printed in its one font.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextCursor>
#include <deque>
#include <functional>

#include "platform/HelpViewer.h"
#include "platform/doubles/TestDoubles.h"
#include "tests/support/WindowSteps.h"

namespace trevano::testsupport {

// A help window shown while its file cannot be read: visible, on one blank
// line, every control inside the window.
inline void CheckShownOnABlankLine(const HelpViewer& h) {
    EXPECT_TRUE(h.isVisible());
    EXPECT_EQ(h.Text1->toPlainText(), " \n");
    for (QWidget* w : {static_cast<QWidget*>(h.Text1), static_cast<QWidget*>(h.Command1), static_cast<QWidget*>(h.OK),
                       static_cast<QWidget*>(h.Command2)})
        EXPECT_TRUE(h.rect().contains(w->geometry())) << w->objectName().toStdString();
}

// Every printed help document ended, its text in "COURIER NEW" 10.
inline void CheckPrintedAsHelpText(const std::deque<PrintedDocument>& documents) {
    for (const PrintedDocument& d : documents) {
        EXPECT_TRUE(d.ended);
        EXPECT_EQ(d.pages[0].front().font.name, "COURIER NEW");
        EXPECT_EQ(d.pages[0].front().font.points, 10);
    }
}

// The help file holds firstLine and a line end; the help is shown, a note
// typed after its text, the file changed, the window hidden by OK and shown
// again: the help still shows the text with the note, not the changed file
// (which holds "CHANGED" afterwards). showHelp shows the program's help and
// returns its window.
inline void CheckOkKeepsTheTypedText(const QString& helpFile, const QString& firstLine,
                                     const std::function<HelpViewer&()>& showHelp) {
    WriteTestFile(helpFile, firstLine.toUtf8() + "\r\n");
    HelpViewer& h = showHelp();
    EXPECT_EQ(h.Text1->toPlainText(), firstLine + "\n");
    h.Text1->moveCursor(QTextCursor::End);
    h.Text1->insertPlainText("my note");
    WriteTestFile(helpFile, "CHANGED");
    h.OK->click();
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(&showHelp(), &h);
    EXPECT_EQ(h.Text1->toPlainText(), firstLine + "\nmy note");
}

}  // namespace trevano::testsupport
