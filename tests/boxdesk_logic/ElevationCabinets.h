/*
 * Builds cabinet records for the elevation tests. Each one starts from a value-initialized record
 * that is then cleared, and sets only the fields given below. ElevationStack starts from
 * ElevationBase and changes its ID, its drawer count and its openings. ElevationOverhead builds
 * its record separately and sets the overhead fields in place of the base ones.
 */
#pragma once
// Small cabinets for the elevation tests, one of each kind, in inches.

#include "boxdesk/logic/ElevationGeometry.h"
#include "common/CabinetRecord.h"

#include <string_view>

namespace trevano::testing {

inline CabinetRecord ElevationBase(std::string_view type = "B1D", std::string_view sink = "N") {
    CabinetRecord c{};
    // The record is cleared after value-initialization, so every field not set below holds its
    // cleared value.
    ClearCabinetRecord(c);
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, type);
    SetText(c.Units, "F");
    SetText(c.SinkBox, sink);
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.CabinetID, "B1");
    c.CabinetLength = 30;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.EndThickness = 0.75f;
    c.KickHeight = 4;
    c.FloorThickness = 0.75f;
    c.TopRailHeight = 1.5f;
    c.DrawerOpeningHeight = 6;
    c.RailHeight = 1;
    c.PartitionThickness = 0.25f;
    c.DoorOverlayEnds = 0.5f;
    return c;
}

// With the defaults the stack has three remaining drawers and neither a top nor a bottom opening.
inline CabinetRecord ElevationStack(short remainingDrawers = 3, float top = 0, float bottom = 0) {
    CabinetRecord c = ElevationBase("SD");
    SetText(c.CabinetID, "SD1");
    c.RemainingDrawers = remainingDrawers;
    c.DrawerOpeningHeight = top;
    c.BottomOpeningHeight = bottom;
    // As the stack's computation leaves it: a middle opening of 7.125.
    c.MiddleFrontHeight = 8;
    // 8 less the bottom overlay of 0.375 and the top overlay of 0.5 gives that 7.125.
    c.FrontOverlayBottom = 0.375f;
    c.FrontOverlayTop = 0.5f;
    return c;
}

inline CabinetRecord ElevationOverhead(std::string_view type = "OH1D") {
    CabinetRecord c{};
    ClearCabinetRecord(c);
    SetText(c.Orientation, "O");
    SetText(c.CabinetType, type);
    SetText(c.Units, "F");
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.CabinetID, "U1");
    c.CabinetLength = 30;
    c.OHCabinetHeight = 30;
    c.OHCabinetDepth = 12;
    c.OHEndThickness = 0.75f;
    c.OHTopThickness = 0.75f;
    c.OHBottomThickness = 0.75f;
    c.OHDoorOverlayEnds = 0.5f;
    c.MicrowaveOpening = 15;
    c.OHDoorCount = 2;
    return c;
}

}  // namespace trevano::testing
