// The help window: "PANNEL.TXT" shown, kept with the user's edits while
// hidden, printed whole or in part; every print failure reported.
#include <gtest/gtest.h>

#include "platform/TextFiles.h"
#include "stilecraft/help/PDTEXT.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/HelpViewerChecks.h"
#include "tests/support/ProgramFolder.h"

using namespace trevano;

// With no PANNEL.TXT written into the test's folder, a click on the job screen's SSCommand1 still
// makes the help window. It opens on an empty line, keeps its MANUAL.TXT title and print caption,
// and raises no message box.
TEST(HelpWindow, WithoutItsFileOpensOnABlankLineAndSaysNothing) {
    StilecraftTestApp t;
    t.app.pdselect().SSCommand1->click();
    PDTEXT* h = t.app.existing<PDTEXT>();
    ASSERT_NE(h, nullptr);
    testsupport::CheckShownOnABlankLine(*h);
    EXPECT_EQ(h->windowTitle(), "MANUAL.TXT");
    EXPECT_EQ(h->Command1->text(), "PRINT PANNEL DOOR HELP");
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST(HelpWindow, OkKeepsTheTextWithItsEditsAndTheWindowBoxUnloadsIt) {
    StilecraftTestApp t;
    // The lambda is how the shared check reaches the window: it shows the help through the app,
    // then returns the window.
    testsupport::CheckOkKeepsTheTypedText(t.programFile("PANNEL.TXT"), "PANEL DOORS", [&]() -> HelpViewer& {
        t.app.showHelp();
        return t.app.pdtext();
    });
    PDTEXT& h = t.app.pdtext();
    h.SSCommand3->click();  // the strip's EXIT leaves the help as OK does
    EXPECT_FALSE(h.isVisible());
    EXPECT_FALSE(t.ended);
    t.app.showHelp();
    // The window box, unlike EXIT, unloads the window. settle() lets the pending deletion run, so
    // existing() finds nothing and the next pdtext() makes a new window, which must still hold the
    // text the check above left.
    h.close();
    StilecraftTestApp::settle();
    EXPECT_EQ(t.app.existing<PDTEXT>(), nullptr);
    EXPECT_EQ(t.app.pdtext().Text1->toPlainText(), "CHANGED");
}

TEST(HelpWindow, PrintsTheWholeTextOrTheSelectionInCourierNew10) {
    StilecraftTestApp t;
    // In the text ONE, newline, TWO, newline, the T of TWO sits at position 4, so the selection
    // from 4 to 6 below is "TW". The trailing newline is why the whole print ends in an empty
    // line.
    StilecraftTestApp::writeFile(t.programFile("PANNEL.TXT"), "ONE\nTWO\n");
    PDTEXT& h = t.app.pdtext();
    h.Command2->click();  // nothing selected: an empty document
    h.Command1->click();
    QTextCursor c = h.Text1->textCursor();
    c.setPosition(4);
    c.setPosition(6, QTextCursor::KeepAnchor);
    h.Text1->setTextCursor(c);
    h.Command2->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 3u);
    EXPECT_EQ(t.doubles.printer.documents[0].pageLines(0), QStringList({""}));
    EXPECT_EQ(t.doubles.printer.documents[1].pageLines(0), QStringList({"ONE", "TWO", ""}));
    EXPECT_EQ(t.doubles.printer.documents[2].pageLines(0), QStringList({"TW"}));
    testsupport::CheckPrintedAsHelpText(t.doubles.printer.documents);
}

TEST(HelpWindow, APrintFailureIsReported) {
    StilecraftTestApp t;
    // failToEnd makes the printer double fail when the document is ended. The window is never
    // shown, so printing is checked without it.
    t.doubles.printer.failToEnd = true;
    t.app.pdtext().Command1->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
    EXPECT_EQ(t.doubles.messages.shown[0].title, "PRINTER ERROR");
}

TEST(HelpWindow, ShowsTheGuideShippedInTheProgramFolder) {
    StilecraftTestApp t;
    // The guide built beside the program is read first, so the comparison is with its exact text
    // rather than with a copy held in the test.
    const QString shipped = QDir(testsupport::BuiltProgramFolder()).filePath("PANNEL.TXT");
    const std::optional<QString> guide = ReadTextFile(shipped);
    ASSERT_TRUE(guide);
    ASSERT_TRUE(QFile::copy(shipped, t.programFile("PANNEL.TXT")));
    t.app.showHelp();
    EXPECT_EQ(t.app.pdtext().Text1->toPlainText(), *guide);
    EXPECT_TRUE(guide->contains("STILECRAFT"));
    EXPECT_TRUE(guide->contains("PRINT PANNEL DOOR HELP"));
}

TEST(HelpWindow, ShownWithTheFocusOnAControlNeverItsExit) {
    StilecraftTestApp t;
    t.app.start();
    // A real mouse click, then waiting for activation and settling, lets the window's own focus
    // handling run as it does for a user.
    QTest::mouseClick(t.app.pdselect().SSCommand1, Qt::LeftButton);
    PDTEXT& h = t.app.pdtext();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&h));
    StilecraftTestApp::settle();
    // Its OK, where its Tab order starts, not the window alone.
    EXPECT_EQ(QApplication::focusWidget(), h.OK);
}
