// The cut list's text export and printed page, without a window.
#include "boxdesk/cutlist/CutlistText.h"
#include "boxdesk/logic/PrintedHeading.h"
#include "platform/doubles/TestDoubles.h"

#include <gtest/gtest.h>

using namespace trevano;

namespace {

QString FirstLine(const QString& text) { return text.section(QChar(10), 0, 0); }
int LeadingBlanks(const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == ' ') ++n;
    return n;
}

}  // namespace

// The export line indents the name by half of 80 minus its length, dropping any half. For example,
// 25 characters give (80 - 25) / 2 = 27.5, so 27 blanks, and 15 give 32.5, so 32. An empty name
// gives 40 blanks and nothing after them.
TEST(CutlistExport, CentresTheJobNameIn80Columns) {
    const QString id = QStringLiteral("K1          ");
    EXPECT_EQ(LeadingBlanks(FirstLine(CutlistExportText(QString(25, 'J'), id, "1/2/2026", {}))), 27);
    EXPECT_EQ(LeadingBlanks(FirstLine(CutlistExportText(QString(13, 'J'), id, "1/2/2026", {}))), 33);
    EXPECT_EQ(LeadingBlanks(FirstLine(CutlistExportText(QString(15, 'J'), id, "1/2/2026", {}))), 32);
    EXPECT_EQ(FirstLine(CutlistExportText(QString(), id, "1/2/2026", {})), QString(40, ' '));
    // The caption is trimmed first; a name wider than 80 columns is not indented.
    EXPECT_EQ(FirstLine(CutlistExportText(QStringLiteral("  SMITH  "), id, "d", {})), QString(37, ' ') + "SMITH");
    // At 81 characters the half is negative, so the expected line is the name with no blanks
    // before it.
    EXPECT_EQ(FirstLine(CutlistExportText(QString(81, 'J'), id, "d", {})), QString(81, 'J'));
}

// The expected text has these parts: the centred name (13 characters, so 33 blanks), the id line,
// two empty lines, the column heading and one more empty line. Every line ends in a bare line
// feed.
TEST(CutlistExport, WholeTextOfAnEmptyListAndItsFile) {
    const QString text = CutlistExportText(QStringLiteral("SMITH KITCHEN"), QStringLiteral("K1          "),
                                           QStringLiteral("12/12/2026"), {});
    // The id is written whole with its padding, which here is "K1" plus 10 blanks. Then 35 blanks
    // follow, which puts "DATE: " at index 4 + 7 + 12 + 35 = 58.
    const QString expected = QString(33, ' ') + "SMITH KITCHEN\n" + "    CABID: K1" + QString(10, ' ') +
                             QString(35, ' ') + "DATE: 12/12/2026\n" + "\n" + "\n" + "      Quanity       Dimension" +
                             QString(19, ' ') + "Item\n" + "\n";
    EXPECT_EQ(text, expected);
    // The file form is the text plus one carriage return and line feed. After the text's own final
    // line feed, the file therefore ends in "\n\r\n".
    const QString file = CutlistExportFile(text);
    EXPECT_TRUE(file.endsWith(QStringLiteral("\n\r\n")));
    EXPECT_EQ(file, expected + "\r\n");
}

// Both ids are 12 characters, one padded with blanks and one full. The date therefore lands at
// index 58 in both, because the id is not trimmed before the gap.
TEST(CutlistExport, DateStartsInColumn59WhateverTheId) {
    for (const QString& id : {QStringLiteral("AB          "), QStringLiteral("ABCDEFGHIJKL")}) {
        const QString line2 = CutlistExportText("J", id, "1/2/2026", {}).section(QChar(10), 1, 1);
        EXPECT_EQ(line2.indexOf(QStringLiteral("DATE: ")), 58) << line2.toStdString();
        EXPECT_TRUE(line2.startsWith(QStringLiteral("    CABID: ") + id));
    }
}

// List lines are appended after the heading block as given, and an empty entry becomes an empty
// line. Carriage returns appear only in the file form, never in the text.
TEST(CutlistExport, ListLinesFollowUnchangedEachWithALineFeed) {
    const QStringList lines = {QStringLiteral("       2         23 1/4     X     34 1/2          Ends"), QString(),
                               QStringLiteral("       1         22 1/2     X     23 1/4          Floor")};
    const QString text = CutlistExportText("J", QString(12, ' '), "d", lines);
    EXPECT_TRUE(text.endsWith(QStringLiteral("Item\n\n") + lines[0] + "\n\n" + lines[2] + "\n"));
    EXPECT_FALSE(text.contains('\r'));
}

