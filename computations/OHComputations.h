#pragma once
// Every part size of an overhead cabinet box ("OH1D", "OH2D", "OHM") from
// the cabinet's dimensions and construction standards.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

namespace trevano {

// Clears and fills sizes (ends, top, bottom, fixed shelf, back, shelves) and
// stores the door sizes (DoorHeight, DoorWidth) in the cabinet; no other
// field of the cabinet changes. No type code is refused: every code but
// "OH1D" and "OHM" gets two doors and the opening of an "OH2D".
void OHComputations(CabinetRecord& cabinet, PartSizes& sizes);

}  // namespace trevano
