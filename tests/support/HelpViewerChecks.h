#pragma once
// Checks of a program's help window that every program's help shares: it
// keeps the text the user typed while it is hidden.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextCursor>

#include <functional>

#include "platform/HelpViewer.h"

namespace trevano::testsupport {

inline void WriteHelpFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The help file holds firstLine and a line end; the help is shown, a note
// typed after its text, the file changed, the window hidden by OK and shown
// again: the help still shows the text with the note, not the changed file
// (which holds "CHANGED" afterwards). showHelp shows the program's help and
// returns its window.
inline void CheckOkKeepsTheTypedText(const QString& helpFile, const QString& firstLine,
                                     const std::function<HelpViewer&()>& showHelp) {
    WriteHelpFile(helpFile, firstLine.toUtf8() + "\r\n");
    HelpViewer& h = showHelp();
    EXPECT_EQ(h.Text1->toPlainText(), firstLine + "\n");
    h.Text1->moveCursor(QTextCursor::End);
    h.Text1->insertPlainText("my note");
    WriteHelpFile(helpFile, "CHANGED");
    h.OK->click();
    EXPECT_FALSE(h.isVisible());
    EXPECT_EQ(&showHelp(), &h);
    EXPECT_EQ(h.Text1->toPlainText(), firstLine + "\nmy note");
}

}  // namespace trevano::testsupport
