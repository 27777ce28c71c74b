// PRINT ELEVATION on the recording printer: one page per elevation, its
// heading, listing lines and columns for each kind, and its strokes.

#include "boxdesk/elevation/BASEELVN.h"
#include "boxdesk/elevation/PrintElevation.h"
#include "boxdesk/kit/InputScreen.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <iterator>
#include <limits>

namespace trevano {
namespace {

using testing::ExampleBaseCabinet;
using testing::ExampleDrawerStack;
using testing::ExampleOverheadCabinet;

const QString kAt10(9, ' ');

struct PrintElevation : ::testing::Test {
    BoxdeskTestApp t;
    RecordingPrinter& printer() { return t.doubles.printer; }

    // The cabinet shown in the elevation window from its input screen, then printed.
    BASEELVN& printCabinet(const CabinetRecord& cabinet) {
        t.app.state.CurrentCabinet = cabinet;
        InputScreen& screen = t.app.inputScreen(InputScreenFor(cabinet));
        BoxdeskTestApp::activate(screen);
        t.app.showElevation(screen);
        BASEELVN& window = t.app.baseelvn();
        QTest::mouseClick(window.PRINTELV, Qt::LeftButton);
        return window;
    }
    std::vector<PrintOp> lines(std::size_t document = 0) const {
        std::vector<PrintOp> out;
        for (const PrintOp& op : t.doubles.printer.documents.at(document).pages.at(0))
            if (op.kind == PrintOp::Line) out.push_back(op);
        return out;
    }
};

TEST_F(PrintElevation, BaseCabinetPageHeadingListingAndStrokes) {
    CabinetRecord cabinet = ExampleBaseCabinet();
    cabinet.KickExtension = 3;
    SetText(cabinet.KickExtensionSide, "L");
    SetText(cabinet.CabinetNotes, "  scribe left end ");
    const BASEELVN& window = printCabinet(cabinet);
    ASSERT_EQ(printer().documents.size(), 1u);
    const PrintedDocument& doc = printer().documents[0];
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(doc.name, QStringLiteral("Cabinet Elevation SINK LEFT"));  // the PDF stand-in's file name
    ASSERT_EQ(doc.pages.size(), 1u);
    const QStringList expected = {
        QString(35, ' ') + "SMITH KITCHEN",
        kAt10 + "Cabinet: SINK LEFT   " + QString(30, ' ') + "Date: 12/12/2026",
        kAt10 + "Cabinet Length--------------:  30",
        kAt10 + "Cabinet Height--------------:  34 1/2 ",
        kAt10 + "Cabinet Depth---------------:  24",
        kAt10 + "Toe Kick Height-------------:  4",
        kAt10 + "Drawer Opening Height-------:  5",
        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Top Rail Height-------------:  3/4 ",
        kAt10 + "Door Overlay - Ends---------:  5/8 ",
        kAt10 + "Sink Box? (Y/N)-------------:  N",
        kAt10 + "Kick Extension on Left Side of Cabinet.",
        kAt10 + "Cabinet Notes: scribe left end",
    };
    EXPECT_EQ(doc.pageLines(0), expected);
    EXPECT_EQ(window.DATE->text(), QStringLiteral("12/12/2026"));

    // The job name underlined; the listing from two thirds down the page.
    const std::vector<PrintOp>& ops = doc.pages[0];
    for (const PrintOp& op : ops) {
        if (op.kind != PrintOp::Text) continue;
        EXPECT_EQ(op.font.underline, op.text == "SMITH KITCHEN") << op.text.toStdString();
        EXPECT_TRUE(op.font.bold);
        EXPECT_EQ(op.font.points, 12);
        EXPECT_EQ(op.font.name, QStringLiteral("Courier New"));
    }
    const auto listing = std::find_if(ops.begin(), ops.end(), [](const PrintOp& op) {
        return op.kind == PrintOp::Text && op.text.startsWith("Cabinet Length");
    });
    ASSERT_NE(listing, ops.end());
    EXPECT_DOUBLE_EQ(listing->y, (11 * 1440 - 720) * 2.0 / 3);  // the recording printer's page

    // A "B2D1D" with an extension: nine carcase strokes and three front
    // strokes, 14.4 twips wide, the extension's end left of the outline.
    const std::vector<PrintOp> strokes = lines();
    ASSERT_EQ(strokes.size(), 12u);
    for (const PrintOp& s : strokes) EXPECT_DOUBLE_EQ(s.lineWidth, 14.4);
    const double pageWidth = 8.5 * 1440 - 720, inch = pageWidth / 8.125 / 12;
    EXPECT_NEAR(strokes[0].x, pageWidth / 2 - 15 * inch, 0.01);  // top edge from x0
    EXPECT_NEAR(strokes[8].x, pageWidth / 2 - 18 * inch, 0.01);  // end of the extension at x0 - 3 inches
}

TEST_F(PrintElevation, StackOfDrawersAndOverheadListings) {
    CabinetRecord sd = ExampleDrawerStack();
    sd.MiddleFrontHeight = 8;
    printCabinet(sd);
    const QStringList sdLines = printer().documents.at(0).pageLines(0);
    const QStringList sdListing = {
        kAt10 + "Cabinet ID------------------:  DRAWERS 1   ",
        kAt10 + "Cabinet Length--------------:  24",
        kAt10 + "Top Opening Height----------:  5",
        kAt10 + "Number of Remaining Drawers-:  3",
        kAt10 + "Bottom Drawer Height--------:  0",
        kAt10 + "Cabinet Height--------------:  34 1/2 ",
        kAt10 + "Cabinet Depth---------------:  24",
        kAt10 + "Toe Kick Height-------------:  4",
        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Top Rail Height-------------:  3/4 ",
        kAt10 + "Rail Height-----------------:  1 1/2 ",
        kAt10 + "Drawer Front Overlay-Ends---:  5/8 ",
        QString(16, ' ') + "Additional Information:",
        kAt10 + "Remaining Drawer Opening(s) Height---:  7",
        kAt10 + "Cabinet Notes: ",
    };
    EXPECT_EQ(sdLines.mid(2), sdListing);
    // Top rail, eight carcase strokes, two middle runs of two, the top opening's rail.
    EXPECT_EQ(lines(0).size(), 1u + 8 + 4 + 2);

    CabinetRecord oh = ExampleOverheadCabinet({.type = "OHM"});
    oh.OHDoorCount = 1;
    printCabinet(oh);
    const QStringList ohListing = {
        kAt10 + "Cabinet Length--------------:  30",
        kAt10 + "Cabinet Height--------------:  30",
        kAt10 + "Cabinet Depth---------------:  12",
        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Door Overlay - Sides--------:  1/2 ",
        kAt10 + "Number of Doors-------------:  1 ",
        kAt10 + "Cabinet Notes: ",
    };
    EXPECT_EQ(printer().documents.at(1).pageLines(0).mid(2), ohListing);
    EXPECT_EQ(printer().documents.at(1).pages.size(), 1u);
    EXPECT_EQ(lines(1).size(), 10u);
}

TEST_F(PrintElevation, FailuresShowThePrinterErrorAndAreNeverSentLater) {
    printer().failToStart = true;
    printCabinet(ExampleBaseCabinet());
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].text, QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
    EXPECT_EQ(t.doubles.messages.shown[0].title, QStringLiteral("PRINTER ERROR"));
    EXPECT_TRUE(printer().documents.empty());

