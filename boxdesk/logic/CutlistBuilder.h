#pragma once
// What every Boxdesk cut list builder shares: the two forms of dimension
// text, and the list being built, one fixed-column line at a time.

#include "common/CabinetRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace trevano {

// Fractional for units "F": inch fractions ("23 15/16", "3/4"). DecMet for
// any other units: plain decimal text ("23.9375", ".75"), inches or
// millimetres as stored, no unit sign.
enum class CutlistForm { Fractional, DecMet };

CutlistForm CutlistFormFor(const CabinetRecord& cabinet);

// A dimension as its form writes it, without leading and trailing blanks. A
// value that is not finite (a sum beyond the range of a single, or a field
// of a damaged file) is written as 0, as the computations store it.
std::string CutlistDimensionText(float value, CutlistForm form);

class CutlistBuilder {
public:
    explicit CutlistBuilder(CutlistForm form) : form_(form) { lines_.reserve(28); }

    CutlistForm form() const { return form_; }

    // A line of a fixed quantity ("1", "2") or of a count written as its
    // digits; a count is formed wider than 16 bits, so 2 x 20000 is 40000.
    void add(std::string_view quantity, float first, float second, std::string_view item);
    void add(int count, float first, float second, std::string_view item);
    // An empty line.
    void gap() { lines_.emplace_back(); }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    CutlistForm form_;
    std::vector<std::string> lines_;
};

}  // namespace trevano
