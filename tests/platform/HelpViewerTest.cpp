// The suite's help viewer: read once, kept while hidden, printed whole or in
// part, a print failure reported.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/ClassicLook.h"
#include "platform/HelpViewer.h"
#include "platform/doubles/TestDoubles.h"

using namespace trevano;

namespace {

// The viewer is built from a fixed design: the window design, the help file name "PANNEL.TXT", the
// text area's twip rectangle, its font, whether it can be edited, the design text " \n", three
// captioned buttons and a final flag.
class Viewer final : public HelpViewer {
public:
    Viewer(const Services& services, bool editable)
        : HelpViewer(services, {{"PDTEXT", "MANUAL.TXT", kDarkTeal, std::nullopt, 9495, 6810},
                                "PANNEL.TXT",
                                {105, 780, 9270, 5355},
                                CourierNewFont(9.75, false),
                                editable,
                                " \n",
                                {"PRINT PANNEL DOOR HELP", {105, 6405, 3135, 255}, CourierNewFont(9.75)},
                                {"&OK", {4020, 6360, 1455, 330}, CourierNewFont(9.75)},
                                {"PRINT SELECTED TEXT ONLY", {6240, 6405, 3135, 255}, CourierNewFont(9.75)},
                                false}) {
        // Each viewer lives on the stack, so OK or closing must only hide it and never delete it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        // The help file is read here once; when it is absent, Text1 keeps the design text.
        load();
    }
};

// The temporary folder stands as the program's folder, and the doubles are built from its path.
// The folder must be declared first so that it exists when the doubles are made.
struct Program {
    QTemporaryDir folder;
    TestServices doubles{folder.path()};
    // The bytes are written exactly as given, so an empty array leaves a present but empty help
    // file.
    void writeHelp(const QByteArray& bytes) {
        QFile f(folder.filePath("PANNEL.TXT"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

}  // namespace

TEST(SharedHelpViewer, WithoutItsFileShowsTheDesignTextAndNoMessage) {
    Program p;
    Viewer v(p.doubles.services(), true);
    EXPECT_EQ(v.Text1->toPlainText(), " \n");
    EXPECT_TRUE(p.doubles.messages.shown.empty());
    // Writing an empty file changes the outcome: the file is read, and Text1 becomes empty instead
    // of keeping " \n".
    p.writeHelp("");
    Viewer empty(p.doubles.services(), true);
    EXPECT_EQ(empty.Text1->toPlainText(), "");
}

TEST(SharedHelpViewer, EditsAreShownAgainAndPrintedButNeverSaved) {
    Program p;
    p.writeHelp("HELP\n");
    Viewer v(p.doubles.services(), true);
    v.show();
    // The cursor starts at the beginning of the text, so the typed note lands before "HELP".
    QTest::keyClicks(v.Text1, "MY NOTE ");
    v.OK->click();
    EXPECT_FALSE(v.isVisible());
    // Showing the viewer again does not read the file again, so the edit survives the hide.
    v.show();
    EXPECT_EQ(v.Text1->toPlainText(), "MY NOTE HELP\n");
    v.Command1->click();
    ASSERT_EQ(p.doubles.printer.documents.size(), 1u);
    EXPECT_EQ(p.doubles.printer.documents.front().name, "PANNEL.TXT");
    // The trailing newline of "MY NOTE HELP\n" gives a second, empty line on the first page.
    EXPECT_EQ(p.doubles.printer.documents.front().pageLines(0), QStringList({"MY NOTE HELP", ""}));
    QFile f(p.folder.filePath("PANNEL.TXT"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "HELP\n");
}

// A failure at the start of the print job and one at its end must each give exactly one message
// with the same text and title.
TEST(SharedHelpViewer, EveryPrintFailureIsReported) {
    for (bool failToStart : {true, false}) {
        Program p;
        p.doubles.printer.failToStart = failToStart;
        p.doubles.printer.failToEnd = !failToStart;
        Viewer v(p.doubles.services(), false);
        v.Command2->click();
        ASSERT_EQ(p.doubles.messages.shown.size(), 1u);
        EXPECT_EQ(p.doubles.messages.shown[0].text, "A PRINTER ERROR HAS OCCURED!");
        EXPECT_EQ(p.doubles.messages.shown[0].title, "PRINTER ERROR");
    }
}
