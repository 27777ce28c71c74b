#pragma once
// What the job lists of Stilecraft and Tallybook share when they are
// printed and saved as text.
//
// A printed list is data: pages of lines, each line a few items placed at
// tab columns. The screen prints it with the list's font (size 12, bold):
// for each item, underline as the item says, tab to its column (1 the left
// margin), print the text; then end the line; a new page between pages;
// then end the document. The pieces of the headings are the writer's.

#include "TextRules.h"  // TrimmedBlanks, for the lists' marker lines

#include <string>
#include <string_view>
#include <vector>

namespace trevano {

struct PrintItem {
    int column = 1;
    std::string text;
    bool underline = false;

    bool operator==(const PrintItem&) const = default;
};
using PrintLine = std::vector<PrintItem>;  // no items: an empty line
using PrintPage = std::vector<PrintLine>;

// Writes the pages of a job list with its headings: the job name (trimmed)
// underlined, centred on column Int((83 - length) / 2), or 1 when that is
// less; the date as "Date: " and the caption.
class JobListPageWriter {
public:
    JobListPageWriter(std::string_view jobName, std::string date);

    void Line(PrintLine line);
    void Empty(int count = 1);
    void NewPage();
    void JobName();
    // Three empty lines, the job name, the date at column 10 and "PAGE 1" at
    // column 65, then (when asked) two empty lines.
    void FirstHeader(bool twoEmptyLines = true);
    // "Quanity", "Dimension" and "Item" underlined at columns 10, 30, 55.
    void ColumnTitles();
    // A new page: the job name, "CONTINUED" and "PAGE  n", two empty lines,
    // the column titles and one empty line.
    void Continued(int pageNumber);

    std::vector<PrintPage> Take();

private:
    std::vector<PrintPage> pages_;
    std::string job_;
    int jobColumn_;
    std::string date_;
};

// What SAVE AS TEXT writes: the job name (trimmed) after Int((80 - length)
// / 2) blanks (none when the name is wider than 80 characters), the column
// headings, an empty line, every line of the list unchanged, each ended by a
// line feed; then one carriage return and line feed. Lengths count
// characters, not bytes, of the UTF-8 text.
std::string JobListExportFile(std::string_view jobName, const std::vector<std::string>& lines);

}  // namespace trevano
