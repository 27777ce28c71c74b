#pragma once
// One row of the job tables from the record of a listed file: a saved
// cabinet (its type decides the door and front counts) or an extra-door
// entry.

#include "AddedDoorRecord.h"
#include "JobTables.h"
#include "common/CabinetRecord.h"

#include <string_view>

namespace trevano::stilecraft {

// Doors and the first front group of a cabinet that is not a stack of
// drawers, by its trimmed type code; a code outside the table (such as "OC")
// has none.
struct TypeCounts {
    float DoorCount = 0;
    float Front1Count = 0;
};
TypeCounts CountsForType(std::string_view trimmedType, std::int16_t ohDoorCount);

void FillCabinetRow(const CabinetRecord& record, CabInfoRow& info, CabSizesRow& sizes);
void FillAddedDoorRow(const AddedDoorRecord& record, CabInfoRow& info, CabSizesRow& sizes);

// A record's id as list text: the stored characters, padding kept; a zero
// byte or other control character of a damaged file becomes a blank so it
// cannot break a list line.
std::string ListedId(std::string_view storedBytes);

}  // namespace trevano::stilecraft
