#include "tallybook/process/MasterListText.h"

#include "common/CutlistLine.h"
#include "common/SquareFeet.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cmath>

namespace trevano::tallybook {

namespace {

// FractionText written at out (room for kInchFractionTextRoom characters).
char* WriteFractionText(char* out, double value) {
    if (!(value > 0)) return out;
    // The sum and its whole part stay in double precision: a single just
    // below a sixty-fourth step stays below it.
    const double x = value + 0.0005;
    const double w = std::floor(x);
    return WriteInchFractionText(out, w, static_cast<int>(std::floor((x - w) / 0.015625)));
}

// The value's text padded with blanks to width characters.
char* WritePaddedFraction(char* out, double value, std::size_t width) {
    char* const end = WriteFractionText(out, value);
    const auto written = static_cast<std::size_t>(end - out);
    return written < width ? std::fill_n(end, width - written, ' ') : end;
}

}  // namespace

std::string FractionText(double value) {
    char buffer[kInchFractionTextRoom];
    return std::string(buffer, WriteFractionText(buffer, value));
}

void AppendFractionText(std::string& out, double value) {
    char buffer[kInchFractionTextRoom];
    out.append(buffer, WriteFractionText(buffer, value));
}

void AppendPaddedFraction(std::string& line, double value, std::size_t width) {
    char buffer[kInchFractionTextRoom + 16];
    line.append(buffer, WritePaddedFraction(buffer, value, width));
}

std::string PartLine(double quantity, double first, double second, std::string_view item) {
    // The texts are written into buffers of their own (the lists write
    // thousands of lines), then laid out by the one parts list line.
    char q[kInchFractionTextRoom];
    char a[kInchFractionTextRoom];
    char b[kInchFractionTextRoom];
    const auto view = [](const char* begin, const char* end) {
        return std::string_view(begin, static_cast<std::size_t>(end - begin));
    };
    return PartsListLine(view(q, WriteFractionText(q, quantity)), view(a, WriteFractionText(a, first)), DimSep,
                         view(b, WriteFractionText(b, second)), item);
}

std::string TotalLine(double total, std::string_view label) {
    std::string line(6, ' ');
    // A total is a whole number: its text is a blank and its digits.
    AppendPadded(line, InchFractionText(total, 0), 6);
    line.append(label);
    return line;
}

void AddBlankLines(std::vector<std::string>& lines, int count) {
    lines.insert(lines.end(), static_cast<std::size_t>(count), std::string());
}

void AddHeading(std::vector<std::string>& lines, std::size_t indent, std::string_view title, std::size_t underline) {
    lines.push_back(std::string(indent, ' ') + std::string(title));
    lines.push_back(std::string(indent, ' ') + std::string(underline, '='));
}

void AddListedPartLines(std::vector<std::string>& lines, const std::vector<SizeRow<2>>& rows, std::string_view item) {
    for (const SizeRow<2>& row : rows)
        if (IsListed(row.quantity, row.sizes[0])) lines.push_back(PartLine(row.quantity, row.sizes[0], row.sizes[1], item));
}

void AddSquareFeetLine(std::vector<std::string>& lines, const std::vector<SizeRow<2>>& rows,
                       ProductRounding rounding, std::string_view label) {
    const float total = SquareFeetTotal(SquareInches(rows, rounding));
    if (total > 0) lines.push_back(TotalLine(total, label));
}

}  // namespace trevano::tallybook
