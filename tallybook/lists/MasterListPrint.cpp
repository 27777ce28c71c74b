#include "tallybook/lists/MasterListPrint.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace trevano::tallybook {
namespace {

// Without leading and trailing blanks.
std::string_view TrimBlanks(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

// The largest whole number not above (width - length) / 2.
long Centring(long width, std::size_t length) {
    return static_cast<long>(std::floor((static_cast<double>(width) - static_cast<double>(length)) / 2.0));
}

struct SectionHeading {
    std::string_view title;
    int column;
};

class PageWriter {
public:
    PageWriter(const MasterListPrintHeading& heading)
        : job_(TrimBlanks(heading.jobName)),
          jobColumn_(static_cast<int>(std::max(1L, Centring(83, job_.size())))),
          date_(heading.date) {
        pages_.emplace_back();
    }

    void Line(PrintLine line) { pages_.back().push_back(std::move(line)); }
    void Empty(int count = 1) {
        for (int i = 0; i < count; ++i) Line({});
    }
    void NewPage() { pages_.emplace_back(); }
    void JobName() { Line({{jobColumn_, job_, true}}); }

    // Three empty lines, the job name underlined, the date and "PAGE 1",
    // and (unless it opens the totals page) two empty lines.
    void FirstHeader(bool totals = false) {
        Empty(3);
        JobName();
        Line({{10, "Date: " + date_, false}, {65, "PAGE 1", false}});
        if (!totals) Empty(2);
    }
    void Section(SectionHeading heading) {
        Line({{heading.column, std::string(heading.title), false}});
        Line({{heading.column, std::string(heading.title.size(), '='), false}});
    }
    void ColumnTitles() { Line({{10, "Quanity", true}, {30, "Dimension", true}, {55, "Item", true}}); }
    void ColumnHeadings() {
        Empty();
        ColumnTitles();
        Empty();
    }
    void Continued(int pageNumber) {
        NewPage();
        JobName();
        Line({{10, "CONTINUED", false}, {65, "PAGE  " + std::to_string(pageNumber), false}});
        Empty(2);
        ColumnTitles();
        Empty();
    }

    std::vector<PrintPage> Take() { return std::move(pages_); }

private:
    std::vector<PrintPage> pages_;
    std::string job_;
    int jobColumn_;
    std::string date_;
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
        if (TrimBlanks(lines[i]) == "*") {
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
        if (TrimBlanks(lines[i]) == "**") {
            out.NewPage();
            page = 1;
            start = i;
            i += 1;
            out.FirstHeader(true);
            if (i >= n) break;
        }
        out.Line({{3, lines[i], false}});
    }
    return out.Take();
}

std::string MasterListExportFile(const std::string& jobName, const std::vector<std::string>& lines) {
    const std::string_view job = TrimBlanks(jobName);
    // A job name wider than 80 characters starts in the first column.
    std::string text(static_cast<std::size_t>(std::max(0L, Centring(80, job.size()))), ' ');
    text += job;
    text += '\n';
    text += std::string(6, ' ') + "Quanity" + std::string(12, ' ') + "Dimension" + std::string(19, ' ') + "Item\n\n";
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    text += "\r\n";
    return text;
}

}  // namespace trevano::tallybook
