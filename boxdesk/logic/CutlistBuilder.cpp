/*
 * Holds what every cut list shares: the dimension form chosen from the units flag, dimension text,
 * and a builder that keeps the lines while noting the first line that lists a part of zero or
 * less. A fill function adds a cabinet's lines to a builder; CutlistLinesOf takes the lines' text,
 * CutlistFirstPartOfZeroOrLess only the failing item name.
 */
#include "boxdesk/logic/CutlistBuilder.h"

#include "common/CutlistLine.h"
#include "common/TextRules.h"
#include "computations/ComputationRules.h"

namespace trevano {

CutlistForm CutlistFormFor(const CabinetRecord& cabinet) {
    // Only the first character of Units is read: "F" gives fractions, anything else, blank
    // included, decimal text.
    return cabinet.Units[0] == 'F' ? CutlistForm::Fractional : CutlistForm::DecMet;
}

std::string CutlistDimensionText(float value, CutlistForm form) {
    const float finite = Stored(value);
    return TrimmedText(form == CutlistForm::Fractional ? FormatInchFraction(finite) : DecimalText(finite));
}

float KickLength(const CabinetRecord& cabinet) {
    // The sum is made in double and rounded to single once, in Stored.
    return Stored(double(cabinet.KickExtension) + double(cabinet.CabinetLength));
}

void CutlistBuilder::add(std::string_view quantity, CutlistSize first, CutlistSize second, std::string_view item) {
    addLine(quantity, true, first, second, item);
}

void CutlistBuilder::add(int count, CutlistSize first, CutlistSize second, std::string_view item) {
    // A count of 0 or less is still listed as its digits, but such a line is never taken as a
    // failing part.
    addLine(std::to_string(count), count > 0, first, second, item);
}

void CutlistBuilder::addLine(std::string_view quantity, bool quantityAbove0, CutlistSize first, CutlistSize second,
                             std::string_view item) {
    const auto partOfZeroOrLess = [](CutlistSize size) { return !size.typed && !(size.value > 0); };
    // Only the first qualifying line is kept. Floor width 0, then Back height 0, names "Floor".
    if (!firstPartOfZeroOrLess_ && quantityAbove0 && (partOfZeroOrLess(first) || partOfZeroOrLess(second)))
        firstPartOfZeroOrLess_ = std::string(item);
    lines_.push_back(CutlistLine(quantity, CutlistDimensionText(first.value, form_),
                                 CutlistDimensionText(second.value, form_), item));
}

std::vector<std::string> CutlistLinesOf(CutlistFill fill, const CabinetRecord& cabinet, const PartSizes& sizes,
                                        CutlistForm form) {
    CutlistBuilder list(form);
    fill(cabinet, sizes, list);
    return list.take();
}

std::optional<std::string> CutlistFirstPartOfZeroOrLess(CutlistFill fill, const CabinetRecord& cabinet,
                                                        const PartSizes& sizes) {
    // The form changes only the text; the failing line is chosen from the stored values, so any
    // form gives the same name.
    CutlistBuilder list(CutlistFormFor(cabinet));
    fill(cabinet, sizes, list);
    return list.firstPartOfZeroOrLess();
}

}  // namespace trevano
