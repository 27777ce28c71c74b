#pragma once
// The lines of a base cabinet's cut list, built from the sizes of the
// computation that just ran and from the cabinet record. The cut list screen
// shows, prints and saves them unchanged.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <optional>
#include <string>
#include <vector>

namespace trevano {

// Units "F": every dimension as an inch fraction ("23 15/16").
std::vector<std::string> FractionalBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// Any other units: every dimension as plain decimal text ("23.9375", ".75").
std::vector<std::string> DecMetBaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The builder that the cabinet's units flag asks for.
std::vector<std::string> BaseCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The item name of the list's first line of a quantity above 0 with a
// computed size of 0 or less, as the line names it (sizes typed as
// standards are listed as they are); none when no line has one.
std::optional<std::string> BaseCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes);

}  // namespace trevano
