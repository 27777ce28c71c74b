// The help viewer and the typical-box pictures.
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/help/SampleCabs.h"
#include "boxdesk/help/TXTFILE.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace trevano;

namespace {

// Replaces any earlier content of path with bytes. ASSERT_TRUE in a void helper returns only from
// the helper when it fails, so the calling test goes on. The QFile closes when it leaves scope, so
// the bytes are on disk before the viewer reads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// No KMANUAL.TXT is written, so the viewer holds a single blank, and no message box appears for
// the missing manual.
TEST(HelpViewer, WithoutTheManualShowsASingleBlank) {
    BoxdeskTestApp t;
    TXTFILE& h = t.app.txtfile();
    EXPECT_EQ(h.Text1->toPlainText(), QStringLiteral(" "));
    EXPECT_EQ(h.windowTitle(), QStringLiteral("KMANUAL.TXT"));
    // Every control inside the window.
    for (QWidget* w : {static_cast<QWidget*>(h.Text1), static_cast<QWidget*>(h.Command5), static_cast<QWidget*>(h.Command2)})
        EXPECT_TRUE(h.rect().contains(w->geometry())) << w->objectName().toStdString();
    EXPECT_TRUE(t.doubles.messages.shown.empty());
}

TEST(HelpViewer, ReadsTheManualOnceAndKeepsItWhileHidden) {
    BoxdeskTestApp t;
    WriteFile(t.programFile("KMANUAL.TXT"), "BOXDESK\r\nline two\r\n");
    TXTFILE& h = t.app.txtfile();
    // The CRLF pairs come back as plain line feeds: "BOXDESK\r\nline two\r\n" reads as
    // "BOXDESK\nline two\n".
    EXPECT_EQ(h.Text1->toPlainText(), QStringLiteral("BOXDESK\nline two\n"));
    h.show();
    // The file changes while the viewer exists. OK only hides the window, so showing it again
    // keeps the first text; the manual is read when the window is created, not at each show.
    WriteFile(t.programFile("KMANUAL.TXT"), "CHANGED");
    h.OK->click();
    EXPECT_FALSE(h.isVisible());
    h.show();
    EXPECT_EQ(h.Text1->toPlainText(), QStringLiteral("BOXDESK\nline two\n"));
    // Closed by its window box it is unloaded; the next show reads again.
    h.close();
    // Only after settle is the closed viewer gone from existing<TXTFILE>(). txtfile() then builds
    // a new one, which reads the file again and shows "CHANGED".
    BoxdeskTestApp::settle();
    EXPECT_EQ(t.app.existing<TXTFILE>(), nullptr);
    EXPECT_EQ(t.app.txtfile().Text1->toPlainText(), QStringLiteral("CHANGED"));
}

TEST(HelpViewer, LongLinesWrapWithNoSidewaysScrolling) {
    BoxdeskTestApp t;
    // One 300-character line with no break point. It must still wrap: the horizontal bar stays
    // hidden with maximum 0, and the wrapped rows bring up the vertical bar.
    WriteFile(t.programFile("KMANUAL.TXT"), QByteArray(300, 'W') + "\n");
    TXTFILE& h = t.app.txtfile();
    h.show();
    // Pending events are processed so the layout, and with it the scroll bars, reflects the
    // wrapped text before they are checked.
    QApplication::processEvents();
    EXPECT_FALSE(h.Text1->horizontalScrollBar()->isVisible());
    EXPECT_EQ(h.Text1->horizontalScrollBar()->maximum(), 0);
    EXPECT_TRUE(h.Text1->verticalScrollBar()->isVisible());
}

TEST(HelpViewer, PrintsTheWholeTextInCourierNew10) {
    BoxdeskTestApp t;
    WriteFile(t.programFile("KMANUAL.TXT"), "FIRST\n  SECOND\n");
    TXTFILE& h = t.app.txtfile();
    // Command1 prints the whole text. The newline after "  SECOND" gives a third, empty line, and
    // leading blanks are printed as they are.
    h.Command1->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 1u);
    const PrintedDocument& doc = t.doubles.printer.documents.front();
    EXPECT_TRUE(doc.ended);
    EXPECT_EQ(doc.pageLines(0), QStringList({"FIRST", "  SECOND", ""}));
    EXPECT_EQ(doc.pages[0].front().font.name, QStringLiteral("COURIER NEW"));
    EXPECT_DOUBLE_EQ(doc.pages[0].front().font.points, 10);
}

TEST(HelpViewer, PrintSelectedWithNothingSelectedPrintsOneEmptyLine) {
    BoxdeskTestApp t;
    TXTFILE& h = t.app.txtfile();
    // Command2 prints the selection; with nothing selected, a document with one empty line is
    // still printed.
    h.Command2->click();
    ASSERT_EQ(t.doubles.printer.documents.size(), 1u);
    EXPECT_EQ(t.doubles.printer.documents.front().pageLines(0), QStringList({""}));
}

