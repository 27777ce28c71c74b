#pragma once
// The ends, the floor and the back of a box standing on the floor (the base
// cabinets and the stack of drawers): the back is laid over the box, set
// into rabbets of the ends, the floor and the nailer, or absent.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"
#include "common/StoredSingle.h"

namespace trevano {

// Sets EndWidth, FloorWidth, BackWidth and BackHeight, before any edging,
// each through the computation's own store. Without a back (BackThickness 0
// or less) the back sizes are left as they are (0 after the clearing).
void BaseBoxEndsFloorAndBack(const CabinetRecord& cabinet, PartSizes& sizes, SingleStore& stored);

// The back is laid over the box: only construction 1 with a back.
inline bool HasOverlayBack(const CabinetRecord& cabinet) {
    return cabinet.BackThickness > 0 && cabinet.BackConstruction == 1;
}

}  // namespace trevano