    printer().failToStart = false;
    printer().failToEnd = true;
    printCabinet(ExampleBaseCabinet());
    EXPECT_EQ(t.doubles.messages.shown.size(), 2u);
    ASSERT_EQ(printer().documents.size(), 1u);
    EXPECT_FALSE(printer().documents[0].ended);

    // The next print is a document of its own: one page, its own strokes.
    printer().failToEnd = false;
    printCabinet(ExampleOverheadCabinet());
    EXPECT_EQ(t.doubles.messages.shown.size(), 2u);
    ASSERT_EQ(printer().documents.size(), 2u);
    EXPECT_TRUE(printer().documents[1].ended);
    EXPECT_EQ(printer().documents[1].pages.size(), 1u);
    EXPECT_EQ(lines(1).size(), 8u);
    // Printing leaves the window and its drawing as they were.
    EXPECT_EQ(t.app.baseelvn().BELEVATN->strokes().size(), 8u);
    EXPECT_TRUE(t.app.baseelvn().isVisible());
}

// The print of a cabinet with a listed value that is no number, and of one
// 1E+30 long (too large for an inch fraction): the printer error, and the
// document abandoned with nothing on it; the window and its drawing stay.
TEST_F(PrintElevation, ACabinetThatCannotBePrintedWholeIsThePrinterError) {
    CabinetRecord nan = ExampleBaseCabinet();
    nan.CabinetDepth = std::numeric_limits<float>::quiet_NaN();
    CabinetRecord huge = ExampleBaseCabinet();
    huge.CabinetLength = 1e30f;
    CabinetRecord stack = ExampleDrawerStack();
    stack.FloorThickness = std::numeric_limits<float>::infinity();  // drawn, not listed
    const CabinetRecord cabinets[] = {nan, huge, stack};
    for (std::size_t i = 0; i < std::size(cabinets); ++i) {
        printCabinet(cabinets[i]);
        ASSERT_EQ(t.doubles.messages.shown.size(), i + 1);
        EXPECT_EQ(t.doubles.messages.shown[i].text, QStringLiteral("A PRINTER ERROR HAS OCCURED!"));
        EXPECT_EQ(t.doubles.messages.shown[i].title, QStringLiteral("PRINTER ERROR"));
        ASSERT_EQ(printer().documents.size(), i + 1);
        const PrintedDocument& doc = printer().documents[i];
        EXPECT_FALSE(doc.ended) << i;
        for (const std::vector<PrintOp>& page : doc.pages)
            for (const PrintOp& op : page) EXPECT_TRUE(op.kind != PrintOp::Text && op.kind != PrintOp::Line) << i;
        EXPECT_TRUE(t.app.baseelvn().isVisible());
    }
}

// On the PDF stand-in of the printer: no file for a page that cannot be
// printed whole; a file for a cabinet whose drawing is beyond a single's
// range but whose listing prints (a kick extension of 3E+38).
TEST(PrintElevationToPdf, APageThatCannotBePrintedWritesNoFile) {
    QTemporaryDir dir;
    qputenv("TREVANO_PRINT_DIR", dir.path().toUtf8());
    QtPrinter printer;
    RecordingMessageBox messages;
    CabinetRecord nan = ExampleBaseCabinet();
    nan.CabinetLength = std::numeric_limits<float>::quiet_NaN();
    CabinetRecord huge = ExampleBaseCabinet();
    huge.CabinetLength = 1e30f;
    trevano::PrintElevation(printer, messages, nan, "12/12/2026");
    trevano::PrintElevation(printer, messages, huge, "12/12/2026");
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    CabinetRecord kicked = ExampleBaseCabinet();
    kicked.KickExtension = 3e38f;
    trevano::PrintElevation(printer, messages, kicked, "12/12/2026");
    qunsetenv("TREVANO_PRINT_DIR");
    EXPECT_EQ(messages.shown.size(), 2u);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.pdf"}).size(), 1);
}

}  // namespace
}  // namespace trevano
