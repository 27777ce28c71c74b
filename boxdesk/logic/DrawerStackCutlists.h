#pragma once
// The lines of a stack of drawers' cut list ("SD"), built from the sizes of
// the stack-of-drawers computation that just ran and from the cabinet
// record. The cut list screen shows, prints and saves them unchanged.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <optional>
#include <string>
#include <vector>

namespace trevano {

// Units "F": every dimension as an inch fraction ("22 1/2").
std::vector<std::string> FractionalSDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// Any other units: every dimension as plain decimal text ("22.5", ".75").
std::vector<std::string> DecMetSDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The builder that the cabinet's units flag asks for.
std::vector<std::string> SDCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The item name of the list's first line of a quantity above 0 with a
// computed size of 0 or less, as the line names it (sizes typed as
// standards are listed as they are); none when no line has one.
std::optional<std::string> SDCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes);

}  // namespace trevano
