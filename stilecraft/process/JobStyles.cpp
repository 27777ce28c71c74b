/*
 * Decides from the job options and the standards whether doors and fronts are frame-and-panel, and
 * whether automatic centre parts apply to each kind.
 */
#include "JobStyles.h"

namespace trevano::stilecraft {

namespace {

// Any width at or below 0 makes the kind slab, even when panel is chosen.
bool HasFrame(const FrameStandards& f) { return f.StileW > 0 && f.TopRailW > 0 && f.BotRailW > 0; }
bool HasCentreParts(const FrameStandards& f) {
    return f.CtrStileW > 0 && f.CtrRailW > 0 && f.MaxWidth > 0 && f.MaxHeight > 0;
}

}  // namespace

StyleFlags ChooseStyles(const PanelDoorStandards& s, const JobOptions& options) {
    const FrameStandards doors = DoorFrame(s);
    const FrameStandards fronts = FrontFrame(s);
    StyleFlags flags;
    flags.DoorStyle = options.PanelDoors && HasFrame(doors) ? kPanelStyle : kSlabStyle;
    flags.FrontStyle = options.PanelFronts && HasFrame(fronts) ? kPanelStyle : kSlabStyle;
    // The automatic flag is set apart from the style, so a slab kind may still carry it.
    flags.AutoCenterDoors = options.AutoCenter && HasCentreParts(doors);
    flags.AutoCenterFronts = options.AutoCenter && HasCentreParts(fronts);
    return flags;
}

}  // namespace trevano::stilecraft
