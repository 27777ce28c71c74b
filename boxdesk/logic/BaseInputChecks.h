#pragma once
// The checks a base cabinet must pass before its cut list, its elevation or
// its file is made: each gives the message to show and the box that takes
// the focus, or nothing when the cabinet passes.

#include <optional>
#include <string>
#include <string_view>

namespace trevano {

enum class BaseCheckedBox { CABLGTH, KickExt, CABID };

struct BaseCheckFailure {
    std::string message;
    BaseCheckedBox focus;
};

// The leading number of a box's text, blanks ignored ("36 1/2" reads 361,
// " 1/2 " reads 1, "-3" reads -3); 0 when the text has none.
float LeadingNumber(std::string_view text);

// What the checks look at: the texts of the length and id boxes as they
// stand, whether a kick side is ticked (shown or not), and the stored kick
// extension.
struct BaseCheckInput {
    std::string_view lengthText;
    std::string_view idText;
    bool kickSideTicked = false;
    float kickExtension = 0;
};

// Produce Cutlist and View Elevation: the length check, then the kick check.
std::optional<BaseCheckFailure> CheckBeforeCutlist(const BaseCheckInput& input);
// Save Cabinet: the cabinet id check, then the kick check (no length check:
// a cabinet of length 0 can be saved).
std::optional<BaseCheckFailure> CheckBeforeSave(const BaseCheckInput& input);

inline constexpr std::string_view kDataErrorTitle = "DATA ERROR";
inline constexpr std::string_view kLengthMessage = "CABINET LENGTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kKickMessage = "KICK EXTENSION LENGTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kCabinetIdMessage = "YOU MUST ENTER A CABINET ID TO SAVE.";

}  // namespace trevano
