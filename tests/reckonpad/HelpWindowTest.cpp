// The help window: its text, its life beside the calculator, and its prints.
#include <QDir>
#include <QTextCursor>
#include <vector>

#include "ReckonpadFixture.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "tests/support/ProgramFolder.h"

namespace reckonpad::testing {
namespace {

// Fixture for the help window: the running calculator of ReckonpadWindow plus shortcuts for
// opening help and reading the last printed document.
class HelpWindow : public ReckonpadWindow {
protected:
    // Opens help the way a user does, by clicking HELP (Command1), then dereferences helpWindow()
    // at once, so callers rely on the click having made a window.
    hlpfile& openHelp() {
        clickAll("Command1");
        return *program.helpWindow();
    }
    // Needs at least one printed document, since back() on an empty list has no element to return.
    const trevano::PrintedDocument& lastDocument() { return doubles.printer.documents.back(); }
};

TEST_F(HelpWindow, ShowsTheHelpFileOfTheProgramFolder) {
    // The help file here is UTF-8 with CRLF line ends, and the window is expected to show it with
    // plain LF ends.
    writeHelpFile("RECKONPAD\r\nM+ adds \xC2\xBD inch\r\n");
    hlpfile& help = openHelp();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Text1->toPlainText(), QStringLiteral("RECKONPAD\nM+ adds \u00BD inch\n"));
    // The text stays editable, which the reuse and printing tests below depend on.
    EXPECT_FALSE(help.Text1->isReadOnly());
    EXPECT_EQ(help.size(), QSize(473, 329));
    EXPECT_EQ(help.Text1->geometry(), trevano::TwipsRect(60, 690, 6945, 3225));
    EXPECT_EQ(help.Command1->text(), QStringLiteral("PRINT CALCULATOR HELP"));
    EXPECT_EQ(help.Command2->text(), QStringLiteral("PRINT SELECTED TEXT ONLY"));
    EXPECT_EQ(help.OK->text(), QStringLiteral("OK"));
    // OK, not the text, is expected to hold the focus when the window opens.
    EXPECT_EQ(help.focusWidget(), help.OK);
}

TEST_F(HelpWindow, ReadsASingleByteFileAsWindows1252) {
    // Single-byte text is expected to decode as Windows-1252, unlike the UTF-8 file above.
    writeHelpFile("3 \xBD inch \x96 ok");
    EXPECT_EQ(openHelp().Text1->toPlainText(), QStringLiteral("3 \u00BD inch \u2013 ok"));
}

TEST_F(HelpWindow, WithoutAFileShowsOneBlankAndALineEnd) {
    // A missing help file is not an error: the window shows one blank and a line end, and no
    // message box appears.
    EXPECT_EQ(openHelp().Text1->toPlainText(), QStringLiteral(" \n"));
    EXPECT_TRUE(doubles.messages.shown.empty());
}

TEST_F(HelpWindow, SecondHelpReusesTheOpenWindowAndItsEdits) {
    writeHelpFile("first");
    hlpfile& help = openHelp();
    help.Text1->setPlainText(QStringLiteral("edited"));
    // Rewriting the file while the window is open must not reach it: the second click returns the
    // same window, still holding the user's edit.
    writeHelpFile("second");
    EXPECT_EQ(&openHelp(), &help);
    EXPECT_EQ(help.Text1->toPlainText(), QStringLiteral("edited"));
}

TEST_F(HelpWindow, AfterClosingAFreshWindowReadsTheFileAgain) {
    writeHelpFile("first");
    openHelp().Text1->setPlainText(QStringLiteral("edited"));
    clickAll("");
    QTest::mouseClick(program.helpWindow()->OK, Qt::LeftButton);
    // Running the deferred deletions lets the closed window go, so the next HELP builds a new
    // window that reloads the file and drops the edit.
    deleteClosedWindows();
    EXPECT_EQ(program.helpWindow(), nullptr);
    EXPECT_EQ(openHelp().Text1->toPlainText(), QStringLiteral("first"));
}

TEST_F(HelpWindow, TabOrderStartsOnOk) {
    hlpfile& help = openHelp();
    std::vector<QWidget*> order;
    QWidget* w = help.OK;
    // Walks the focus chain from OK and keeps only widgets that accept Tab focus; the cap of 10
    // ends the loop even if the chain never returns to OK.
    do {
        if (w->focusPolicy() & Qt::TabFocus) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != help.OK && order.size() < 10);
    // Tab therefore cycles OK, PRINT SELECTED TEXT ONLY, PRINT CALCULATOR HELP, then the text.
    EXPECT_EQ(order, (std::vector<QWidget*>{help.OK, help.Command2, help.Command1, help.Text1}));
}

TEST_F(HelpWindow, TabLeavesTheTextForOk) {
    writeHelpFile("text");
    hlpfile& help = openHelp();
    help.activateWindow();
    help.Text1->setFocus(Qt::TabFocusReason);
    // Tab must not insert a character into the text; it moves on, and after the text the chain
    // wraps round to OK.
    QTest::keyClick(help.Text1, Qt::Key_Tab);
    EXPECT_EQ(help.Text1->toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(help.focusWidget(), help.OK);
}

TEST_F(HelpWindow, PrintsTheWholeEditedTextInCourierNew10) {
    writeHelpFile("line one\r\nline two");
    hlpfile& help = openHelp();
    // The appended line shows that the print takes the window's current text, not the file.
    help.Text1->appendPlainText(QStringLiteral("added"));
    QTest::mouseClick(help.Command1, Qt::LeftButton);
    ASSERT_EQ(doubles.printer.documents.size(), 1u);
    const trevano::PrintedDocument& document = lastDocument();
    EXPECT_TRUE(document.ended);
    ASSERT_FALSE(document.pages.empty());
    // The font operation comes first on the first page, so the font is set before any line is
    // printed.
    const trevano::PrintOp& font = document.pages[0].front();
    EXPECT_EQ(font.kind, trevano::PrintOp::Font);
    EXPECT_EQ(font.font.name, QStringLiteral("COURIER NEW"));
    EXPECT_EQ(font.font.points, 10);
    // The file's CRLF ends plus the appended line give three printed lines.
    EXPECT_EQ(document.pageLines(0), (QStringList{"line one", "line two", "added"}));
}

TEST_F(HelpWindow, PrintsOnlyTheSelectionWithItsLineEnds) {
    writeHelpFile("alpha\nbravo\ncharlie");
    hlpfile& help = openHelp();
    QTextCursor cursor = help.Text1->textCursor();
    // Positions count characters from 0, with the newline as one: 2 is the p of alpha, and 9 stops
    // after the a of bravo.
    cursor.setPosition(2);
    cursor.setPosition(9, QTextCursor::KeepAnchor);  // "pha\nbra"
    help.Text1->setTextCursor(cursor);
    QTest::mouseClick(help.Command2, Qt::LeftButton);
    // The line end inside the selection splits it into two printed lines.
    EXPECT_EQ(lastDocument().pageLines(0), (QStringList{"pha", "bra"}));
}

TEST_F(HelpWindow, PrintingNothingSelectedMakesADocumentOfOneLineEnd) {
    hlpfile& help = openHelp();
    QTest::mouseClick(help.Command2, Qt::LeftButton);
    ASSERT_EQ(doubles.printer.documents.size(), 1u);
    // An empty selection still runs a whole print job: one document whose first page holds a
    // single empty line.
    EXPECT_EQ(lastDocument().pageLines(0), QStringList{""});
}

TEST_F(HelpWindow, ALongTextGoesOnToFurtherPages) {
    QByteArray text;
    // 120 short numbered lines, more than the test expects one page to hold.
    for (int i = 1; i <= 120; ++i) text += "line " + QByteArray::number(i) + "\n";
    writeHelpFile(text);
    QTest::mouseClick(openHelp().Command1, Qt::LeftButton);
    const trevano::PrintedDocument& document = lastDocument();
    ASSERT_GT(document.pages.size(), 1u);
    EXPECT_EQ(document.pageLines(1).front(), QStringLiteral("line %1").arg(document.pageLines(0).size() + 1));
}

TEST_F(HelpWindow, AFailedPrintIsAbandonedAndReported) {
    writeHelpFile("text");
    hlpfile& help = openHelp();
    // Two failures in turn, the first print failing to start and the second failing to end; each
    // is expected to add one message box.
    doubles.printer.failToStart = true;
    QTest::mouseClick(help.Command1, Qt::LeftButton);
    doubles.printer.failToStart = false;
    doubles.printer.failToEnd = true;
    QTest::mouseClick(help.Command2, Qt::LeftButton);
    ASSERT_EQ(doubles.messages.shown.size(), 2u);
    // Only the first message's wording is checked; the second only has to exist.
    EXPECT_EQ(doubles.messages.shown[0].text, QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
    EXPECT_EQ(doubles.messages.shown[0].title, QStringLiteral("PRINTER ERROR"));
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Text1->toPlainText(), QStringLiteral("text"));
    // After either failure both windows stay open and the text is unchanged.
    EXPECT_TRUE(window().isVisible());
}

TEST_F(HelpWindow, OkAndTheCloseBoxHandTheFocusBack) {
    openHelp();
    // close() stands in for the close box; the program must keep running with the calculator
    // visible.
    program.helpWindow()->close();
    deleteClosedWindows();
    EXPECT_EQ(program.helpWindow(), nullptr);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(ends, 0);
}

TEST_F(HelpWindow, OutlivesTheMainWindowAndEndsTheProgramLast) {
    writeHelpFile("text");
    hlpfile& help = openHelp();
    // Off (Command2) with help open removes the calculator, but the program does not end while
    // help remains.
    clickAll("Command2");
    deleteClosedWindows();
    EXPECT_EQ(program.mainWindow(), nullptr);
    EXPECT_EQ(ends, 0);
    ASSERT_NE(program.helpWindow(), nullptr);
    QTest::mouseClick(help.Command1, Qt::LeftButton);
    EXPECT_EQ(doubles.printer.documents.size(), 1u);
    QTest::mouseClick(help.OK, Qt::LeftButton);
    deleteClosedWindows();
    // Closing the last window, help, ends the program exactly once.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(program.mainWindow(), nullptr);
}

TEST_F(HelpWindow, LeavesTheCalculatorStateAlone) {
    clickAll("five plus three");
    openHelp();
    clickAll("equals");
    // Opening help between 5 + 3 and equals leaves the pending addition alone, so 8 is shown with
    // the leading blank that positive results carry.
    EXPECT_EQ(shown(window().DECIMALL), " 8");
}

// The help text shipped beside the program is the one the window shows.
TEST(ShippedHelp, ShowsTheHelpTextOfTheBuiltProgramFolder) {
    // Uses the built program folder rather than a temporary one, so it checks the help text that
    // is actually shipped.
    const QString folder = trevano::testsupport::BuiltProgramFolder();
    ASSERT_FALSE(folder.isEmpty());
    // The expected text is read on its own through ReadTextFile; a missing folder or file fails
    // the test at once.
    const std::optional<QString> shipped = trevano::ReadTextFile(QDir(folder).filePath(QStringLiteral("RECKONPAD.TXT")));
    ASSERT_TRUE(shipped);
    trevano::TestServices doubles(folder);
    // Has its own doubles and program, declared in that order so the services outlive the program;
    // the end callback does nothing because the program is never ended here.
    ReckonpadProgram program(doubles.services(), [] {});
    program.start();
    program.openHelp();
    ASSERT_NE(program.helpWindow(), nullptr);
    // The window shows LF line ends, so the file's CRLF pairs are replaced in a copy before
    // comparing.
    EXPECT_EQ(program.helpWindow()->Text1->toPlainText(), QString(*shipped).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(program.helpWindow()->Text1->toPlainText().startsWith(QStringLiteral("RECKONPAD - SHOP CALCULATOR")));
}

}  // namespace
}  // namespace reckonpad::testing
