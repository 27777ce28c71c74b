#include "boxdesk/logic/ComputedPartsCheck.h"

#include <string>
#include <string_view>

#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/logic/CabinetKinds.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/OverheadCutlists.h"

namespace trevano {
namespace {

// The name of the first part that cannot exist, or none.
using FailingPartName = std::optional<std::string>;

// A drawer that cannot exist is named by its front when the front has no
// height, else by its box.
FailingPartName DrawerOfZeroOrLess(float boxHeight, float frontHeight) {
    if (!(frontHeight > 0)) return "Drawer Front";
    if (!(boxHeight > 0)) return "Drawer Box";
    return std::nullopt;
}

// The drawer of "B1D1D" and "B2D1D", and the two of "B2D2D", share one box
// height and one front height. A sink box has a false front and no drawer;
// as on the cut list, only "N" is no sink.
FailingPartName BaseDrawerOfZeroOrLess(const CabinetRecord& c, const PartSizes& s) {
    const std::string type = Trimmed(c.CabinetType);
    const bool drawerType = type == "B1D1D" || type == "B2D1D" || type == "B2D2D";
    if (!drawerType || c.SinkBox[0] != 'N') return std::nullopt;
    return DrawerOfZeroOrLess(s.DrawerSideHeight, c.FrontHeight);
}

// A top drawer when it has an opening of its own; below it n drawers: n - 1
// middle ones and the lowest, whose front is the bottom front when it has an
// opening of its own and a middle front otherwise.
FailingPartName DrawerStackDrawerOfZeroOrLess(const CabinetRecord& c, const PartSizes& s) {
    const int n = c.RemainingDrawers;
    if (c.DrawerOpeningHeight > 0)
        if (FailingPartName top = DrawerOfZeroOrLess(s.DrawerSideHeight, c.FrontHeight)) return top;
    if (n > 1)
        if (FailingPartName middle = DrawerOfZeroOrLess(s.MiddleDrawerSideHeight, c.MiddleFrontHeight)) return middle;
    const float lowestFront = c.BottomOpeningHeight > 0 ? c.BottomFrontHeight : c.MiddleFrontHeight;
    if (n > 0) return DrawerOfZeroOrLess(s.BottomDrawerSideHeight, lowestFront);
    return std::nullopt;
}

// The first part that cannot exist: a line of the cut list, else a drawer.
FailingPartName FirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes) {
    switch (InputScreenFor(cabinet)) {
    case InputScreenKind::Base:
        if (FailingPartName line = BaseCutlistFirstPartOfZeroOrLess(cabinet, sizes)) return line;
        return BaseDrawerOfZeroOrLess(cabinet, sizes);
    case InputScreenKind::Drawers:
        if (FailingPartName line = SDCutlistFirstPartOfZeroOrLess(cabinet, sizes)) return line;
        return DrawerStackDrawerOfZeroOrLess(cabinet, sizes);
    case InputScreenKind::Overhead:
        return OHCutlistFirstPartOfZeroOrLess(cabinet, sizes);
    }
    return std::nullopt;
}

// The refusal's text, naming the part that cannot exist.
std::string PartOfZeroOrLessMessage(std::string_view part) {
    return "THE SIZES GIVE A PART OF ZERO OR LESS: " + std::string(part) + ".";
}

}  // namespace

std::optional<InputCheckFailure> CheckComputedParts(const CabinetRecord& cabinet, const PartSizes& sizes) {
    const FailingPartName part = FirstPartOfZeroOrLess(cabinet, sizes);
    if (!part) return std::nullopt;
    return InputCheckFailure{PartOfZeroOrLessMessage(*part), ""};
}

}  // namespace trevano
