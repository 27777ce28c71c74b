#pragma once
// The last check of Produce Cutlist and Save Cabinet, made after the other
// checks and the computation: whether every part the cabinet has can exist.

#include <optional>

#include "boxdesk/logic/InputChecks.h"
#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

namespace trevano {

// Refused with "THE SIZES GIVE A PART OF ZERO OR LESS: " and the name of
// the part, then "." ("...: Floor."), the focus staying where it is, when a
// size the computation just gave is not above 0, compared as the stored
// single, not as its text:
// - a computed size (a slot of the work area, a computed door or front
//   field) of a line that the cabinet's cut list lists with a quantity
//   above 0; the first such line in list order is the part named, by its
//   item name ("Floor", "Door(s)"), the same in every units;
// - else the box or front height of a drawer the cabinet has, the first in
//   order top, middle, lowest: a stack's top drawer when it has an opening
//   of its own, each of its middle drawers and its lowest drawer; the
//   drawer of a base type without a sink. It is named "Drawer Front" when
//   its front is not above 0, else "Drawer Box".
// Sizes typed as standards (a nailer of 0, say) are never a reason. A
// cabinet with no length fails here too: its floor cannot exist.
std::optional<InputCheckFailure> CheckComputedParts(const CabinetRecord& cabinet, const PartSizes& sizes);

}  // namespace trevano
