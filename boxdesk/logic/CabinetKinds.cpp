/*
 * Maps a cabinet's orientation and type codes to the input screen that edits it, checks a code
 * pair against the nine known kinds, and translates between who opened the standards editor and an
 * input screen. Every code is trimmed before it is compared.
 */
#include "CabinetKinds.h"

#include "common/TextRules.h"

namespace trevano {

InputScreenKind InputScreenFor(std::string_view orientation, std::string_view cabinetType) {
    if (TrimmedText(orientation) != "B") return InputScreenKind::Overhead;
    return TrimmedText(cabinetType) == "SD" ? InputScreenKind::Drawers : InputScreenKind::Base;
}

InputScreenKind InputScreenFor(const CabinetRecord& cabinet) {
    return InputScreenFor(TextOf(cabinet.Orientation), TextOf(cabinet.CabinetType));
}

// Stricter than InputScreenFor: an overhead kind needs orientation "O" exactly, so a blank or
// other orientation is no known kind even though it gets the overhead screen.
bool IsKnownCabinetKind(const CabinetRecord& record) {
    const std::string orientation = Trimmed(record.Orientation);
    const std::string type = Trimmed(record.CabinetType);
    if (orientation == "B")
        return type == "B1D" || type == "B2D" || type == "B1D1D" || type == "B2D1D" || type == "B2D2D" || type == "SD";
    if (orientation == "O") return type == "OH1D" || type == "OH2D" || type == "OHM";
    return false;
}

std::optional<InputScreenKind> InputScreenOf(StandardsCaller caller) {
    switch (caller) {
    case StandardsCaller::Base:
        return InputScreenKind::Base;
    case StandardsCaller::Drawers:
        return InputScreenKind::Drawers;
    case StandardsCaller::Overhead:
        return InputScreenKind::Overhead;
    // The selection screen, or no caller, has no input screen to go back to, so control falls out
    // of the switch to nullopt.
    case StandardsCaller::None:
    case StandardsCaller::Shop:
        break;
    }
    return std::nullopt;
}

// Never gives None or Shop, so InputScreenOf(CallerOf(k)) returns k for each of the three kinds.
StandardsCaller CallerOf(InputScreenKind kind) {
    switch (kind) {
    case InputScreenKind::Drawers:
        return StandardsCaller::Drawers;
    case InputScreenKind::Overhead:
        return StandardsCaller::Overhead;
    case InputScreenKind::Base:
        break;
    }
    return StandardsCaller::Base;
}

}  // namespace trevano
