/*
 * Decides which input screen a cabinet record returns to, and builds the texts that refill that
 * screen's boxes as pairs of box name and text. ReturnScreenFor picks the screen. RefillTexts,
 * given that screen, formats the record's fields as inch fractions or decimals according to the
 * record's units.
 */
#include "InputScreenRefill.h"

#include "common/CodePage.h"
#include "common/TextRules.h"

namespace trevano {

// Orientation and type are compared trimmed. "B " with "SD" gives StackOfDrawers, "B" with any
// other type gives Base, and every orientation other than "B", empty included, gives Overhead.
InputScreen ReturnScreenFor(const CabinetRecord& cabinet) {
    if (Trimmed(cabinet.Orientation) != "B") return InputScreen::Overhead;
    if (Trimmed(cabinet.CabinetType) == "SD") return InputScreen::StackOfDrawers;
    return InputScreen::Base;
}

std::vector<std::pair<std::string_view, std::string>> RefillTexts(InputScreen screen, const CabinetRecord& c) {
    // Units starting with 'F' choose fractions; any other first character gives decimals.
    const bool fractions = c.Units[0] == 'F';
    // A dimension with its leading blank, and the length of the base and
    // overhead screens without it ("24", "0.5").
    const auto dimension = [&](float v) { return fractions ? FormatInchFraction(v) : DecimalText(v); };
    const auto length = [&](float v) { return fractions ? FormatInchFraction(v) : PlainDecimalText(v); };
    // The ID and notes are trimmed and converted from Windows-1252 to UTF-8 for the boxes.
    const std::string id = Windows1252ToUtf8(Trimmed(c.CabinetID));
    const std::string notes = Windows1252ToUtf8(Trimmed(c.CabinetNotes));
    switch (screen) {
        case InputScreen::Base:
            return {{"CABID", id},
                    {"CABLGTH", length(c.CabinetLength)},
                    {"CABHGT", dimension(c.CabinetHeight)},
                    {"CABDPTH", dimension(c.CabinetDepth)},
                    {"KICKHGT", dimension(c.KickHeight)},
                    {"DOHGT", dimension(c.DrawerOpeningHeight)},
                    {"EndThickness", dimension(c.EndThickness)},
                    {"TopRailHeight", dimension(c.TopRailHeight)},
                    {"ENDOVLY", dimension(c.DoorOverlayEnds)},
                    {"txtCabNotes", notes}};
        case InputScreen::StackOfDrawers:
            // The stack of drawers screen shows its length as a dimension, with the leading blank,
            // unlike the base and overhead screens.
            return {{"CABID", id},
                    {"CABLGTH", dimension(c.CabinetLength)},
                    {"DOHGT", dimension(c.DrawerOpeningHeight)},
                    {"NUMOPENS", DecimalText(int{c.RemainingDrawers})},
                    {"BDH", dimension(c.BottomOpeningHeight)},
                    {"CABHGT", dimension(c.CabinetHeight)},
                    {"CABDPTH", dimension(c.CabinetDepth)},
                    {"KICKHGT", dimension(c.KickHeight)},
                    {"EndThickness", dimension(c.EndThickness)},
                    {"TopRailHeight", dimension(c.TopRailHeight)},
                    {"BRHGT", dimension(c.RailHeight)},
                    {"txtCabNotes", notes}};
        case InputScreen::Overhead:
            // The overhead screen reads the record's OH fields; its BMATTHCK box shows
            // OHEndThickness.
            return {{"CABID", id},
                    {"CABLGTH", length(c.CabinetLength)},
                    {"CABHGT", dimension(c.OHCabinetHeight)},
                    {"CABDPTH", dimension(c.OHCabinetDepth)},
                    {"BMATTHCK", dimension(c.OHEndThickness)},
                    {"DOOROVLY", dimension(c.OHDoorOverlayEnds)},
                    {"txtCabNotes", notes}};
    }
    // Reached only for a value outside the three screens; nothing is refilled.
    return {};
}

}  // namespace trevano
