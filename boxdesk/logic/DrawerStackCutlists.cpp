// The stack of drawers' cut list: box parts, the drawer boxes of the top,
// middle and bottom groups with their bottoms, and the drawer fronts, in
// groups separated by empty lines.

#include "boxdesk/logic/DrawerStackCutlists.h"

#include "boxdesk/logic/CutlistBuilder.h"

namespace trevano {
namespace {

void DrawerStackCutlist(const CabinetRecord& c, const PartSizes& s, CutlistBuilder& list) {
    // Counts are formed as int, wider than the record's 16 bits.
    const int n = c.RemainingDrawers;
    const bool fullTop = c.FullTop[0] == 'Y';
    const bool railsAndSupports = c.FullTop[0] == 'N';
    const bool topBox = s.DrawerSideHeight > 0;
    const bool middleBoxes = s.MiddleDrawerSideHeight > 0;
    const bool bottomBox = s.BottomDrawerSideHeight > 0;
    const bool bottomOpening = c.BottomOpeningHeight > 0;

    list.add("2", s.EndWidth, s.EndLength, "Ends");
    if (fullTop) list.add("1", s.FloorWidth, s.InsideWidth, "Top");
    list.add("1", s.FloorWidth, s.InsideWidth, "Floor");
    if (c.KickHeight > 0) {
        list.gap();
        list.add("1", Typed(c.KickHeight), Typed(KickLength(c)), "Kick");
        list.add("1", Typed(c.KickHeight), s.InsideWidth, "Bottom Brace");
    }
    list.add("1", Typed(c.NailerHeight), s.InsideWidth, "Nailer");
    if (railsAndSupports) list.add("1", Typed(c.TopRailWidth), s.InsideWidth, "Top Rail");
    // A rail between each two drawers: the top drawer, when it has an
    // opening of its own, is one drawer more than the remaining ones.
    const int rails = c.DrawerOpeningHeight > 0 ? n : n - 1;
    if (rails > 0) list.add(rails, Typed(c.RailWidth), s.InsideWidth, "Rail");
    if (railsAndSupports && c.TopSupportWidth > 0)
        list.add("1", Typed(c.TopSupportWidth), s.InsideWidth, "Top Support");
    if (c.BackThickness > 0) list.add("1", s.BackWidth, s.BackHeight, "Back");
    list.gap();

    // Two sides and two ends per box. Without a bottom opening the lowest
    // box is lower than the middle ones and has lines of its own.
    if (topBox) {
        list.add("2", s.DrawerSideHeight, Typed(c.DrawerBoxDepth), "Drawer Sides");
        list.add("2", s.DrawerSideHeight, s.DrawerEndLength, "Drawer Ends");
    }
    if (middleBoxes) {
        const int middleParts = bottomBox ? 2 * (n - 1) : 2 * n;
        list.add(middleParts, s.MiddleDrawerSideHeight, Typed(c.DrawerBoxDepth), "Drawer Sides");
        list.add(middleParts, s.MiddleDrawerSideHeight, s.DrawerEndLength, "Drawer Ends");
    }
    if (bottomBox) {
        list.add("2", s.BottomDrawerSideHeight, Typed(c.DrawerBoxDepth), "Drawer Sides");
        list.add("2", s.BottomDrawerSideHeight, s.DrawerEndLength, "Drawer Ends");
    }
    // One bottom per drawer. Fewer than one remaining drawer (only a damaged
    // file carries it) can leave no drawer at all: no line then, rather than
    // a count of 0 or less.
    const int bottoms = c.DrawerOpeningHeight > 0 ? n + 1 : n;
    if (bottoms > 0) list.add(bottoms, s.DrawerBottomWidth, s.DrawerBottomLength, "Drawer Bottom(s)");
    list.gap();

    // Fronts height first. Without a bottom opening the lowest front has
    // the middle fronts' height and is counted with them.
    if (topBox) list.add("1", c.FrontHeight, c.FrontWidth, "Drawer Front");
    if (middleBoxes) list.add(bottomOpening ? n - 1 : n, c.MiddleFrontHeight, c.FrontWidth, "Drawer Front");
    if (bottomBox && bottomOpening) list.add("1", c.BottomFrontHeight, c.FrontWidth, "Drawer Front");
}

}  // namespace

std::vector<std::string> FractionalSDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(DrawerStackCutlist, cabinet, sizes, CutlistForm::Fractional);
}

std::vector<std::string> DecMetSDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(DrawerStackCutlist, cabinet, sizes, CutlistForm::DecMet);
}

std::vector<std::string> SDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(DrawerStackCutlist, cabinet, sizes, CutlistFormFor(cabinet));
}

std::optional<std::string> SDCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistFirstPartOfZeroOrLess(DrawerStackCutlist, cabinet, sizes);
}

}  // namespace trevano
