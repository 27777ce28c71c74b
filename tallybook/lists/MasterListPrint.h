#pragma once
// The printed master cut list, as data: pages of lines, each line a few
// items placed at tab columns. The screen prints it with the list's font
// (size 12, bold): for each item, underline as the item says, tab to its
// column (1 the left margin; a column left of the current position goes to
// the next line), print the text; then end the line; a new page between
// pages; then end the document.

#include <string>
#include <vector>

#include "common/JobListOutput.h"
#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

using trevano::PrintItem;
using trevano::PrintLine;
using trevano::PrintPage;

struct MasterListPrintHeading {
    std::string jobName;  // the JOBNAME caption; trimmed here
    std::string date;     // the DATE caption
    ListKind kind = ListKind::BoxParts;
    int baseCount = 0;    // the counts the last builder left
    int overheadCount = 0;
};

// The pages of a master list. Lines 0 and 1 (the list's own heading) are
// not printed: the first page carries its own header and section heading.
// A "*" line (trimmed) starts the overhead section on a new page without
// printing its two heading lines, a "**" line the totals page. A new page
// with "CONTINUED" is started after 41 list lines on the first page, 40 on
// the first page of the overhead section, 42 on the totals page and 43 on
// every continuation page.
std::vector<PrintPage> MasterListPages(const std::vector<std::string>& lines, const MasterListPrintHeading& heading);

}  // namespace trevano::tallybook
