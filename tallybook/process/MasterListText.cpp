#include "tallybook/process/MasterListText.h"

#include "common/SquareFeet.h"
#include "common/TextRules.h"

#include <cmath>

namespace trevano::tallybook {

std::string FractionText(double value) {
    std::string text;
    AppendFractionText(text, value);
    return text;
}

void AppendFractionText(std::string& out, double value) {
    if (!(value > 0)) return;
    // The sum and its whole part stay in double precision: a single just
    // below a sixty-fourth step stays below it.
    const double x = value + 0.0005;
    const double w = std::floor(x);
    AppendInchFractionText(out, w, static_cast<int>(std::floor((x - w) / 0.015625)));
}

void AppendPadded(std::string& line, std::string_view text, std::size_t width) {
    line.append(text);
    if (text.size() < width) line.append(width - text.size(), ' ');
}

void AppendPaddedFraction(std::string& line, double value, std::size_t width) {
    const std::size_t start = line.size();
    AppendFractionText(line, value);
    const std::size_t written = line.size() - start;
    if (written < width) line.append(width - written, ' ');
}

std::string PartLine(double quantity, double first, double second, std::string_view item) {
    std::string line;
    line.reserve(9 + 6 + 11 + DimSep.size() + 11 + 3 + item.size() + 8);
    line.append(9, ' ');
    AppendPaddedFraction(line, quantity, 6);
    AppendPaddedFraction(line, first, 11);
    line.append(DimSep);
    AppendPaddedFraction(line, second, 11);
    line.append(3, ' ');
    line.append(item);
    return line;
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
