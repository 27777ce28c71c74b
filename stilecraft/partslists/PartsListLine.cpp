/*
 * Builds one fixed-pitch parts list line by appending each field in turn after a 9-blank start and
 * padding the shorter fields with blanks, and turns a quantity or size into its text.
 */
#include "PartsListLine.h"

#include "common/TextRules.h"

namespace trevano::stilecraft {
namespace {

// Pads only. A longer text stays whole, so a 13-character first size pushes the separator 2
// columns right.
void AppendFilled(std::string& line, std::string_view text, std::size_t width) {
    line.append(text);
    if (text.size() < width) line.append(width - text.size(), ' ');
}

}  // namespace

std::string PartsListLine(std::string_view quantity, std::string_view firstSize, std::string_view separator,
                          std::string_view secondSize, std::string_view item) {
    // With the master separator, the X lands at column 30: 9 blanks, 6 for the quantity, 11 for
    // the first size, then the separator's 3 blanks.
    std::string line(9, ' ');
    AppendFilled(line, quantity, 6);
    AppendFilled(line, firstSize, 11);
    line.append(separator);
    AppendFilled(line, secondSize, 11);
    line.append(3, ' ');
    line.append(item);
    return line;
}

std::string SizeText(float value) { return value > 0 ? FormatInchFraction(value) : std::string(); }

}  // namespace trevano::stilecraft
