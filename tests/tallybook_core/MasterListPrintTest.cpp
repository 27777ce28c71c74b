// The printed pages of a master list, and the text that SAVE AS TEXT writes.

#include "tallybook/lists/MasterListPrint.h"

#include <gtest/gtest.h>

namespace trevano::tallybook {

void PrintTo(const PrintItem& item, std::ostream* os) {
    *os << "(" << item.column << ", \"" << item.text << "\"" << (item.underline ? ", underlined)" : ")");
}

namespace {

using Lines = std::vector<std::string>;

// The list lines each page prints (its items at column 3).
std::vector<Lines> ListLinesByPage(const std::vector<PrintPage>& pages) {
    std::vector<Lines> out;
    for (const PrintPage& page : pages) {
        out.emplace_back();
        for (const PrintLine& line : page)
            if (line.size() == 1 && line[0].column == 3) out.back().push_back(line[0].text);
    }
    return out;
}

// "L<i>" for lines first to last.
Lines Numbered(std::size_t first, std::size_t last) {
    Lines lines;
    for (std::size_t i = first; i <= last; ++i) lines.push_back(std::string(1, 'L').append(std::to_string(i)));
    return lines;
}

// A list of n lines "L0" ... with marks at the given indexes.
Lines List(std::size_t n, std::size_t overheadMark = 0, std::size_t totalsMark = 0) {
    Lines lines = Numbered(0, n - 1);
    if (overheadMark) lines[overheadMark] = "*";
    if (totalsMark) lines[totalsMark] = "**";
    return lines;
}

MasterListPrintHeading Heading(ListKind kind = ListKind::BoxParts, int base = 1, int overhead = 1) {
    return {"SMITH KITCHEN", "3/14/2025", kind, base, overhead};
}

const PrintLine kEmpty = {};
const PrintLine kColumnTitles = {{10, "Quanity", true}, {30, "Dimension", true}, {55, "Item", true}};

TEST(MasterListPrint, FirstPageHeaderSectionAndColumnHeadings) {
    // "SMITH KITCHEN" is 13 characters: column (83 - 13) / 2 = 35.
    const PrintLine job = {{35, "SMITH KITCHEN", true}};
    const PrintLine date = {{10, "Date: 3/14/2025", false}, {65, "PAGE 1", false}};
    const std::vector<PrintPage> pages = MasterListPages({"heading", "======"}, Heading());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (PrintPage{kEmpty, kEmpty, kEmpty, job, date, kEmpty, kEmpty,
                                   {{22, "MASTER CUTLIST FOR BASE CABINET BOXES", false}},
                                   {{22, std::string(37, '='), false}},
                                   kEmpty, kColumnTitles, kEmpty}));
}

TEST(MasterListPrint, SectionHeadingByKindAndCounts) {
    struct Case {
        ListKind kind;
        int base, overhead;
        std::string heading;  // "" for none
        int column;
    };
    const std::vector<Case> cases = {
        {ListKind::BoxParts, 2, 1, "MASTER CUTLIST FOR BASE CABINET BOXES", 22},
        {ListKind::BoxParts, 0, 1, "MASTER CUTLIST FOR OVERHEAD CABINET BOXES", 20},
        {ListKind::BoxParts, 0, 0, "", 0},
        {ListKind::DoorsFronts, 1, 0, "MASTER CUTLIST FOR BASE DOORS AND DRAWER FRONTS", 17},
        {ListKind::DoorsFronts, 0, 3, "MASTER CUTLIST FOR OVERHEAD DOORS", 25},
        {ListKind::DoorsFronts, 0, 0, "", 0},
        {ListKind::DrawerBoxes, 0, 0, "MASTER CUTLIST FOR DRAWER BOXES", 25},
    };
    for (const Case& c : cases) {
        const PrintPage page = MasterListPages({"a", "b"}, Heading(c.kind, c.base, c.overhead))[0];
        if (c.heading.empty()) {
            ASSERT_EQ(page.size(), 10u) << "no heading";
            EXPECT_EQ(page[7], kEmpty);
            continue;
        }
        ASSERT_EQ(page.size(), 12u) << c.heading;
        EXPECT_EQ(page[7], (PrintLine{{c.column, c.heading, false}}));
        EXPECT_EQ(page[8], (PrintLine{{c.column, std::string(c.heading.size(), '='), false}}));
    }
}

TEST(MasterListPrint, PageLengthsOfEachSection) {
    // One section of 100 item lines (2 to 101): 41, then 43, then the rest.
    EXPECT_EQ(ListLinesByPage(MasterListPages(List(102), Heading())),
              (std::vector<Lines>{Numbered(2, 42), Numbered(43, 85), Numbered(86, 101)}));

    // An overhead section at 50: its first page holds 40 lines (53 to 92).
    // Totals at 150: 42 lines on the totals page, 43 on each after it.
    const std::vector<Lines> pages = ListLinesByPage(MasterListPages(List(250, 50, 150), Heading()));
    EXPECT_EQ(pages, (std::vector<Lines>{Numbered(2, 42), Numbered(43, 49), Numbered(53, 92), Numbered(93, 135),
                                         Numbered(136, 149), Numbered(151, 192), Numbered(193, 235),
                                         Numbered(236, 249)}));
}

TEST(MasterListPrint, ContinuationAndSectionPages) {
    const std::vector<PrintPage> pages = MasterListPages(List(100, 60, 95), Heading(ListKind::DoorsFronts));
    ASSERT_EQ(pages.size(), 4u);
    const PrintLine job = {{35, "SMITH KITCHEN", true}};
    // A continuation page: the job name, CONTINUED and the page number.
    EXPECT_EQ(PrintPage(pages[1].begin(), pages[1].begin() + 7),
              (PrintPage{job, {{10, "CONTINUED", false}, {65, "PAGE  2", false}}, kEmpty, kEmpty, kColumnTitles, kEmpty,
                         {{3, "L43", false}}}));
    // The overhead section: the first-page header, its own heading, the
    // column headings, then the line after the list's two heading lines.
    EXPECT_EQ(PrintPage(pages[2].begin(), pages[2].begin() + 14), (PrintPage{kEmpty, kEmpty, kEmpty, job,
                                   {{10, "Date: 3/14/2025", false}, {65, "PAGE 1", false}},
                                   kEmpty, kEmpty,
                                   {{24, "MASTER CUTLIST FOR OVERHEAD DOORS", false}},
                                   {{24, std::string(33, '='), false}},
                                   kEmpty, kColumnTitles, kEmpty,
                                   {{3, "L63", false}}, {{3, "L64", false}}}));
    // ...through L94; the totals page: header only, then its lines.
    EXPECT_EQ(pages[3], (PrintPage{kEmpty, kEmpty, kEmpty, job,
                                   {{10, "Date: 3/14/2025", false}, {65, "PAGE 1", false}},
                                   {{3, "L96", false}}, {{3, "L97", false}}, {{3, "L98", false}}, {{3, "L99", false}}}));
}

TEST(MasterListPrint, AMarkOnAPageBreakPrintsAnEmptyContinuationPageFirst) {
    const std::vector<Lines> pages = ListLinesByPage(MasterListPages(List(60, 43), Heading()));
    EXPECT_EQ(pages, (std::vector<Lines>{Numbered(2, 42), {}, Numbered(46, 59)}));
    // A mark at the very end has nothing after it to print.
    EXPECT_EQ(ListLinesByPage(MasterListPages({"a", "b", "L2", "**"}, Heading())).back(), Lines{});
    EXPECT_EQ(ListLinesByPage(MasterListPages({"a", "b", "L2", "*", "x"}, Heading())).back(), Lines{});
    // Marks are recognised with blanks around them.
    EXPECT_EQ(MasterListPages({"a", "b", "  **  ", "L3"}, Heading()).size(), 2u);
}

TEST(MasterListPrint, JobNameCentredAndNeverLeftOfColumnOne) {
    const std::string longName(90, 'J');
    const PrintPage page = MasterListPages({"a", "b"}, {"  " + longName + "  ", "d", ListKind::DrawerBoxes, 0, 0})[0];
    EXPECT_EQ(page[3], (PrintLine{{1, longName, true}}));
    EXPECT_EQ(MasterListPages({"a", "b"}, {"", "d", ListKind::DrawerBoxes, 0, 0})[0][3], (PrintLine{{41, "", true}}));
    // Centred by its characters, not its bytes: "MÜLLER KÜCHE" is 12
    // characters in 14 bytes, Int((83 - 12) / 2) = 35.
    const std::string mueller = "M\xC3\x9CLLER K\xC3\x9C" "CHE";
    EXPECT_EQ(MasterListPages({"a", "b"}, {mueller, "d", ListKind::DrawerBoxes, 0, 0})[0][3],
              (PrintLine{{35, mueller, true}}));
}

TEST(MasterListExport, CentredJobNameColumnTitlesAndEveryLine) {
    EXPECT_EQ(JobListExportFile(" SMITH KITCHEN ", {"heading", "", "*", "**"}),
              std::string(33, ' ') + "SMITH KITCHEN\n" + "      Quanity            Dimension                   Item\n\n" +
                  "heading\n\n*\n**\n\r\n");
    // An empty job name: 40 blanks; a name wider than 80 starts at once.
    EXPECT_EQ(JobListExportFile("", {}), std::string(40, ' ') + "\n" +
                                                "      Quanity            Dimension                   Item\n\n\r\n");
    EXPECT_EQ(JobListExportFile(std::string(85, 'J'), {}).substr(0, 86), std::string(85, 'J') + "\n");
}

}  // namespace
}  // namespace trevano::tallybook
