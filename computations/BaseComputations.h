#pragma once
// Every part size of a base cabinet box ("B1D", "B2D", "B1D1D", "B2D1D",
// "B2D2D") from the cabinet's dimensions and construction standards.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

namespace trevano {

// Clears and fills sizes, and stores the door and drawer-front sizes
// (DoorHeight, DoorWidth, FrontHeight, FrontWidth) in the cabinet; no other
// field of the cabinet changes. The caller stores the sink choice in SinkBox
// first. A type code that is not one of the five base codes leaves the
// cabinet unchanged and clears every slot of sizes.
void BaseComputations(CabinetRecord& cabinet, PartSizes& sizes);

}  // namespace trevano
