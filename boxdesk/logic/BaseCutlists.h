#pragma once
// The lines of a base cabinet's cut list, built from the sizes of the
// computation that just ran and from the cabinet record. The cut list screen
// shows, prints and saves them unchanged.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <string>
#include <vector>

namespace trevano {

// Units "F": every dimension as an inch fraction ("23 15/16").
std::vector<std::string> FractionalBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// Any other units: every dimension as plain decimal text ("23.9375", ".75").
std::vector<std::string> DecMetBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The builder that the cabinet's units flag asks for.
std::vector<std::string> BaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// Whether the list has a line of a quantity above 0 with a computed size of
// 0 or less (sizes typed as standards are listed as they are).
bool BaseCutlistListsPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes);

}  // namespace trevano
