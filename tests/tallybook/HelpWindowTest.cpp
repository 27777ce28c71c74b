// The help window: "TALLIES.TXT" shown, kept with the user's edits while
// hidden, printed whole or in part; every print failure reported.
#include <gtest/gtest.h>

#include "tallybook/help/REPTEXT.h"
#include "tallybook/jobscreen/REPSELECT.h"
#include "tests/support/HelpViewerChecks.h"
#include "tests/support/ProgramFolder.h"
#include "tests/tallybook/TallybookTestApp.h"

using namespace trevano;
using namespace trevano::tallybook;

TEST(HelpWindow, WithoutItsFileOpensOnABlankLineAndSaysNothing) {
    TallybookTestApp t;
    t.app.repselect().SSCommand1->click();
    REPTEXT* h = t.app.existing<REPTEXT>();
    ASSERT_NE(h, nullptr);
    testsupport::CheckShownOnABlankLine(*h);
    EXPECT_EQ(h->windowTitle(), "TALLIES.TXT");
    EXPECT_EQ(h->Command1->text(), "PRINT MASTER CUTLIST HELP");
    EXPECT_EQ(h->OK->text(), "&OK");
    EXPECT_EQ(h->Command2->text(), "PRINT SELECTED TEXT ONLY");
    EXPECT_EQ(h->focusWidget(), h->OK);
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST(HelpWindow, AnEmptyFileLeavesTheTextEmpty) {
    TallybookTestApp t;
    TallybookTestApp::writeFile(t.programFile("TALLIES.TXT"), "");
    t.app.showHelp();
    EXPECT_EQ(t.app.reptext().Text1->toPlainText(), "");
}

TEST(HelpWindow, OkKeepsTheTextWithItsEditsAndTheWindowBoxUnloadsIt) {
    TallybookTestApp t;
    testsupport::CheckOkKeepsTheTypedText(t.programFile("TALLIES.TXT"), "MASTER LISTS", [&]() -> HelpViewer& {
        t.app.showHelp();
        return t.app.reptext();
    });
    REPTEXT& h = t.app.reptext();
    h.close();
    TallybookTestApp::settle();
    EXPECT_EQ(t.app.existing<REPTEXT>(), nullptr);
    EXPECT_EQ(t.app.reptext().Text1->toPlainText(), "CHANGED");
    EXPECT_FALSE(t.ended);
}

TEST(HelpWindow, PrintsTheTypedTextWholeOrTheSelectionAndNeverSavesIt) {
    TallybookTestApp t;
    TallybookTestApp::writeFile(t.programFile("TALLIES.TXT"), "ONE\nTWO\n");
    REPTEXT& h = t.app.reptext();
    h.Text1->moveCursor(QTextCursor::End);
    h.Text1->insertPlainText("MINE");
    h.Command1->click();
    QTextCursor c = h.Text1->textCursor();
    c.setPosition(4);
    c.setPosition(6, QTextCursor::KeepAnchor);
    h.Text1->setTextCursor(c);
    h.Command2->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 2u);
    EXPECT_EQ(t.doubles.printer.documents[0].pageLines(0), QStringList({"ONE", "TWO", "MINE"}));
    EXPECT_EQ(t.doubles.printer.documents[1].pageLines(0), QStringList({"TW"}));
    testsupport::CheckPrintedAsHelpText(t.doubles.printer.documents);
    EXPECT_EQ(TallybookTestApp::readFile(t.programFile("TALLIES.TXT")), "ONE\nTWO\n");
}

TEST(HelpWindow, APrintFailureIsReported) {
    for (bool noPrinter : {true, false}) {
        TallybookTestApp t;
        t.doubles.printer.failToStart = noPrinter;
        t.doubles.printer.failToEnd = !noPrinter;
        t.app.reptext().Command2->click();
        ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(t.doubles.messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
        EXPECT_EQ(t.doubles.messages.shown[0].title, "PRINTER ERROR");
    }
}

TEST(HelpWindow, TheShippedHelpTextIsReadFromTheProgramFolder) {
    TestServices doubles(trevano::testsupport::BuiltProgramFolder());
    Tallybook app(doubles.services(), [] {});
    app.showHelp();
    const QString text = app.reptext().Text1->toPlainText();
    EXPECT_TRUE(text.contains("PRODUCE CUTLIST"));
    EXPECT_TRUE(text.contains("SAVE AS TEXT"));
}
