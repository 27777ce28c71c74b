#pragma once
// The dimension listing of the printed elevation page, one kind of cabinet
// each: lines of text placed at tab columns, dimensions as inch fractions of
// the stored values whatever the cabinet's units.

#include "ElevationGeometry.h"
#include "common/CabinetRecord.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace trevano {

// Text at a tab column, counted in characters of the page's fixed-pitch
// font, 1 the left edge. Texts are UTF-8.
struct TabText {
    int column = 1;
    std::string text;
    friend bool operator==(const TabText&, const TabText&) = default;
};

// One printed line: its texts in order, then the line ends. No texts is an
// empty line.
struct PageTextLine {
    std::vector<TabText> items;
    friend bool operator==(const PageTextLine&, const PageTextLine&) = default;
};

// A page that cannot be printed whole: a listing value that is no finite
// number, or a dimension too large for an inch fraction (its whole part
// beyond what the inch-fraction text writes in digits, as 1E+30), or a
// stroke with no finite place. The print fails as any printer failure does:
// the printer error, and no page.
struct UnprintableElevation : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws UnprintableElevation for a value it cannot list.
std::vector<PageTextLine> ElevationListing(const CabinetRecord& cabinet, InputScreenKind kind);

}  // namespace trevano