// The expected columns fit 42 minus half the name length, with an exact half rounded to the even
// neighbour. For example, 25 gives 29.5, which becomes 30, and 15 gives 34.5, which becomes 34.
// For 200 the formula gives -58, yet 1 is expected, so the column never drops below 1.
TEST(CutlistPrint, TabOfTheJobNameRoundsHalfToEven) {
    EXPECT_EQ(CentredJobNameColumn(25), 30);  // 29.5
    EXPECT_EQ(CentredJobNameColumn(13), 36);  // 35.5
    EXPECT_EQ(CentredJobNameColumn(15), 34);  // 34.5
    EXPECT_EQ(CentredJobNameColumn(0), 42);
    EXPECT_EQ(CentredJobNameColumn(24), 30);
    EXPECT_EQ(CentredJobNameColumn(200), 1);
}

TEST(CutlistPrint, WholePageInColumns) {
    RecordingPrinter printer;
    // The recorder's documents are read only after end() has closed the job.
    auto job = printer.begin("cut list");
    const QStringList lines = {QStringLiteral("       2         23 1/4     X     34 1/2          Ends"), QString()};
    PrintCutlistPage(*job, "Courier New", QStringLiteral("SMITH KITCHEN"), QStringLiteral("K1          "),
                     QStringLiteral("12/12/2026"), lines);
    ASSERT_TRUE(job->end());
    const PrintedDocument& doc = printer.documents.front();
    ASSERT_EQ(doc.pages.size(), 1u);
    // Fonts: Courier New 12 bold; the job name and the heading underlined.
    const PrintOp& firstFont = doc.pages[0].front();
    EXPECT_EQ(firstFont.kind, PrintOp::Font);
    EXPECT_EQ(firstFont.font.name, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(firstFont.font.points, 12);
    EXPECT_TRUE(firstFont.font.bold);
    std::vector<const PrintOp*> texts;
    for (const PrintOp& op : doc.pages[0])
        if (op.kind == PrintOp::Text) texts.push_back(&op);
    // There are eight text operations: the name, the cabinet and date pair, the three headings and
    // one for each list line, including the empty one.
    ASSERT_EQ(texts.size(), 8u);
    EXPECT_EQ(texts[0]->text, QStringLiteral("SMITH KITCHEN"));
    EXPECT_TRUE(texts[0]->font.underline);
    // Vertical positions in this test step by 12 * 24.0 per line.
    EXPECT_DOUBLE_EQ(texts[0]->y, 3 * 12 * 24.0);  // after three empty lines
    EXPECT_FALSE(texts[1]->font.underline);
    EXPECT_TRUE(texts[3]->font.underline);  // "Quanity"
    EXPECT_FALSE(texts[6]->font.underline);

    const QStringList page = doc.pageLines(0);
    // Columns count from 1: tab t puts the text at index t - 1.
    const QStringList expected = {
        QString(35, ' ') + "SMITH KITCHEN",
        QString(9, ' ') + "Cabinet: K1          " + QString(60 - 9 - 21, ' ') + "Date: 12/12/2026",
        QString(9, ' ') + "Quanity" + QString(35 - 16, ' ') + "Dimension" + QString(64 - 44, ' ') + "Item",
        QString(5, ' ') + lines[0],
        QString(5, ' '),
    };
    EXPECT_EQ(page, expected);
    // The last line is followed by two empty lines: nothing printed there.
    EXPECT_DOUBLE_EQ(texts.back()->y, (3 + 1 + 1 + 2 + 1 + 1 + 1) * 12 * 24.0);
}

// An empty name is placed at CentredJobNameColumn(0) = 42, which is index 41. The page holds only
// the name, the cabinet and date line, and the heading line.
TEST(CutlistPrint, EmptyListPrintsTheHeadingsOnly) {
    RecordingPrinter printer;
    auto job = printer.begin("cut list");
    PrintCutlistPage(*job, "Courier New", QString(), QString(12, ' '), "d", {});
    job->end();
    const QStringList page = printer.documents.front().pageLines(0);
    ASSERT_EQ(page.size(), 3);
    EXPECT_EQ(page[0], QString(41, ' '));
    EXPECT_TRUE(page[2].endsWith("Item"));
}

// Eighty list lines do not fit one page. Counting them over every page checks that none is lost or
// printed twice at the break.
TEST(CutlistPrint, ALongListRunsOnToTheNextPage) {
    RecordingPrinter printer;
    auto job = printer.begin("cut list");
    QStringList lines;
    for (int i = 0; i < 80; ++i) lines << QStringLiteral("line %1").arg(i);
    PrintCutlistPage(*job, "Courier New", "J", QString(12, ' '), "d", lines);
    job->end();
    const PrintedDocument& doc = printer.documents.front();
    ASSERT_GE(doc.pages.size(), 2u);
    int printed = 0;
    for (std::size_t p = 0; p < doc.pages.size(); ++p)
        for (const QString& l : doc.pageLines(p))
            if (l.trimmed().startsWith("line ")) ++printed;
    EXPECT_EQ(printed, 80);
    // The headings are not repeated on the next page.
    EXPECT_FALSE(doc.pageLines(1).join('\n').contains("Quanity"));
}
