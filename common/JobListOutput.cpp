/*
 * Lays out the headings of a printed job list and the text of its export. Both centre the trimmed
 * job name with Centring, counting characters rather than bytes. The writer keeps a list of pages,
 * and its last page receives every new line.
 */
#include "JobListOutput.h"

#include <algorithm>
#include <cmath>

namespace trevano {

namespace {

// The characters of a UTF-8 text (its bytes that begin a character).
std::size_t Characters(std::string_view text) {
    // A byte of the form 10xxxxxx continues a character and is not counted, so a multi-byte UTF-8
    // name is not pushed left by its extra bytes.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The largest whole number not above (width - length) / 2.
long Centring(long width, std::size_t length) {
    // Floor also rounds down a negative difference: a width of 80 and 85 characters give -3, which
    // each caller clamps.
    return static_cast<long>(std::floor((static_cast<double>(width) - static_cast<double>(length)) / 2.0));
}

}  // namespace

JobListPageWriter::JobListPageWriter(std::string_view jobName, std::string date)
    : job_(TrimmedBlanks(jobName)),
      jobColumn_(static_cast<int>(std::max(1L, Centring(83, Characters(job_))))),
      date_(std::move(date)) {
    // A first page exists from the start, so Line can always append to pages_.back().
    pages_.emplace_back();
}

void JobListPageWriter::Line(PrintLine line) { pages_.back().push_back(std::move(line)); }

void JobListPageWriter::Empty(int count) {
    for (int i = 0; i < count; ++i) Line({});
}

void JobListPageWriter::NewPage() { pages_.emplace_back(); }

void JobListPageWriter::JobName() { Line({{jobColumn_, job_, true}}); }

void JobListPageWriter::FirstHeader(bool twoEmptyLines) {
    Empty(3);
    JobName();
    Line({{10, "Date: " + date_, false}, {65, "PAGE 1", false}});
    if (twoEmptyLines) Empty(2);
}

void JobListPageWriter::ColumnTitles() { Line({{10, "Quanity", true}, {30, "Dimension", true}, {55, "Item", true}}); }

void JobListPageWriter::Continued(int pageNumber) {
    NewPage();
    JobName();
    Line({{10, "CONTINUED", false}, {65, "PAGE  " + std::to_string(pageNumber), false}});
    Empty(2);
    ColumnTitles();
    Empty();
}

std::vector<PrintPage> JobListPageWriter::Take() { return std::move(pages_); }

std::string JobListExportFile(std::string_view jobName, const std::vector<std::string>& lines) {
    const std::string_view job = TrimmedBlanks(jobName);
    std::string text(static_cast<std::size_t>(std::max(0L, Centring(80, Characters(job)))), ' ');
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

}  // namespace trevano
