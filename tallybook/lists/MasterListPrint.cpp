#include "tallybook/lists/MasterListPrint.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace trevano::tallybook {
namespace {

struct SectionHeading {
    std::string_view title;
    int column;
};

// The job list's page writer, with the headings of the master lists'
// sections.
class PageWriter : public JobListPageWriter {
public:
    explicit PageWriter(const MasterListPrintHeading& heading) : JobListPageWriter(heading.jobName, heading.date) {}

    void Section(SectionHeading heading) {
        Line({{heading.column, std::string(heading.title), false}});
        Line({{heading.column, std::string(heading.title.size(), '='), false}});
    }
    void ColumnHeadings() {
        Empty();
        ColumnTitles();
        Empty();
    }
};

// The heading of the first page, when its section has one.
bool FirstSection(const MasterListPrintHeading& h, SectionHeading& heading) {
    switch (h.kind) {
    case ListKind::BoxParts:
        if (h.baseCount > 0) heading = {"MASTER CUTLIST FOR BASE CABINET BOXES", 22};
        else if (h.overheadCount > 0) heading = {"MASTER CUTLIST FOR OVERHEAD CABINET BOXES", 20};
        else return false;
        return true;
    case ListKind::DoorsFronts:
        if (h.baseCount > 0) heading = {"MASTER CUTLIST FOR BASE DOORS AND DRAWER FRONTS", 17};
        else if (h.overheadCount > 0) heading = {"MASTER CUTLIST FOR OVERHEAD DOORS", 25};
        else return false;
        return true;
    case ListKind::DrawerBoxes:
        heading = {"MASTER CUTLIST FOR DRAWER BOXES", 25};
        return true;
    }
    return false;
}

}  // namespace

std::vector<PrintPage> MasterListPages(const std::vector<std::string>& lines, const MasterListPrintHeading& heading) {
    PageWriter out(heading);
    out.FirstHeader();
    SectionHeading section;
    if (FirstSection(heading, section)) out.Section(section);
    out.ColumnHeadings();

    const std::size_t n = lines.size();
    int page = 1;            // the page number within the section
    std::size_t start = 0;   // where the section starts
    for (std::size_t i = 2; i < n; ++i) {
        if (i - start == 43 * static_cast<std::size_t>(page)) {
            out.Continued(page + 1);
            ++page;
        }
        if (TrimmedBlanks(lines[i]) == "*") {
            out.NewPage();
            page = 1;
            start = i;
            i += 3;  // the mark and the list's own overhead heading
            out.FirstHeader();
            if (heading.kind == ListKind::BoxParts) out.Section({"MASTER CUTLIST FOR OVERHEAD CABINET BOXES", 20});
            if (heading.kind == ListKind::DoorsFronts) out.Section({"MASTER CUTLIST FOR OVERHEAD DOORS", 24});
            out.ColumnHeadings();
        }
        // A section mark at the very end of a list leaves nothing to print.
        if (i >= n) break;
        if (TrimmedBlanks(lines[i]) == "**") {
            out.NewPage();
            page = 1;
            start = i;
            i += 1;
            out.FirstHeader(false);  // the totals page: no empty lines after the date
            if (i >= n) break;
        }
        out.Line({{3, lines[i], false}});
    }
    return out.Take();
}

}  // namespace trevano::tallybook
