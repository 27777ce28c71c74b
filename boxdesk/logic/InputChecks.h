#pragma once
// The checks an input screen runs before it makes a cut list, an elevation
// or a file of its cabinet. Each screen runs its own checks in its own
// order; the first that fails gives the message to show and the box that
// takes the focus.

#include <optional>
#include <string>
#include <string_view>

namespace trevano {

inline constexpr std::string_view kDataErrorTitle = "DATA ERROR";
inline constexpr std::string_view kLengthMessage = "CABINET LENGTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kKickMessage = "KICK EXTENSION LENGTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kCabinetIdMessage = "YOU MUST ENTER A CABINET ID TO SAVE.";
inline constexpr std::string_view kRemainingDrawersMessage =
    "THE NUMBER OF REMAINING DRAWER OPENINGS MUST BE GREATER THAN ZERO.";

struct InputCheckFailure {
    // One of the texts above, or one naming the part that cannot exist
    // (ComputedPartsCheck.h).
    std::string message;
    std::string_view focus;  // the box of the screen's table; "" leaves the focus where it is
};

// The leading number of a box's text, blanks ignored ("36 1/2" reads 361,
// " 1/2 " reads 1, "-3" reads -3); 0 when the text has none.
float LeadingNumber(std::string_view text);

// What the checks look at: the texts of the length and id boxes as they
// stand, whether a kick side is ticked (shown or not), the stored kick
// extension and number of remaining drawers.
struct InputCheckInput {
    std::string_view lengthText{};
    std::string_view idText{};
    bool kickSideTicked = false;
    float kickExtension = 0;
    int remainingDrawers = 0;
};

// Base cabinet, Produce Cutlist: the length check, then the kick check (a
// ticked side needs an extension above 0).
std::optional<InputCheckFailure> CheckBaseBeforeCutlist(const InputCheckInput& input);
// Base cabinet, View Elevation: the length check, then the kick check that
// refuses only an extension of exactly 0 (a negative one draws as none).
std::optional<InputCheckFailure> CheckBaseBeforeElevation(const InputCheckInput& input);
// Base cabinet, Save Cabinet: the cabinet id check, then the kick check (no
// length check: a cabinet of length 0 can be saved).
std::optional<InputCheckFailure> CheckBaseBeforeSave(const InputCheckInput& input);

// Overhead cabinet, Produce Cutlist and View Elevation: the length check.
std::optional<InputCheckFailure> CheckOverheadBeforeCutlist(const InputCheckInput& input);
// Overhead cabinet, Save Cabinet: the cabinet id check.
std::optional<InputCheckFailure> CheckOverheadBeforeSave(const InputCheckInput& input);

// Stack of drawers, Produce Cutlist and View Elevation: the kick check (a
// ticked side refuses only an extension of exactly 0), the length check,
// then the remaining drawers (at least one; the focus stays where it is).
std::optional<InputCheckFailure> CheckDrawerStackBeforeCutlist(const InputCheckInput& input);
// Stack of drawers, Save Cabinet: the kick check, the cabinet id check, the
// remaining drawers; the length is not looked at.
std::optional<InputCheckFailure> CheckDrawerStackBeforeSave(const InputCheckInput& input);


}  // namespace trevano
