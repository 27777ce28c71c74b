// The base cabinet's cut list: box parts, the back, the drawer box parts,
// the doors and drawer fronts, and the shelves, in groups separated by empty
// lines. Both forms list the same lines under the same conditions and differ
// only in how a dimension becomes text.

#include "BaseCutlists.h"

#include "boxdesk/logic/CutlistBuilder.h"

namespace trevano {
namespace {

void BaseCutlist(const CabinetRecord& c, const PartSizes& s, CutlistBuilder& list) {
    const std::string type = Trimmed(c.CabinetType);
    // No sink is exactly "N"; any other code counts as a sink.
    const bool sink = c.SinkBox[0] != 'N';
    const bool fullTop = c.FullTop[0] == 'Y';
    const bool railsAndSupports = c.FullTop[0] == 'N';
    const bool oneDrawer = type == "B1D1D" || type == "B2D1D";
    const bool twoDrawers = type == "B2D2D";
    const bool drawerType = oneDrawer || twoDrawers;

    list.add("2", s.EndWidth, s.EndLength, "Ends");
    if (twoDrawers && c.DrawerOpeningHeight > 0)
        list.add("1", Typed(c.DrawerOpeningHeight), s.PartitionWidth, "Short Partition(s)");
    if (fullTop) list.add("1", s.FloorWidth, s.InsideWidth, "Top");
    list.add("1", s.FloorWidth, s.InsideWidth, "Floor");

    if (c.KickHeight > 0) {
        list.gap();
        list.add("1", Typed(c.KickHeight), Typed(KickLength(c)), "Kick");
        list.add("1", Typed(c.KickHeight), s.InsideWidth, "Bottom Brace");
    }
    list.add("1", Typed(c.NailerHeight), s.InsideWidth, "Nailer");
    if (!sink && railsAndSupports) list.add("1", Typed(c.TopRailWidth), s.InsideWidth, "Top Rail");
    if (drawerType && !sink) list.add("1", Typed(c.RailWidth), s.InsideWidth, "Rail");
    if (drawerType && sink) list.add("1", s.SinkRailHeight, s.InsideWidth, "Rail");
    if (!sink && railsAndSupports && c.TopSupportWidth > 0)
        list.add("1", Typed(c.TopSupportWidth), s.InsideWidth, "Top Support");
    if (sink && c.TopSupportWidth > 0) list.add("2", Typed(c.TopSupportWidth), s.TopSupportLength, "Top Supports");

    if (c.BackThickness > 0) {
        list.gap();
        list.add("1", s.BackWidth, s.BackHeight, "Back");
    }

    if (!sink && c.DrawerMaterialThickness > 0 && drawerType) {
        list.gap();
        list.add(oneDrawer ? "2" : "4", s.DrawerSideHeight, s.DrawerSideLength, "Drawer Sides");
        list.add(oneDrawer ? "2" : "4", s.DrawerSideHeight, s.DrawerEndLength, "Drawer Ends");
        list.add(oneDrawer ? "1" : "2", s.DrawerBottomWidth, s.DrawerBottomLength, "Drawer Bottom(s)");
    }

    // Doors width first, drawer fronts height first. A cabinet whose doors
    // do not overlay the ends lists neither.
    list.gap();
    if (c.DoorOverlayEnds != 0) {
        if (type == "B1D" || type == "B1D1D") list.add("1", c.DoorWidth, c.DoorHeight, "Door(s)");
        if (type == "B2D" || type == "B2D1D" || type == "B2D2D") list.add("2", c.DoorWidth, c.DoorHeight, "Door(s)");
        if (oneDrawer && c.DrawerOpeningHeight > 0) list.add("1", c.FrontHeight, c.FrontWidth, "Drawer Front");
        if (twoDrawers && c.DrawerOpeningHeight > 0) list.add("2", c.FrontHeight, c.FrontWidth, "Drawer Front(s)");
    }

    list.gap();
    if (c.BaseShelves[0] == 'Y' && s.ShelfCount > 0) {
        list.add(s.ShelfCount, s.ShelfDepth, s.ShelfLength, "Shelves");
        list.gap();
    }
}

}  // namespace

std::vector<std::string> FractionalBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(BaseCutlist, cabinet, sizes, CutlistForm::Fractional);
}

std::vector<std::string> DecMetBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(BaseCutlist, cabinet, sizes, CutlistForm::DecMet);
}

std::vector<std::string> BaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(BaseCutlist, cabinet, sizes, CutlistFormFor(cabinet));
}

std::optional<std::string> BaseCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistFirstPartOfZeroOrLess(BaseCutlist, cabinet, sizes);
}

}  // namespace trevano
