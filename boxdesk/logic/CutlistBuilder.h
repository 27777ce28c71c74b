#pragma once
// What every Boxdesk cut list builder shares: the two forms of dimension
// text, and the list being built, one fixed-column line at a time.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <optional>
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

// A dimension of a line: a size the computation gave (a slot of the work
// area, a computed door or front field), or one typed as a standard or as
// the cabinet's own dimension, listed as it is (Typed). A typed size of 0
// (no nailer, say) is the shop's choice; a computed size of 0 or less is a
// part that cannot exist.
struct CutlistSize {
    CutlistSize(float size) : value(size) {}  // computed
    float value;
    bool typed = false;
};

inline CutlistSize Typed(float size) {
    CutlistSize typed(size);
    typed.typed = true;
    return typed;
}

// The kick runs the cabinet's length plus its extension, a sum in single
// precision; one beyond its range is stored as 0, as the computations store
// such a result.
float KickLength(const CabinetRecord& cabinet);

class CutlistBuilder {
public:
    explicit CutlistBuilder(CutlistForm form) : form_(form) { lines_.reserve(28); }

    CutlistForm form() const { return form_; }

    // A line of a fixed quantity ("1", "2") or of a count written as its
    // digits; a count is formed wider than 16 bits, so 2 x 20000 is 40000.
    void add(std::string_view quantity, CutlistSize first, CutlistSize second, std::string_view item);
    void add(int count, CutlistSize first, CutlistSize second, std::string_view item);
    // An empty line.
    void gap() { lines_.emplace_back(); }

    // The item name of the first line listed so far with a quantity above 0
    // (every fixed quantity is) and a computed size of 0 or less, compared
    // as the stored single, not as its text; none while no line has one.
    // Both forms name the same line alike.
    const std::optional<std::string>& firstPartOfZeroOrLess() const { return firstPartOfZeroOrLess_; }

    std::vector<std::string> take() { return std::move(lines_); }

private:
    void addLine(std::string_view quantity, bool quantityAbove0, CutlistSize first, CutlistSize second,
                 std::string_view item);

    CutlistForm form_;
    std::vector<std::string> lines_;
    std::optional<std::string> firstPartOfZeroOrLess_;
};

// The lines of one kind of cut list: what its fill adds for the cabinet and
// the sizes its computation just gave.
using CutlistFill = void (*)(const CabinetRecord& cabinet, const PartSizes& sizes, CutlistBuilder& list);

std::vector<std::string> CutlistLinesOf(CutlistFill fill, const CabinetRecord& cabinet, const PartSizes& sizes,
                                        CutlistForm form);
// The item name of the first line of the fill that lists a part of 0 or
// less (firstPartOfZeroOrLess); none when no line does.
std::optional<std::string> CutlistFirstPartOfZeroOrLess(CutlistFill fill, const CabinetRecord& cabinet,
                                                        const PartSizes& sizes);

}  // namespace trevano
