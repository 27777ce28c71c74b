// The checks the input screens run before a cut list, an elevation or a
// save: which one fails first, its message and its box.

#include "boxdesk/logic/InputChecks.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace trevano {
namespace {

using CheckFn = std::function<std::optional<InputCheckFailure>(const InputCheckInput&)>;

// One table row: a check, its input, and the message and box expected of it. An empty message
// means the check must pass, and the focus is then not compared. The remaining-drawers failures
// expect an empty focus, so they name no box.
struct Case {
    const char* what;
    CheckFn check;
    InputCheckInput input;
    std::string_view message;  // "" when the cabinet passes
    std::string_view focus;
};

// The order of failures is read off the rows. Base checks the length before the kick. The stack of
// drawers checks the kick before everything. Save drops the length check but adds the id check. A
// negative kick value fails the base cut list yet passes the base elevation and the drawers.
TEST(InputChecks, TheFirstFailingCheckGivesItsMessageAndBox) {
    // Each check is bound to one CheckFn type so that rows for different screens can share a
    // single table.
    const CheckFn baseCutlist = CheckBaseBeforeCutlist, baseSave = CheckBaseBeforeSave,
                  sdCutlist = CheckDrawerStackBeforeCutlist, sdSave = CheckDrawerStackBeforeSave,
                  ohCutlist = CheckOverheadBeforeCutlist, ohSave = CheckOverheadBeforeSave,
                  baseElevation = CheckBaseBeforeElevation;
    // Two rows show how the checks read the length and the id. " 3 0" passes as a length, because
    // blanks are skipped, as LeadingNumber shows below. An id of blanks passes the save check,
    // because only an empty id fails.
    const Case cases[] = {
        // The base cabinet.
        {"base: a good cabinet", baseCutlist, {" 30", "", false, 0, 0}, "", ""},
        {"base: empty length", baseCutlist, {"", "K1", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base: length 0", baseCutlist, {" 0", "K1", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base: negative length", baseCutlist, {"-30", "K1", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base: blanks, then a number", baseCutlist, {" 3 0", "", false, 0, 0}, "", ""},
        {"base: the length before the kick", baseCutlist, {"", "", true, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base: a side without a length", baseCutlist, {" 30", "", true, 0, 0}, kKickMessage, "KickExt"},
        {"base: a side with a negative length", baseCutlist, {" 30", "", true, -2, 0}, kKickMessage, "KickExt"},
        {"base save: no length needed", baseSave, {"", "K1", false, 0, 0}, "", ""},
        {"base save: empty id", baseSave, {" 30", "", true, 0, 0}, kCabinetIdMessage, "CABID"},
        {"base save: an id of blanks", baseSave, {" 30", "  ", false, 0, 0}, "", ""},
        {"base save: a side without a length", baseSave, {"", "K1", true, 0, 0}, kKickMessage, "KickExt"},
        // The overhead cabinet: no kick, one check each.
        {"overhead: a good cabinet", ohCutlist, {" 30 1/2 ", "", true, 0, 0}, "", ""},
        {"overhead: empty length", ohCutlist, {"", "K1", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"overhead: negative length", ohCutlist, {"-5", "K1", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"overhead save: no length needed", ohSave, {"", "K1", true, 0, 0}, "", ""},
        {"overhead save: empty id", ohSave, {" 30", "", false, 0, 0}, kCabinetIdMessage, "CABID"},
        // The base cabinet's elevation refuses only an extension of exactly 0.
        {"base elevation: a good cabinet", baseElevation, {"12 1/2", "", false, 0, 0}, "", ""},
        {"base elevation: abc", baseElevation, {"abc", "", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base elevation: the length first", baseElevation, {"", "", true, 0, 0}, kLengthMessage, "CABLGTH"},
        {"base elevation: a side without a length", baseElevation, {" 30", "", true, 0, 0}, kKickMessage, "KickExt"},
        {"base elevation: a negative length passes", baseElevation, {" 30", "", true, -2, 0}, "", ""},
        // The stack of drawers: the kick first, the drawers last.
        {"drawers: a good cabinet", sdCutlist, {" 24", "", false, 0, 3}, "", ""},
        {"drawers: the kick before all", sdCutlist, {"", "", true, 0, 0}, kKickMessage, "KickExt"},
        {"drawers: a negative kick passes", sdCutlist, {" 24", "", true, -2, 3}, "", ""},
        {"drawers: empty length", sdCutlist, {"", "", false, 0, 0}, kLengthMessage, "CABLGTH"},
        {"drawers: length 0", sdCutlist, {" 0", "", false, 0, 3}, kLengthMessage, "CABLGTH"},
        {"drawers: negative length", sdCutlist, {"-24", "", false, 0, 3}, kLengthMessage, "CABLGTH"},
        {"drawers: no remaining drawer", sdCutlist, {" 24", "", false, 0, 0}, kRemainingDrawersMessage, ""},
        {"drawers: a negative count", sdCutlist, {" 24", "", false, 0, -1}, kRemainingDrawersMessage, ""},
        {"drawers save: no length needed", sdSave, {"", "D1", false, 0, 1}, "", ""},
        {"drawers save: the kick first", sdSave, {"", "", true, 0, 0}, kKickMessage, "KickExt"},
        {"drawers save: empty id", sdSave, {" 24", "", false, 0, 0}, kCabinetIdMessage, "CABID"},
        {"drawers save: no remaining drawer", sdSave, {"", "D1", false, 0, 0}, kRemainingDrawersMessage, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto failure = c.check(c.input);
        if (c.message.empty()) {
            // The streamed message is built only when the expectation fails, and only then does
            // failure hold a value, so it is never read from an empty optional.
            EXPECT_FALSE(failure) << failure->message;
            continue;
        }
        // ASSERT ends the whole test here, so any rows after a missing failure are not checked.
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->focus, c.focus);
    }
}

// Blanks are skipped and reading stops at the first other character. " 36 1/2 " joins 3, 6 and 1
// into 361 and stops at '/'. "12-3" stops at the second sign and gives 12. Text with no digits
// gives 0.
TEST(InputChecks, TheLengthIsTheLeadingNumberOfTheBox) {
    const std::pair<const char*, float> cases[] = {
        {" 36 1/2 ", 361}, {" 1/2 ", 1}, {"-3", -3}, {"abc", 0}, {"", 0}, {" .75", 0.75f}, {"12-3", 12},
    };
    // The floats are compared exactly, so every expected value must be representable as written.
    for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
}

}  // namespace
}  // namespace trevano
