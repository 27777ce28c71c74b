#include "common/CutlistLine.h"

namespace trevano {
namespace {

// The text followed by blanks up to width characters; a wider text is
// appended whole with no padding.
void AppendPadded(std::string& line, std::string_view text, std::size_t width) {
    line.append(text);
    if (text.size() < width) line.append(width - text.size(), ' ');
}

}  // namespace

std::string CutlistLine(std::string_view quantity, std::string_view firstDimension,
                        std::string_view secondDimension, std::string_view itemName) {
    std::string line;
    line.reserve(64 + itemName.size());
    line.append(7, ' ');
    AppendPadded(line, quantity, 10);
    AppendPadded(line, firstDimension, 11);
    line.append("     X     ");
    AppendPadded(line, secondDimension, 11);
    line.append(5, ' ');
    line.append(itemName);
    return line;
}

}  // namespace trevano
