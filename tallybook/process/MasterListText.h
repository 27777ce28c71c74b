#pragma once
// What the three master lists share in their text: the size text of a
// quantity or size, the part line and the total line (plain ASCII).

#include "tallybook/process/SizeRows.h"

#include <string>
#include <string_view>
#include <vector>

namespace trevano::tallybook {

// The inch-fraction text of a value greater than 0, to the lower
// sixty-fourth after adding 0.0005 in double precision: " 22 3/8 ", " 1/2 ",
// " 24", " 0" (a value that stays below 1/64). A value of 0 or less (or no
// number at all) has no text: "".
std::string FractionText(double value);
// The same text appended to out.
void AppendFractionText(std::string& out, double value);

// Between the two sizes of a line: five blanks, "X", five blanks.
inline constexpr std::string_view DimSep = "     X     ";

// The value's FractionText padded to width characters (written whole when
// wider).
void AppendPaddedFraction(std::string& line, double value, std::size_t width);

// The parts list line of the job lists (PartsListLine, common/CutlistLine.h)
// with DimSep and each value written with FractionText: 9 blanks, the
// quantity in 6 characters, the first size in 11, DimSep, the second size in
// 11, 3 blanks, the item name; the "X" in column 32, the item from column 52.
std::string PartLine(double quantity, double first, double second, std::string_view item);

// Whether a row is listed: its quantity and its first size are above 0.
inline bool IsListed(double quantity, double first) { return quantity > 0 && first > 0; }

// 6 blanks, the total's text (a blank and its digits) in 6 characters, the
// label: a total of 12 gives "       12    Square Feet for ENDS" for the
// label " Square Feet for ENDS". A total of 100000 or more is written whole.
std::string TotalLine(double total, std::string_view label);

// Appends count empty lines.
void AddBlankLines(std::vector<std::string>& lines, int count);

// Appends a list heading: indent blanks and the title, then indent blanks
// and underline "=" signs.
void AddHeading(std::vector<std::string>& lines, std::size_t indent, std::string_view title, std::size_t underline);

// The part line of every listed row of a list, in row order.
void AddListedPartLines(std::vector<std::string>& lines, const std::vector<SizeRow<2>>& rows, std::string_view item);

// The square-foot total of a list (all its rows, single-precision sum) and
// its total line, written only when the total is above 0.
void AddSquareFeetLine(std::vector<std::string>& lines, const std::vector<SizeRow<2>>& rows,
                       ProductRounding rounding, std::string_view label);

}  // namespace trevano::tallybook
