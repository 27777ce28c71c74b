#pragma once
// The dimension listing of the printed elevation page, one kind of cabinet
// each: lines of text placed at tab columns, dimensions as inch fractions of
// the stored values whatever the cabinet's units.

#include "ElevationGeometry.h"
#include "common/CabinetRecord.h"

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

std::vector<PageTextLine> ElevationListing(const CabinetRecord& cabinet, InputScreenKind kind);

}  // namespace trevano
