#pragma once
// The frame-and-panel parts of one cabinet of the job: its doors (both door
// sizes of an "OC") and its three groups of drawer fronts, by the plain rule
// or, when automatic centre parts are on for its kind, the automatic rule.

#include "JobStyles.h"
#include "JobTables.h"
#include "PanelDoorStandards.h"

namespace trevano::stilecraft {

// Fills doors and fronts (every cell not computed is 0). A stack of drawers
// has no doors; slab style leaves its kind at 0; an extra-door entry with no
// doors (fronts) leaves that kind at 0. False when a part's size or count was
// no finite single (stored as 0): the cabinet cannot be listed.
bool ComputeCabinetParts(const CabInfoRow& info, const CabSizesRow& sizes, const PanelDoorStandards& standards,
                         const StyleFlags& styles, DoorPartsRow& doors, FrontPartsRow& fronts);

}  // namespace trevano::stilecraft
