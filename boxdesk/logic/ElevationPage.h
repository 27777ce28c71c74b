#pragma once
// The printed elevation page as data: the operations, in order, that the
// printing plays on one page of the printer. The page holds a heading with
// the job name, the cabinet id and the date; the cabinet's dimension listing
// from two thirds down the page; and its front elevation, twelve inches of
// cabinet to one inch of paper, centred across the page and on its upper two
// thirds.

#include "ElevationGeometry.h"
#include "ElevationListing.h"
#include "common/CabinetRecord.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace trevano {

// The printable area and the height of one line of the page's font (the list
// font, bold, 12 points), all in the printer's units: twips.
struct PrintArea {
    double width = 0;
    double height = 0;
    double lineHeight = 0;
};

struct PageFont {
    std::string name;
    double points = 12;
    bool bold = true;
    bool underline = false;
    friend bool operator==(const PageFont&, const PageFont&) = default;
};

// The print position moves to (x, y).
struct PageMove {
    double x = 0, y = 0;
    friend bool operator==(const PageMove&, const PageMove&) = default;
};

// The width of the strokes that follow, in the printer's units.
struct PageStrokeWidth {
    double width = 0;
    friend bool operator==(const PageStrokeWidth&, const PageStrokeWidth&) = default;
};

using PageOp = std::variant<PageFont, PageTextLine, PageMove, PageStrokeWidth, Stroke>;

// Twelve inches of cabinet to one inch of paper, the printable width taken
// as 8.125 inches (a metric cabinet's millimetres turned into inches first);
// then the reductions for large cabinets (see the definition). The outline
// is centred across the page and on its upper two thirds. The strokes are
// measured in double precision, so a cabinet beyond a single's range is
// reduced like any other.
ElevationFrame PrintedElevationFrame(const CabinetRecord& cabinet, InputScreenKind kind, const PrintArea& area);

// The whole page for the cabinet, of the kind chosen by its orientation and
// type. date is the date caption of the elevation window; fontName the cut
// list's font name. The document ends after the last operation. Every
// stroke lies on the printable area. A page that cannot be printed whole
// (UnprintableElevation, ElevationListing.h) is thrown before any operation
// is made: nothing of it reaches a printer.
std::vector<PageOp> ElevationPage(const CabinetRecord& cabinet, std::string_view date, std::string_view fontName,
                                  const PrintArea& area);

}  // namespace trevano
