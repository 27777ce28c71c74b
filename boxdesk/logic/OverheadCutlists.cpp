// The overhead cabinet's cut list: ends, top, bottom and fixed shelf, the
// nailers, the back, the doors and the shelves, in groups separated by empty
// lines.

#include "boxdesk/logic/OverheadCutlists.h"

#include "boxdesk/logic/CutlistBuilder.h"

namespace trevano {
namespace {

void OverheadCutlist(const CabinetRecord& c, const PartSizes& s, CutlistBuilder& list) {
    const std::string type = Trimmed(c.CabinetType);
    const bool microwave = type == "OHM";
    // Doors are listed only when they overlay the ends.
    const bool doors = c.OHDoorOverlayEnds != 0;
    const bool shelves = c.OHShelves[0] == 'Y' && s.ShelfCount > 0;

    list.add("2", s.EndWidth, s.EndLength, "Ends");
    list.add("1", s.OHTopDepth, s.OHInsideWidth, "Top");
    list.add("1", s.OHBottomDepth, s.OHInsideWidth, "Bottom");
    if (microwave) list.add("1", s.FixedShelfDepth, s.OHInsideWidth, "Fixed Shelf");
    list.gap();
    list.add("1", Typed(c.OHUpperNailerHeight), s.OHInsideWidth, "Upper Nailer");
    list.add("1", Typed(c.OHLowerNailerHeight), s.OHInsideWidth, "Lower Nailer");
    list.gap();
    if (c.OHBackThickness > 0) {
        list.add("1", s.BackWidth, s.BackHeight, "Back");
        list.gap();
    }
    // Doors width first. A type code that is none of the three lists none.
    if (doors) {
        if (type == "OH1D" || (microwave && c.OHDoorCount == 1))
            list.add("1", c.DoorWidth, c.DoorHeight, "Door");
        else if (type == "OH2D" || microwave)
            list.add("2", c.DoorWidth, c.DoorHeight, "Door(s)");
    }

    if (list.form() == CutlistForm::Fractional) {
        if (doors) list.gap();
        if (shelves) {
            list.add(s.ShelfCount, s.ShelfDepth, s.ShelfLength, "Shelves");
            list.gap();
        }
    } else {
        if (shelves) {
            list.gap();
            list.add(s.ShelfCount, s.ShelfDepth, s.ShelfLength, "Shelves");
        }
        list.gap();
    }
}

}  // namespace

std::vector<std::string> FractionalOHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(OverheadCutlist, cabinet, sizes, CutlistForm::Fractional);
}

std::vector<std::string> DecMetOHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(OverheadCutlist, cabinet, sizes, CutlistForm::DecMet);
}

std::vector<std::string> OHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistLinesOf(OverheadCutlist, cabinet, sizes, CutlistFormFor(cabinet));
}

std::optional<std::string> OHCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes) {
    return CutlistFirstPartOfZeroOrLess(OverheadCutlist, cabinet, sizes);
}

}  // namespace trevano
