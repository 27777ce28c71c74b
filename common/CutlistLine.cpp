/*
 * Builds the fixed-pitch lines of the two parts lists by appending each field in turn, padded on
 * the right by AppendPadded, between fixed runs of blanks and a separator. The columns line up
 * only while each text fits its width.
 */
#include "common/CutlistLine.h"

namespace trevano {

void AppendPadded(std::string& line, std::string_view text, std::size_t width) {
    line.append(text);
    // A text of width characters or more gets no padding, so it shifts every later column right
    // instead of being cut.
    if (text.size() < width) line.append(width - text.size(), ' ');
}

std::string CutlistLine(std::string_view quantity, std::string_view firstDimension,
                        std::string_view secondDimension, std::string_view itemName) {
    std::string line;
    line.reserve(64 + itemName.size());
    line.append(7, ' ');
    AppendPadded(line, quantity, 10);
    AppendPadded(line, firstDimension, 11);
    // With quantity "2" and first dimension "10" the line is 28 characters long here, so the X
    // lands in column 34.
    line.append("     X     ");
    AppendPadded(line, secondDimension, 11);
    line.append(5, ' ');
    line.append(itemName);
    return line;
}

std::string PartsListLine(std::string_view quantity, std::string_view firstSize, std::string_view separator,
                          std::string_view secondSize, std::string_view item) {
    std::string line;
    line.reserve(9 + 6 + 11 + separator.size() + 11 + 3 + item.size() + 8);
    line.append(9, ' ');
    AppendPadded(line, quantity, 6);
    AppendPadded(line, firstSize, 11);
    line.append(separator);
    AppendPadded(line, secondSize, 11);
    line.append(3, ' ');
    line.append(item);
    return line;
}

}  // namespace trevano
