#include "JobStyles.h"

namespace trevano::stilecraft {

StyleFlags ChooseStyles(const PanelDoorStandards& s, const JobOptions& options) {
    StyleFlags flags;
    const bool doorFrame = s.DoorStileW > 0 && s.DoorTopRailW > 0 && s.DoorBotRailW > 0;
    const bool frontFrame = s.FrontStileW > 0 && s.FrontTopRailW > 0 && s.FrontBotRailW > 0;
    flags.DoorStyle = options.PanelDoors && doorFrame ? kPanelStyle : kSlabStyle;
    flags.FrontStyle = options.PanelFronts && frontFrame ? kPanelStyle : kSlabStyle;
    flags.AutoCenterDoors = options.AutoCenter && s.DoorCtrStileW > 0 && s.DoorCtrRailW > 0 &&
                            s.DoorMaxWidth > 0 && s.DoorMaxHeight > 0;
    flags.AutoCenterFronts = options.AutoCenter && s.FrontCtrStileW > 0 && s.FrontCtrRailW > 0 &&
                             s.FrontMaxWidth > 0 && s.FrontMaxHeight > 0;
    return flags;
}

}  // namespace trevano::stilecraft
