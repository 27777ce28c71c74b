#pragma once
// The lines of an overhead cabinet's cut list ("OH1D", "OH2D", "OHM"), built
// from the sizes of the overhead computation that just ran and from the
// cabinet record. The cut list screen shows, prints and saves them
// unchanged.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <optional>
#include <string>
#include <vector>

namespace trevano {

// Units "F": every dimension as an inch fraction ("11 11/16").
std::vector<std::string> FractionalOHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// Any other units: every dimension as plain decimal text ("11.6875", ".75").
// Its blank lines after the doors differ from the fractional list's when
// the doors do not overlay the ends.
std::vector<std::string> DecMetOHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The builder that the cabinet's units flag asks for.
std::vector<std::string> OHCutlistLines(const CabinetRecord& cabinet, const PartSizes& sizes);

// The item name of the list's first line of a quantity above 0 with a
// computed size of 0 or less, as the line names it (sizes typed as
// standards are listed as they are); none when no line has one.
std::optional<std::string> OHCutlistFirstPartOfZeroOrLess(const CabinetRecord& cabinet, const PartSizes& sizes);

}  // namespace trevano
