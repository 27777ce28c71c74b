#pragma once
// Spreading one cabinet, just read and recomputed, into its row of the job
// tables.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"
#include "tallybook/process/JobTables.h"

namespace trevano::tallybook {

// Writes row cabRow of CabStr always, and of the table that the chosen kind
// reads: BoxParts for box parts, DrawerBoxes (base orientation only) for
// drawer boxes, DoorsFronts for doors and fronts. cabinet holds the door and
// front sizes the computation just stored, sizes the computed parts. A value
// that is not a finite single (a damaged file, or a sum beyond a single's
// range) is stored as 0, and the result is false: the row cannot be listed.
// cabRow must be a row of the tables: another throws std::out_of_range and
// writes nothing (it says nothing of the cabinet, finite or not).
bool INPUTTOARRAYS(JobTables& tables, std::size_t cabRow, const CabinetRecord& cabinet, const PartSizes& sizes,
                   ListKind kind);

}  // namespace trevano::tallybook
