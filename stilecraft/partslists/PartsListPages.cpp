#include "PartsListPages.h"

namespace trevano::stilecraft {

std::vector<PrintPage> PartsListPages(const std::vector<std::string>& lines, bool masterList, std::string_view jobName,
                                      const std::string& date) {
    JobListPageWriter out(jobName, date);
    out.FirstHeader();
    out.ColumnTitles();
    out.Empty();
    std::size_t page = 1;   // the page number within the section
    std::size_t start = 0;  // the index of the last section mark
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i - start == 43 * page) {
            out.Continued(static_cast<int>(page + 1));
            ++page;
        }
        if (masterList && TrimmedBlanks(lines[i]) == "**") {
            out.NewPage();
            out.FirstHeader();
            page = 1;
            start = i;
            // The mark is not printed; the line after it takes its place (a
            // mark at the very end leaves nothing to print).
            if (++i == lines.size()) break;
        }
        out.Line({{3, lines[i], false}});
    }
    return out.Take();
}

}  // namespace trevano::stilecraft
