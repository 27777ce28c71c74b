/*
 * Builds each input screen's pre-action checks from five single checks, each looking at one or two
 * InputCheckInput fields; FirstFailure runs them in the order given and stops at the first that
 * reports a failure, so later checks never run and their focus never applies.
 */
#include "InputChecks.h"

#include "common/TextRules.h"

#include <string>

namespace trevano {

// Blanks anywhere are skipped rather than ending the number, so "36 1/2" collects "361"; the first
// other character outside kDecimalChars ends the collection.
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

using Check = std::optional<InputCheckFailure>;

InputCheckFailure Failure(std::string_view message, std::string_view focus) {
    return {std::string(message), focus};
}

Check LengthCheck(const InputCheckInput& input) {
    // The empty test stands apart because LeadingNumber reads an empty text as 0 anyway; the
    // negated comparison also refuses a negative number, 0 and a NaN.
    if (input.lengthText.empty() || !(LeadingNumber(input.lengthText) > 0))
        return Failure(kLengthMessage, "CABLGTH");
    return std::nullopt;
}

// A text of blanks is an id.
Check CabinetIdCheck(const InputCheckInput& input) {
    if (input.idText.empty()) return Failure(kCabinetIdMessage, "CABID");
    return std::nullopt;
}

Check BaseKickCheck(const InputCheckInput& input) {
    if (input.kickSideTicked && !(input.kickExtension > 0)) return Failure(kKickMessage, "KickExt");
    return std::nullopt;
}

// The stack of drawers, and the base cabinet's elevation, refuse only a
// length of exactly 0.
Check ZeroKickCheck(const InputCheckInput& input) {
    if (input.kickSideTicked && input.kickExtension == 0) return Failure(kKickMessage, "KickExt");
    return std::nullopt;
}

Check RemainingDrawersCheck(const InputCheckInput& input) {
    if (!(input.remainingDrawers > 0)) return Failure(kRemainingDrawersMessage, "");
    return std::nullopt;
}

// The first failure of the checks, in their order.
template <class... Checks>
Check FirstFailure(const InputCheckInput& input, Checks... checks) {
    Check failure;
    (void)((failure = checks(input)) || ...);
    return failure;
}

}  // namespace

Check CheckBaseBeforeCutlist(const InputCheckInput& input) { return FirstFailure(input, LengthCheck, BaseKickCheck); }

Check CheckBaseBeforeElevation(const InputCheckInput& input) { return FirstFailure(input, LengthCheck, ZeroKickCheck); }

Check CheckBaseBeforeSave(const InputCheckInput& input) { return FirstFailure(input, CabinetIdCheck, BaseKickCheck); }

Check CheckOverheadBeforeCutlist(const InputCheckInput& input) { return FirstFailure(input, LengthCheck); }

Check CheckOverheadBeforeSave(const InputCheckInput& input) { return FirstFailure(input, CabinetIdCheck); }

Check CheckDrawerStackBeforeCutlist(const InputCheckInput& input) {
    return FirstFailure(input, ZeroKickCheck, LengthCheck, RemainingDrawersCheck);
}

Check CheckDrawerStackBeforeSave(const InputCheckInput& input) {
    return FirstFailure(input, ZeroKickCheck, CabinetIdCheck, RemainingDrawersCheck);
}

}  // namespace trevano
