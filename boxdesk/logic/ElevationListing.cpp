#include "ElevationListing.h"

#include "PrintedHeading.h"
#include "common/CodePage.h"
#include "common/TextRules.h"

#include <cmath>
#include <string_view>

namespace trevano {

namespace {

// Every listing line starts at column 10, except the heading of the stack of
// drawers' additional information.
constexpr int kListingColumn = 10;

class Listing {
public:
    // A label, then the value on the same line.
    void line(std::string_view label, std::string value) {
        lines_.push_back({{{kListingColumn, std::string(label) + value}}});
    }
    // Whole parts beyond 16 bits are written with all their digits; a value
    // whose whole part the inch fraction cannot write, or no number at all,
    // cannot be listed.
    void dimension(std::string_view label, float value) {
        if (!IsInchFraction(value)) throw UnprintableElevation("listing value too large or not a number");
        line(label, FormatInchFraction(value));
    }
    void decimal(std::string_view label, float value) {
        if (!std::isfinite(value)) throw UnprintableElevation("listing value not a number");
        line(label, DecimalText(value));
    }
    void text(int column, std::string text) { lines_.push_back({{{column, std::move(text)}}}); }
    void empty() { lines_.push_back({}); }

    // Only for an extension longer than 0: on the left for side "L", on the
    // right for any other side, blank included.
    bool kickExtension(const CabinetRecord& c) {
        if (!(c.KickExtension > 0)) return false;
        text(kListingColumn, c.KickExtensionSide[0] == 'L' ? "Kick Extension on Left Side of Cabinet."
                                                           : "Kick Extension on Right Side of Cabinet.");
        return true;
    }
    void notes(const CabinetRecord& c) { line("Cabinet Notes: ", Windows1252ToUtf8(Trimmed(c.CabinetNotes))); }

    std::vector<PageTextLine> take() { return std::move(lines_); }

private:
    std::vector<PageTextLine> lines_;
};

void BaseListing(Listing& l, const CabinetRecord& c) {
    l.dimension("Cabinet Length--------------: ", c.CabinetLength);
    l.dimension("Cabinet Height--------------: ", c.CabinetHeight);
    l.dimension("Cabinet Depth---------------: ", c.CabinetDepth);
    l.dimension("Toe Kick Height-------------: ", c.KickHeight);
    l.dimension("Drawer Opening Height-------: ", c.DrawerOpeningHeight);
    l.dimension("End Material Thickness------: ", c.EndThickness);
    l.dimension("Top Rail Height-------------: ", c.TopRailHeight);
    l.dimension("Door Overlay - Ends---------: ", c.DoorOverlayEnds);
    l.line("Sink Box? (Y/N)-------------:  ", PrintedField(c.SinkBox));
    l.empty();
    if (l.kickExtension(c)) l.empty();
    l.notes(c);
}

void StackOfDrawersListing(Listing& l, const CabinetRecord& c) {
    l.line("Cabinet ID------------------:  ", PrintedField(c.CabinetID));
    l.dimension("Cabinet Length--------------: ", c.CabinetLength);
    l.dimension("Top Opening Height----------: ", c.DrawerOpeningHeight);
    l.line("Number of Remaining Drawers-: ", DecimalText(int{c.RemainingDrawers}));
    l.dimension("Bottom Drawer Height--------: ", c.BottomOpeningHeight);
    l.dimension("Cabinet Height--------------: ", c.CabinetHeight);
    l.dimension("Cabinet Depth---------------: ", c.CabinetDepth);
    l.dimension("Toe Kick Height-------------: ", c.KickHeight);
    l.dimension("End Material Thickness------: ", c.EndThickness);
    l.dimension("Top Rail Height-------------: ", c.TopRailHeight);
    l.dimension("Rail Height-----------------: ", c.RailHeight);
    l.dimension("Drawer Front Overlay-Ends---: ", c.DoorOverlayEnds);
    l.empty();
    l.text(17, "Additional Information:");
    l.empty();
    // The opening drawn for each middle drawer, as plain decimal text.
    l.decimal("Remaining Drawer Opening(s) Height---: ", MiddleDrawerOpening(c));
    l.kickExtension(c);
    l.notes(c);
}

void OverheadListing(Listing& l, const CabinetRecord& c) {
    l.dimension("Cabinet Length--------------: ", c.CabinetLength);
    l.dimension("Cabinet Height--------------: ", c.OHCabinetHeight);
    l.dimension("Cabinet Depth---------------: ", c.OHCabinetDepth);
    l.dimension("End Material Thickness------: ", c.OHEndThickness);
    l.dimension("Door Overlay - Sides--------: ", c.OHDoorOverlayEnds);
    if (Trimmed(c.CabinetType) == "OHM")
        l.line("Number of Doors-------------: ", DecimalText(int{c.OHDoorCount}) + " ");
    l.empty();
    l.notes(c);
}

}  // namespace

std::vector<PageTextLine> ElevationListing(const CabinetRecord& cabinet, InputScreenKind kind) {
    Listing listing;
    switch (kind) {
    case InputScreenKind::Base:
        BaseListing(listing, cabinet);
        break;
    case InputScreenKind::Drawers:
        StackOfDrawersListing(listing, cabinet);
        break;
    case InputScreenKind::Overhead:
        OverheadListing(listing, cabinet);
        break;
    }
    return listing.take();
}

}  // namespace trevano
