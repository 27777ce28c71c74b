#include "boxdesk/logic/CutlistBuilder.h"

#include "common/CutlistLine.h"
#include "common/TextRules.h"
#include "computations/ComputationRules.h"

namespace trevano {

CutlistForm CutlistFormFor(const CabinetRecord& cabinet) {
    return cabinet.Units[0] == 'F' ? CutlistForm::Fractional : CutlistForm::DecMet;
}

std::string CutlistDimensionText(float value, CutlistForm form) {
    const float finite = Stored(value);
    return TrimmedText(form == CutlistForm::Fractional ? FormatInchFraction(finite) : DecimalText(finite));
}

void CutlistBuilder::add(std::string_view quantity, float first, float second, std::string_view item) {
    lines_.push_back(
        CutlistLine(quantity, CutlistDimensionText(first, form_), CutlistDimensionText(second, form_), item));
}

void CutlistBuilder::add(int count, float first, float second, std::string_view item) {
    add(std::to_string(count), first, second, item);
}

}  // namespace trevano
