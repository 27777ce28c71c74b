#pragma once
// The choices of the job screen and the styles PROCESS makes of them with
// the standards: a style is frame and panel only when its stile and both
// rail widths are above 0, and automatic centre parts only when the centre
// widths and the maximum sizes are above 0 (the automatic rule divides by
// the maximum sizes).

#include "PanelDoorStandards.h"

namespace trevano::stilecraft {

// The option buttons PROCESS reads: "Pannel Doors" (DOOROPT2), "Pannel
// Fronts" (DRWFRNTOPT2), "Automatic Center Stiles and Center Rails"
// (AUTOOPT). The job screen starts with panel doors, slab fronts, automatic.
struct JobOptions {
    bool PanelDoors = true;
    bool PanelFronts = false;
    bool AutoCenter = true;
};

inline constexpr char kPanelStyle = 'P';
inline constexpr char kSlabStyle = 'S';

struct StyleFlags {
    char DoorStyle = kSlabStyle;   // 'P' frame and panel, 'S' slab
    char FrontStyle = kSlabStyle;
    bool AutoCenterDoors = false;  // "Y"
    bool AutoCenterFronts = false;

    bool operator==(const StyleFlags&) const = default;
};

StyleFlags ChooseStyles(const PanelDoorStandards& standards, const JobOptions& options);

}  // namespace trevano::stilecraft
