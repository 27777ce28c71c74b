#include "boxdesk/logic/ComputedPartsCheck.h"

#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/logic/CabinetKinds.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/OverheadCutlists.h"

#include <string>

namespace trevano {
namespace {

bool DrawerExists(float boxHeight, float frontHeight) { return boxHeight > 0 && frontHeight > 0; }

// The drawer of "B1D1D" and "B2D1D", and the two of "B2D2D", share one box
// height and one front height. A sink box has a false front and no drawer;
// as on the cut list, only "N" is no sink.
bool BaseDrawersExist(const CabinetRecord& c, const PartSizes& s) {
    const std::string type = Trimmed(c.CabinetType);
    const bool drawerType = type == "B1D1D" || type == "B2D1D" || type == "B2D2D";
    if (!drawerType || c.SinkBox[0] != 'N') return true;
    return DrawerExists(s.DrawerSideHeight, c.FrontHeight);
}

// A top drawer when it has an opening of its own; below it n drawers: n - 1
// middle ones and the lowest, whose front is the bottom front when it has an
// opening of its own and a middle front otherwise.
bool DrawerStackDrawersExist(const CabinetRecord& c, const PartSizes& s) {
    const int n = c.RemainingDrawers;
    if (c.DrawerOpeningHeight > 0 && !DrawerExists(s.DrawerSideHeight, c.FrontHeight)) return false;
    if (n > 1 && !DrawerExists(s.MiddleDrawerSideHeight, c.MiddleFrontHeight)) return false;
    const float lowestFront = c.BottomOpeningHeight > 0 ? c.BottomFrontHeight : c.MiddleFrontHeight;
    if (n > 0 && !DrawerExists(s.BottomDrawerSideHeight, lowestFront)) return false;
    return true;
}

bool PartsExist(const CabinetRecord& cabinet, const PartSizes& sizes) {
    switch (InputScreenFor(cabinet)) {
    case InputScreenKind::Base:
        return !BaseCutlistListsPartOfZeroOrLess(cabinet, sizes) && BaseDrawersExist(cabinet, sizes);
    case InputScreenKind::Drawers:
        return !SDCutlistListsPartOfZeroOrLess(cabinet, sizes) && DrawerStackDrawersExist(cabinet, sizes);
    case InputScreenKind::Overhead:
        return !OHCutlistListsPartOfZeroOrLess(cabinet, sizes);
    }
    return true;
}

}  // namespace

std::optional<InputCheckFailure> CheckComputedParts(const CabinetRecord& cabinet, const PartSizes& sizes) {
    if (PartsExist(cabinet, sizes)) return std::nullopt;
    return InputCheckFailure{kPartOfZeroOrLessMessage, ""};
}

}  // namespace trevano
