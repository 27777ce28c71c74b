#pragma once
// The printed pages of the parts list screen's visible list (played on the
// printer in the list's font, Courier New 12 bold; common/JobListOutput.h).
//
// The first page opens with three empty lines, the job name, the date and
// "PAGE 1", two empty lines, the column titles and one empty line. Every
// list line is printed at column 3, 43 to a page: a new page under
// "CONTINUED" and its page number starts at line 43 x p (counted from the
// section's start). In the master list a "**" line starts the totals on a
// page of their own, headed like the first page without the column titles
// and numbered 1 again; the mark itself is not printed, so that page holds
// 42 list lines. When the mark falls where a page break is due, a page
// carrying only its continuation heading comes first.

#include <string>
#include <string_view>
#include <vector>

#include "common/JobListOutput.h"

namespace trevano::stilecraft {

std::vector<PrintPage> PartsListPages(const std::vector<std::string>& lines, bool masterList, std::string_view jobName,
                                      const std::string& date);

}  // namespace trevano::stilecraft
