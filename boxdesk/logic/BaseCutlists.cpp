// The base cabinet's cut list: box parts, the back, the drawer box parts,
// the doors and drawer fronts, and the shelves, in groups separated by empty
// lines. Both forms list the same lines under the same conditions and differ
// only in how a dimension becomes text.

#include "BaseCutlists.h"

#include "common/CutlistLine.h"
#include "common/TextRules.h"

namespace trevano {
namespace {

std::string FractionText(float value) { return TrimmedText(FormatInchFraction(value)); }
std::string DecimalDimensionText(float value) { return TrimmedText(DecimalText(value)); }

template <typename DimensionText>
std::vector<std::string> BaseCutlist(const CabinetRecord& c, const PartSizes& s, DimensionText text) {
    const std::string type = Trimmed(c.CabinetType);
    // No sink is exactly "N"; any other code counts as a sink.
    const bool sink = c.SinkBox[0] != 'N';
    const bool fullTop = c.FullTop[0] == 'Y';
    const bool railsAndSupports = c.FullTop[0] == 'N';
    const bool oneDrawer = type == "B1D1D" || type == "B2D1D";
    const bool twoDrawers = type == "B2D2D";
    const bool drawerType = oneDrawer || twoDrawers;

    std::vector<std::string> lines;
    lines.reserve(24);
    auto add = [&](const char* quantity, float first, float second, const char* item) {
        lines.push_back(CutlistLine(quantity, text(first), text(second), item));
    };
    auto gap = [&] { lines.emplace_back(); };

    add("2", s.EndWidth, s.EndLength, "Ends");
    if (twoDrawers && c.DrawerOpeningHeight > 0)
        add("1", c.DrawerOpeningHeight, s.PartitionWidth, "Short Partition(s)");
    if (fullTop) add("1", s.FloorWidth, s.InsideWidth, "Top");
    add("1", s.FloorWidth, s.InsideWidth, "Floor");

    if (c.KickHeight > 0) {
        gap();
        // The kick runs the cabinet's length plus its extension.
        const float kickLength = static_cast<float>(double(c.KickExtension) + double(c.CabinetLength));
        add("1", c.KickHeight, kickLength, "Kick");
        add("1", c.KickHeight, s.InsideWidth, "Bottom Brace");
    }
    add("1", c.NailerHeight, s.InsideWidth, "Nailer");
    if (!sink && railsAndSupports) add("1", c.TopRailWidth, s.InsideWidth, "Top Rail");
    if (drawerType && !sink) add("1", c.RailWidth, s.InsideWidth, "Rail");
    if (drawerType && sink) add("1", s.SinkRailHeight, s.InsideWidth, "Rail");
    if (!sink && railsAndSupports && c.TopSupportWidth > 0)
        add("1", c.TopSupportWidth, s.InsideWidth, "Top Support");
    if (sink && c.TopSupportWidth > 0) add("2", c.TopSupportWidth, s.TopSupportLength, "Top Supports");

    if (c.BackThickness > 0) {
        gap();
        add("1", s.BackWidth, s.BackHeight, "Back");
    }

    if (!sink && c.DrawerMaterialThickness > 0 && (oneDrawer || twoDrawers)) {
        gap();
        add(oneDrawer ? "2" : "4", s.DrawerSideHeight, s.DrawerSideLength, "Drawer Sides");
        add(oneDrawer ? "2" : "4", s.DrawerSideHeight, s.DrawerEndLength, "Drawer Ends");
        add(oneDrawer ? "1" : "2", s.DrawerBottomWidth, s.DrawerBottomLength, "Drawer Bottom(s)");
    }

    // Doors width first, drawer fronts height first. A cabinet whose doors
    // do not overlay the ends lists neither.
    gap();
    if (c.DoorOverlayEnds != 0) {
        if (type == "B1D" || type == "B1D1D") add("1", c.DoorWidth, c.DoorHeight, "Door(s)");
        if (type == "B2D" || type == "B2D1D" || type == "B2D2D") add("2", c.DoorWidth, c.DoorHeight, "Door(s)");
        if (oneDrawer && c.DrawerOpeningHeight > 0) add("1", c.FrontHeight, c.FrontWidth, "Drawer Front");
        if (twoDrawers && c.DrawerOpeningHeight > 0) add("2", c.FrontHeight, c.FrontWidth, "Drawer Front(s)");
    }

    gap();
    if (c.BaseShelves[0] == 'Y' && s.ShelfCount > 0) {
        lines.push_back(CutlistLine(std::to_string(s.ShelfCount), text(s.ShelfDepth), text(s.ShelfLength), "Shelves"));
        gap();
    }
    return lines;
}

}  // namespace

std::vector<std::string> FractionalBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return BaseCutlist(cabinet, sizes, FractionText);
}

std::vector<std::string> DecMetBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return BaseCutlist(cabinet, sizes, DecimalDimensionText);
}

std::vector<std::string> BaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return cabinet.Units[0] == 'F' ? FractionalBaseCutlistLines(cabinet, sizes)
                                   : DecMetBaseCutlistLines(cabinet, sizes);
}

}  // namespace trevano
