/*
 * Computes the frame-and-panel parts of one cabinet from its type, sizes, standards and style
 * flags. ComputeCabinetParts clears both rows, then fills the doors and then the fronts. Every
 * cell of both goes through one SingleStore, so its NotFinite answer covers both kinds. Group
 * pairs each group's sizes with the door or front frame, and Rule picks the automatic or the plain
 * rule by the flag of that kind.
 */
#include "ComputeCabinetParts.h"

#include "FrameAndPanelGroup.h"

namespace trevano::stilecraft {
namespace {

GroupInputs Group(const FrameStandards& f, const PanelDoorStandards& s, float N, float W, float H) {
    // The braces fill GroupInputs by position: N, W, H, the three frame widths, the centre widths,
    // the maximum sizes, cutter depth, clearance and code. Reordering either side would feed one
    // width into another's slot.
    return {N, W, H, f.StileW, f.TopRailW, f.BotRailW, f.CtrStileW, f.CtrRailW,
            f.MaxWidth, f.MaxHeight, s.CutterDepth, s.PanelClearance, f.Construction};
}

PartGroup Rule(const GroupInputs& g, bool automatic, SingleStore& stored) {
    return automatic ? AutomaticRule(g, stored) : PlainRule(g, stored);
}

void ComputeDoors(const std::string& type, const CabSizesRow& c, const PanelDoorStandards& s,
                  const StyleFlags& styles, DoorPartsRow& doors, SingleStore& stored) {
    if (type == "SD") return;
    // Only "IND" is skipped for a zero count; other types still pass a zero DoorCount to the rule.
    if (type == "IND" && c.DoorCount == 0) return;
    if (styles.DoorStyle != kPanelStyle) return;
    const bool automatic = styles.AutoCenterDoors;
    const FrameStandards frame = DoorFrame(s);
    // An "OC" ignores DoorCount and always lists one door of each width.
    if (type == "OC") {
        // Two doors of unequal widths, one of each, the same height.
        doors[0] = Rule(Group(frame, s, 1, c.OCSize1, c.DoorHeight), automatic, stored);
        doors[1] = Rule(Group(frame, s, 1, c.OCSize2, c.DoorHeight), automatic, stored);
    } else {
        doors[0] = Rule(Group(frame, s, c.DoorCount, c.DoorWidth, c.DoorHeight), automatic, stored);
    }
}

void ComputeFronts(const std::string& type, const CabSizesRow& c, const PanelDoorStandards& s,
                   const StyleFlags& styles, FrontPartsRow& fronts, SingleStore& stored) {
    // A stack of drawers may have no top front and still list the others.
    if (c.Front1Height == 0 && type != "SD") return;
    if (type == "IND" && c.Front1Count == 0) return;
    if (type == "O") return;
    if (styles.FrontStyle != kPanelStyle) return;
    const bool automatic = styles.AutoCenterFronts;
    const FrameStandards frame = FrontFrame(s);
    // The groups share one front width; an "OC" takes its own widths for
    // groups 1 and 2, and group 3 keeps the width that stands then.
    float width = c.FrontWidth;
    // A zero or negative count leaves that group's cells at 0.
    if (c.Front1Count > 0) {
        if (type == "OC") width = c.OCSize1;
        fronts[0] = Rule(Group(frame, s, c.Front1Count, width, c.Front1Height), automatic, stored);
    }
    if (c.Front2Count > 0) {
        if (type == "OC") width = c.OCSize2;
        fronts[1] = Rule(Group(frame, s, c.Front2Count, width, c.Front2Height), automatic, stored);
    }
    // For an "OC" this width is OCSize2 when group 2 was counted, OCSize1 when only group 1 was,
    // and FrontWidth otherwise.
    if (c.Front3Count > 0)
        fronts[2] = Rule(Group(frame, s, c.Front3Count, width, c.Front3Height), automatic, stored);
}

}  // namespace

bool ComputeCabinetParts(const CabInfoRow& info, const CabSizesRow& sizes, const PanelDoorStandards& standards,
                         const StyleFlags& styles, DoorPartsRow& doors, FrontPartsRow& fronts) {
    // The rows are reset first so that any group skipped above reads 0 even when the caller reuses
    // them.
    doors = DoorPartsRow{};
    fronts = FrontPartsRow{};
    SingleStore stored;
    ComputeDoors(info.CabinetType, sizes, standards, styles, doors, stored);
    ComputeFronts(info.CabinetType, sizes, standards, styles, fronts, stored);
    return !stored.NotFinite();
}

}  // namespace trevano::stilecraft