TEST(HelpViewer, PrintSelectedPrintsOnlyTheSelection) {
    BoxdeskTestApp t;
    WriteFile(t.programFile("KMANUAL.TXT"), "ONE\nTWO\nTHREE\n");
    TXTFILE& h = t.app.txtfile();
    QTextCursor c = h.Text1->textCursor();
    // Positions count plain-text characters. "ONE\n" takes 0 to 3, so 4 is the T of "TWO" and 11
    // ends after "THR". The line feed inside the selection splits it into two printed lines.
    c.setPosition(4);
    c.setPosition(11, QTextCursor::KeepAnchor);  // "TWO\nTHR"
    h.Text1->setTextCursor(c);
    h.Command2->click();
    EXPECT_EQ(t.doubles.printer.documents.front().pageLines(0), QStringList({"TWO", "THR"}));
}

TEST(HelpViewer, APrinterFailureIsReported) {
    BoxdeskTestApp t;
    // The printer double fails at the start of the job; exactly one message, titled "PRINTER
    // ERROR", must follow.
    t.doubles.printer.failToStart = true;
    t.app.txtfile().Command1->click();
    ASSERT_EQ(t.doubles.messages.shown.size(), 1u);
    EXPECT_EQ(t.doubles.messages.shown[0].title, QStringLiteral("PRINTER ERROR"));
}

TEST(TypicalBoxes, EachButtonShowsOneWindowWithOnePicture) {
    BoxdeskTestApp t;
    TXTFILE& h = t.app.txtfile();
    h.show();
    // Command4, Command5 and Command3 each retitle the same SampleCabs window and leave exactly
    // one picture shown. isHidden reads each picture's own flag, whether or not the window is on
    // screen.
    h.Command4->click();
    SampleCabs* w = t.app.existing<SampleCabs>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Typical European Sink Box"));
    EXPECT_FALSE(w->TypSink->isHidden());
    EXPECT_TRUE(w->TypBase->isHidden());
    EXPECT_TRUE(w->TypeOh->isHidden());
    h.Command5->click();
    // Pointer equality shows that the second button reused the window rather than creating
    // another.
    EXPECT_EQ(t.app.existing<SampleCabs>(), w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Typical European Overhead Box"));
    EXPECT_FALSE(w->TypeOh->isHidden());
    EXPECT_TRUE(w->TypSink->isHidden());
    EXPECT_TRUE(w->TypBase->isHidden());
    h.Command3->click();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Typical European Base Box"));
    EXPECT_FALSE(w->TypBase->isHidden());
    // RETURN leaves the pictures open.
    h.OK->click();
    EXPECT_TRUE(w->isVisible());
    // Closed, the next button creates it again.
    w->close();
    // Once settle has run, the closed window is gone, and Command3 must create a new one.
    BoxdeskTestApp::settle();
    EXPECT_EQ(t.app.existing<SampleCabs>(), nullptr);
    h.Command3->click();
    EXPECT_NE(t.app.existing<SampleCabs>(), nullptr);
}

TEST(TypicalBoxes, DrawingsNameTheirParts) {
    EXPECT_EQ(TypicalBoxParts(TypicalBox::Base),
              QStringList({"Short Partition", "Nailer", "Top Support", "Top Rail", "Rail", "Back", "End", "Floor", "Kick"}));
    EXPECT_EQ(TypicalBoxParts(TypicalBox::Sink),
              QStringList({"Top Support", "Nailer", "Rail", "Back", "End", "Floor", "Kick"}));
    EXPECT_EQ(TypicalBoxParts(TypicalBox::Overhead),
              QStringList({"Top", "Upper Nailer", "End", "Back", "Lower Nailer", "Bottom"}));
    // Each drawing paints something on white.
    for (TypicalBox kind : {TypicalBox::Base, TypicalBox::Sink, TypicalBox::Overhead}) {
        // The image starts black, so white at (2,2) can only come from the painting. The centre
        // (244,226) of the 488x452 rectangle must not be white, so each drawing puts something in
        // its middle.
        QImage image(488, 452, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        PaintTypicalBox(p, QRectF(0, 0, 488, 452), kind);
        p.end();
        EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
        EXPECT_NE(image.pixelColor(244, 226), QColor(Qt::white));
    }
}

TEST(TypicalBoxes, EveryCabinetTypeHasItsOwnPicture) {
    QList<QImage> seen;
    // Each code's 100x60 picture is compared with every earlier one, so two codes sharing a
    // picture fail under the later code.
    for (const char* code : {"B1D", "B2D", "B2D2D", "B1D1D", "B2D1D", "SD", "OH1D", "OH2D", "OHM"}) {
        const QImage image = CabinetTypePicture(QString::fromLatin1(code), 100, 60).toImage();
        for (const QImage& other : seen) EXPECT_NE(image, other) << code;
        seen << image;
    }
}
