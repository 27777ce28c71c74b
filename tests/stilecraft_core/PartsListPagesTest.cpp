// The parts list screen's printed pages.
#include <gtest/gtest.h>

#include "common/JobListOutput.h"
#include "stilecraft/partslists/PartsListPages.h"

using namespace trevano;
using stilecraft::PartsListPages;

namespace {

// A line with no items, used for the blank rows of a heading; comparing against it also checks
// that nothing else is printed there.
const PrintLine kEmpty = {};
// Each item is a column, its text and a flag. The titles, like the job name, carry true, while the
// date, page and list items carry false.
const PrintLine kColumnTitles = {{10, "Quanity", true}, {30, "Dimension", true}, {55, "Item", true}};

using Pages = std::vector<std::vector<std::string>>;

// "L12": list line 12.
std::string ListLine(int i) { return std::to_string(i).insert(0, 1, 'L'); }

// Builds count list lines "L0" up to "L<count-1>", with the line at index mark replaced by "  **",
// the section mark the totals tests rely on. The default of -1 matches no index, so there is no
// mark. For example, List(3, 1) gives {"L0", "  **", "L2"}.
std::vector<std::string> List(int count, int mark = -1) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(i == mark ? "  **" : ListLine(i));
    return lines;
}

// The list lines of each page (those printed at column 3).
std::vector<std::vector<std::string>> LinesByPage(const std::vector<PrintPage>& pages) {
    // Every heading line has more than one item or an item at another column, so only list lines
    // are kept.
    std::vector<std::vector<std::string>> out;
    for (const PrintPage& page : pages) {
        // The entry is added before the scan, so a page that holds only a heading still shows up
        // as {}, which the heading-only page test depends on.
        out.emplace_back();
        for (const PrintLine& line : page)
            if (line.size() == 1 && line[0].column == 3) out.back().push_back(line[0].text);
    }
    return out;
}

// Both ends are inclusive, so Numbered(86, 86) gives {"L86"}.
std::vector<std::string> Numbered(int first, int last) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i) out.push_back(ListLine(i));
    return out;
}

}  // namespace

TEST(PartsListPages, TheFirstPageHeadingAndAnEmptyList) {
    // The padded job name prints without its surrounding blanks: 13 characters give Int((83 - 13)
    // / 2) = 35. An empty list still gives one page of heading.
    const std::vector<PrintPage> pages = PartsListPages({}, false, "  SMITH KITCHEN ", "12/12/2026");
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (PrintPage{kEmpty,
                                   kEmpty,
                                   kEmpty,
                                   {{35, "SMITH KITCHEN", true}},
                                   {{10, "Date: 12/12/2026", false}, {65, "PAGE 1", false}},
                                   kEmpty,
                                   kEmpty,
                                   kColumnTitles,
                                   kEmpty}));
    // The job name's column: Int((83 - length) / 2), at least 1; the length
    // in characters, not bytes: "MÜLLER KÜCHE" is 12 characters in 14 bytes.
    const struct {
        std::string name;
        int column;
    } names[] = {{"", 41},
                 {std::string(20, 'J'), 31},
                 {std::string(100, 'J'), 1},
                 {"M\xC3\x9CLLER K\xC3\x9C" "CHE", 35}};
    for (const auto& n : names)
        EXPECT_EQ(PartsListPages({}, true, n.name, "").at(0).at(3), (PrintLine{{n.column, n.name, true}})) << n.name;
}

TEST(PartsListPages, FortyThreeLinesAPageUnderContinuedHeadings) {
    // 43 lines fill one page exactly; 87 lines split as 43, 43 and 1.
    EXPECT_EQ(LinesByPage(PartsListPages(List(43), false, "J", "D")), (Pages{Numbered(0, 42)}));
    const std::vector<PrintPage> pages = PartsListPages(List(87), false, "J", "D");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(LinesByPage(pages), (Pages{Numbered(0, 42), Numbered(43, 85), Numbered(86, 86)}));
    // The guard keeps the six-line slice below inside the page.
    ASSERT_GE(pages[2].size(), 6u);
    // A continued page has no leading blanks. It puts "CONTINUED" where the date was and writes
    // "PAGE  3" with two blanks, against "PAGE 1" on the first page, which leaves six heading
    // lines above its 43 list lines.
    EXPECT_EQ(PrintPage(pages[2].begin(), pages[2].begin() + 6),
              (PrintPage{{{41, "J", true}},
                         {{10, "CONTINUED", false}, {65, "PAGE  3", false}},
                         kEmpty,
                         kEmpty,
                         kColumnTitles,
                         kEmpty}));
    // The per-cabinet list has no section marks.
    EXPECT_EQ(LinesByPage(PartsListPages(List(3, 1), false, "J", "D")), (Pages{{"L0", "  **", "L2"}}));
}

TEST(PartsListPages, TheTotalsMarkStartsAPageOfTheirOwn) {
    const std::vector<PrintPage> pages = PartsListPages(List(140, 50), true, "J", "D");
    // 0-42, 43-49, then the totals from 51: 42 on their first page, 43 after.
    ASSERT_EQ(pages.size(), 5u);
    ASSERT_GE(pages[2].size(), 8u);
    ASSERT_GE(pages[3].size(), 2u);
    EXPECT_EQ(LinesByPage(pages),
              (Pages{Numbered(0, 42), Numbered(43, 49), Numbered(51, 92), Numbered(93, 135), Numbered(136, 139)}));
    // The totals' first page repeats the first-page heading with the date and "PAGE 1", but its
    // eighth line is already L51, with no column titles and no blank line before it.
    EXPECT_EQ(PrintPage(pages[2].begin(), pages[2].begin() + 8),
              (PrintPage{kEmpty,
                         kEmpty,
                         kEmpty,
                         {{41, "J", true}},
                         {{10, "Date: D", false}, {65, "PAGE 1", false}},
                         kEmpty,
                         kEmpty,
                         {{3, "L51", false}}}));
    // The page after the totals' first page uses the continuation form and counts on from the
    // totals' own page 1.
    EXPECT_EQ(pages[3][1], (PrintLine{{10, "CONTINUED", false}, {65, "PAGE  2", false}}));
}

TEST(PartsListPages, AMarkWhereABreakIsDueLeavesAPageOfHeadingAlone) {
    const std::vector<PrintPage> pages = PartsListPages(List(60, 43), true, "J", "D");
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(LinesByPage(pages), (Pages{Numbered(0, 42), {}, Numbered(44, 59)}));
    EXPECT_EQ(pages[1].size(), 6u);  // the continuation heading only
    // A mark as the last line prints nothing after its heading.
    EXPECT_EQ(LinesByPage(PartsListPages(List(5, 4), true, "J", "D")),
              (Pages{Numbered(0, 3), std::vector<std::string>{}}));
}
