/*
 * Formats the five stile and rail widths of the door frame and of the front frame as inch
 * fractions, with no above-zero test.
 */
#include "WidthTexts.h"

#include "common/TextRules.h"

namespace trevano::stilecraft {

FrameWidthTexts MakeWidthTexts(const FrameStandards& f) {
    return {FormatInchFraction(f.StileW), FormatInchFraction(f.CtrStileW), FormatInchFraction(f.TopRailW),
            FormatInchFraction(f.BotRailW), FormatInchFraction(f.CtrRailW)};
}

WidthTexts MakeWidthTexts(const PanelDoorStandards& s) {
    return {MakeWidthTexts(DoorFrame(s)), MakeWidthTexts(FrontFrame(s))};
}

}  // namespace trevano::stilecraft
