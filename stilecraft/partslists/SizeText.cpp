/*
 * Gives the inch fraction of a value above 0. A value of 0, a negative value or NaN fails the test
 * and gives empty text.
 */
#include "SizeText.h"

#include "common/TextRules.h"

namespace trevano::stilecraft {

std::string SizeText(float value) { return value > 0 ? FormatInchFraction(value) : std::string(); }

}  // namespace trevano::stilecraft
