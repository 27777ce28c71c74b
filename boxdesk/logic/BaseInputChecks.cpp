/*
 * The checks behind Produce Cutlist and Save Cabinet. LeadingNumber reads the number at the start
 * of a box's text. Each entry point runs its own first check, then the shared kick check, and
 * returns the first failure found.
 */
#include "BaseInputChecks.h"

#include "common/TextRules.h"

namespace trevano {

// Blanks anywhere are skipped and reading stops at the first character that is not a decimal one,
// so "36 1/2" gathers "361".
float LeadingNumber(std::string_view text) {
    std::string number;
    for (char c : text) {
        if (c == ' ') continue;
        if (kDecimalChars.find(c) == std::string_view::npos) break;
        number += c;
    }
    return ReadPlainNumber(number);
}

namespace {

std::optional<BaseCheckFailure> KickCheck(const BaseCheckInput& input) {
    // A ticked side with an extension of 0 or less fails, even while the group is hidden.
    if (input.kickSideTicked && !(input.kickExtension > 0))
        return BaseCheckFailure{std::string(kKickMessage), BaseCheckedBox::KickExt};
    return std::nullopt;
}

}  // namespace

std::optional<BaseCheckFailure> CheckBeforeCutlist(const BaseCheckInput& input) {
    // Empty text fails before parsing; text with no leading number reads 0 and fails too.
    if (input.lengthText.empty() || !(LeadingNumber(input.lengthText) > 0))
        return BaseCheckFailure{std::string(kLengthMessage), BaseCheckedBox::CABLGTH};
    return KickCheck(input);
}

std::optional<BaseCheckFailure> CheckBeforeSave(const BaseCheckInput& input) {
    if (input.idText.empty()) return BaseCheckFailure{std::string(kCabinetIdMessage), BaseCheckedBox::CABID};
    return KickCheck(input);
}

}  // namespace trevano
