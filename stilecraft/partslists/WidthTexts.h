#pragma once
// The inch-fraction texts of the ten stile and rail widths, printed as the
// first size of every stile and rail line of both lists. A width of 0 or
// below still gets its text (" 0" for 0). Door.Stile is DoorStileWText,
// Front.CtrRail FrontCtrRailWText, and so on.

#include "stilecraft/process/PanelDoorStandards.h"

#include <string>

namespace trevano::stilecraft {

struct FrameWidthTexts {
    std::string Stile, CtrStile, TopRail, BotRail, CtrRail;
};
struct WidthTexts {
    FrameWidthTexts Door, Front;
};

FrameWidthTexts MakeWidthTexts(const FrameStandards& frame);
WidthTexts MakeWidthTexts(const PanelDoorStandards& standards);

}  // namespace trevano::stilecraft
