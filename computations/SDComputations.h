#pragma once
// Every part size of a stack of drawers ("SD"): the box (ends, floor, back),
// up to three groups of drawer boxes (one top drawer, the middle drawers,
// one bottom drawer), the drawer bottoms and the drawer fronts.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

namespace trevano {

// Clears and fills sizes and stores the drawer-front sizes (FrontHeight,
// MiddleFrontHeight, BottomFrontHeight, FrontWidth) in the cabinet; no other
// field of the cabinet changes. The type code is not looked at. A front
// whose group the cabinet does not have is stored as 0, so a second run
// gives the same fields.
void SDComputations(CabinetRecord& cabinet, PartSizes& sizes);

}  // namespace trevano
