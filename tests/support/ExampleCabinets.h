#pragma once
// The example cabinets of the tests: the reference base cabinet, overhead
// cabinet and stack of drawers, each with the same overrides of its kind,
// units and id; and the base one with every field of the record set.

#include "common/CabinetRecord.h"

#include <string_view>

namespace trevano::testing {

// What a test changes of an example; nullptr keeps the example's.
struct CabinetOverrides {
    const char* type = nullptr;         // the orientation follows: "O" for "OH..." types, else "B"
    const char* units = nullptr;
    const char* id = nullptr;
    const char* orientation = nullptr;  // set after the type's, for a cabinet of no known kind
};

inline void Apply(const CabinetOverrides& overrides, CabinetRecord& c) {
    if (overrides.type) {
        SetText(c.CabinetType, overrides.type);
        SetText(c.Orientation, std::string_view(overrides.type).starts_with("OH") ? "O" : "B");
    }
    if (overrides.orientation) SetText(c.Orientation, overrides.orientation);
    if (overrides.units) SetText(c.Units, overrides.units);
    if (overrides.id) SetText(c.CabinetID, overrides.id);
}

// The reference base cabinet: a "B2D1D" with an inset back, 30 long, 34 1/2
// high, 24 deep, drawer box with an inset bottom, shelves every 12, 1/16
// edging, no sink, units "F".
inline CabinetRecord ExampleBaseCabinet(const CabinetOverrides& overrides = {}) {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, "B2D1D");
    SetText(c.CabinetID, "SINK LEFT");
    SetText(c.Units, "F");
    c.CabinetLength = 30;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.KickHeight = 4;
    c.NailerHeight = 4;
    c.EndThickness = 0.75f;
    c.FloorThickness = 0.75f;
    c.NailerThickness = 0.75f;
    c.PartitionThickness = 0.25f;
    c.BackThickness = 0.25f;
    c.BackConstruction = 2;
    c.EndDado = 0.375f;
    c.FloorDado = 0.375f;
    c.NailerDado = 0.375f;
    c.TopRailHeight = 0.75f;
    c.RailHeight = 1.5f;
    c.DrawerOpeningHeight = 5;
    c.DoorOverlayEnds = 0.625f;
    c.DoorOverlayTop = 0.5f;
    c.DoorOverlayBottom = 0.5f;
    c.FrontOverlayTop = 0.5f;
    c.FrontOverlayBottom = 0.5f;
    c.DoubleDoorSpacing = 0.125f;
    c.DrawerSideClearance = 1.0625f;
    c.DrawerHeightClearance = 0.5f;
    c.DrawerBoxDepth = 21;
    c.DovetailDepth = 0.375f;
    c.DrawerBoxConstruction = 2;
    c.DrawerMaterialThickness = 0.5f;
    c.DrawerBottomThickness = 0.375f;
    c.DrawerDadoDepth = 0.375f;
    SetText(c.BaseShelves, "Y");
    c.ShelfSpacing = 12;
    c.ShelfFrontClearance = 0.25f;
    c.ShelfClipClearance = 0.25f;
    c.DoorEdging = 0.0625f;
    c.FrontEdging = 0.0625f;
    c.BoxEdging = 0.0625f;
    SetText(c.SinkBox, "N");
    // Read only by the cut lists.
    SetText(c.FullTop, "N");
    c.KickExtension = 0;
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.5f;
    c.TopSupportWidth = 4;
    Apply(overrides, c);
    return c;
}

// The reference overhead cabinet of the tests: an "OH2D" 30 long, 30 high,
// 12 deep, with an overlay back, 1/2 door overlays, 1/16 edging and
// shelves every 10 above a 12 opening; units "F".
inline CabinetRecord ExampleOverheadCabinet(const CabinetOverrides& overrides = {}) {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "O");
    SetText(c.CabinetType, "OH2D");
    SetText(c.CabinetID, "OVER SINK");
    SetText(c.Units, "F");
    c.CabinetLength = 30;
    c.OHCabinetHeight = 30;
    c.OHCabinetDepth = 12;
    c.OHEndThickness = 0.75f;
    c.OHTopThickness = 0.75f;
    c.OHBottomThickness = 0.75f;
    c.OHBackThickness = 0.25f;
    c.OHBackConstruction = 1;
    c.OHEndDado = 0.375f;
    c.OHUpperNailerHeight = 2;
    c.OHLowerNailerHeight = 3;
    c.OHUpperNailerDado = 0.375f;
    c.OHLowerNailerDado = 0.375f;
    c.MicrowaveOpening = 15;
    c.OHDoorOverlayTop = 0.5f;
    c.OHDoorOverlayBottom = 0.5f;
    c.OHDoorOverlayEnds = 0.5f;
    c.OHDoubleDoorSpacing = 0.125f;
    c.OHDoorCount = 2;
    c.DoorEdging = 0.0625f;
    c.BoxEdging = 0.0625f;
    SetText(c.OHShelves, "Y");
    c.ShelfMaxOpening = 12;
    c.ShelfSpacing = 10;
    c.OHShelfFrontClearance = 0.25f;
    c.ShelfClipClearance = 0.125f;
    // Base and stack-of-drawers values the overhead computation never reads.
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.EndThickness = 0.5f;
    c.BackThickness = 0.5f;
    c.DoorOverlayEnds = 0.625f;
    c.DoubleDoorSpacing = 0.25f;
    c.FrontEdging = 0.25f;
    SetText(c.BaseShelves, "Y");
    Apply(overrides, c);
    return c;
}

// A microwave cabinet whose every thickness and overlay differs from its
// partner's, with the back in rabbets: the example overhead cabinet as an
// "OHM" with two doors, ends 5/8, top 3/4, bottom 1/2, overlays 1/2 at the
// top, 3/8 at the bottom and 1/4 at the ends. The lower nailer with the
// bottom (3 + 1/2) is exactly as deep as its rabbet of 3 1/2, so the bottom
// loses the back thickness while the top (2 + 3/4 over a 3/8 rabbet) keeps
// the full depth.
inline CabinetRecord DistinctMicrowaveCabinet() {
    CabinetRecord c = ExampleOverheadCabinet({.type = "OHM", .id = "MICROWAVE"});
    c.OHEndThickness = 0.625f;
    c.OHTopThickness = 0.75f;
    c.OHBottomThickness = 0.5f;
    c.OHBackConstruction = 2;
    c.OHLowerNailerDado = 3.5f;
    c.OHDoorOverlayTop = 0.5f;
    c.OHDoorOverlayBottom = 0.375f;
    c.OHDoorOverlayEnds = 0.25f;
    return c;
}

// A metric "OH2D" (millimetres) whose door height must be summed in double
// and rounded once to read 514.3: 762 long, 525.1 high, 305 deep, ends 19,
// top 15.9, bottom 18, overlays 19.1 at the top, 6.4 at the bottom and 9.5
// at the ends, doors 3 apart, door edging 1.2.
inline CabinetRecord MetricDoorCabinet() {
    CabinetRecord c = ExampleOverheadCabinet({.units = "M"});
    c.CabinetLength = 762;
    c.OHCabinetHeight = 525.1f;
    c.OHCabinetDepth = 305;
    c.OHEndThickness = 19;
    c.OHTopThickness = 15.9f;
    c.OHBottomThickness = 18;
    c.OHDoorOverlayTop = 19.1f;
    c.OHDoorOverlayBottom = 6.4f;
    c.OHDoorOverlayEnds = 9.5f;
    c.OHDoubleDoorSpacing = 3;
    c.DoorEdging = 1.2f;
    return c;
}

// The reference stack of drawers of the tests: 24 long, 34 1/2 high, 24
// deep on a 4 kick, inset back, a 5 top opening over three drawers of equal
// front height, drawer bottoms in dadoes, 1/4 front edging; units "F".
inline CabinetRecord ExampleDrawerStack(const CabinetOverrides& overrides = {}) {
    CabinetRecord c{};
    SetText(c.JobName, "SMITH KITCHEN");
    SetText(c.Orientation, "B");
    SetText(c.CabinetType, "SD");
    SetText(c.CabinetID, "DRAWERS 1");
    SetText(c.Units, "F");
    c.CabinetLength = 24;
    c.CabinetHeight = 34.5f;
    c.CabinetDepth = 24;
    c.KickHeight = 4;
    c.EndThickness = 0.75f;
    c.FloorThickness = 0.75f;
    c.NailerHeight = 4;
    c.BackThickness = 0.25f;
    c.BackConstruction = 2;
    c.EndDado = 0.375f;
    c.FloorDado = 0.375f;
    c.NailerDado = 0.375f;
    c.TopRailHeight = 0.75f;
    c.RailHeight = 1.5f;
    c.DrawerOpeningHeight = 5;
    c.BottomOpeningHeight = 0;
    c.RemainingDrawers = 3;
    c.DrawerSideClearance = 1.0625f;
    c.DrawerHeightClearance = 0.5f;
    c.DrawerBoxDepth = 21;
    c.DovetailDepth = 0.375f;
    c.DrawerMaterialThickness = 0.5f;
    c.DrawerBottomThickness = 0.375f;
    c.DrawerBoxConstruction = 2;
    c.DrawerDadoDepth = 0.375f;
    c.DoorOverlayEnds = 0.625f;
    c.DoorOverlayBottom = 0.5f;
    c.FrontOverlayTop = 0.5f;
    c.FrontOverlayBottom = 0.5f;
    c.DoubleDoorSpacing = 0.125f;
    c.FrontEdging = 0.25f;
    c.BoxEdging = 0.0625f;
    // Read only by the cut lists.
    SetText(c.FullTop, "N");
    c.TopRailWidth = 2.5f;
    c.RailWidth = 1.5f;
    c.TopSupportWidth = 4;
    Apply(overrides, c);
    return c;
}


// An example as the shop standards hold it: no orientation, type, id or
// length of a cabinet.
inline CabinetRecord AsShopStandards(CabinetRecord r) {
    SetText(r.Orientation, "");
    SetText(r.CabinetType, "");
    SetText(r.CabinetID, "");
    r.CabinetLength = 0;
    return r;
}

// The record as SAVE writes it: the fields without an input are zero.
inline CabinetRecord WithoutNoInputFields(CabinetRecord r) {
    const CabinetRecord zero{};
    r.Reserved8 = zero.Reserved8;
    r.Orientation = zero.Orientation;
    r.CabinetType = zero.CabinetType;
    r.Reserved1 = zero.Reserved1;
    r.CabinetLength = 0;
    r.BottomOpeningHeight = 0;
    r.ReservedSingle = 0;
    r.RemainingDrawers = 0;
    r.SinkBox = zero.SinkBox;
    r.CabinetNotes = zero.CabinetNotes;
    r.OHDoorCount = 0;
    r.CabinetID = zero.CabinetID;
    r.DoorHeight = r.DoorWidth = r.FrontHeight = r.MiddleFrontHeight = r.BottomFrontHeight = r.FrontWidth = 0;
    r.KickExtension = 0;
    r.KickExtensionSide = zero.KickExtensionSide;
    return r;
}

// Every field of the record set, the text fields blank-padded as a saved
// file holds them.
inline CabinetRecord FullRecord(const CabinetOverrides& overrides = {}) {
    CabinetRecord r = ExampleBaseCabinet(overrides);
    SetText(r.CompanyName, "ACME CABINETS");
    SetText(r.Reserved8, "RESERVED");
    SetText(r.Reserved1, "R");
    SetText(r.CabinetNotes, "NOTES OF THE CABINET");
    SetText(r.OHShelves, "N");
    r.BottomOpeningHeight = 7;
    r.ReservedSingle = 3;
    r.RemainingDrawers = 3;
    r.OHDoorCount = 2;
    r.DoorHeight = r.DoorWidth = r.FrontHeight = r.MiddleFrontHeight = r.BottomFrontHeight = r.FrontWidth = 9.5f;
    r.KickExtension = 6;
    SetText(r.KickExtensionSide, "L");
    r.OHCabinetHeight = 30;
    r.OHCabinetDepth = 12;
    r.OHEndThickness = r.OHTopThickness = r.OHBottomThickness = 0.75f;
    r.OHBackConstruction = 1;
    r.OHBackThickness = 0.25f;
    r.OHEndDado = 0.375f;
    r.OHUpperNailerDado = 0.375f;
    r.OHLowerNailerDado = 0.375f;
    r.OHUpperNailerHeight = r.OHLowerNailerHeight = 2.25f;
    r.MicrowaveOpening = 15;
    r.OHDoorOverlayEnds = r.OHDoorOverlayTop = r.OHDoorOverlayBottom = 0.5f;
    r.OHDoubleDoorSpacing = 0.125f;
    r.OHShelfFrontClearance = 0.25f;
    r.ShelfMaxOpening = 10;
    r.FrontVerticalSpacing = 0.25f;
    r.KickDepth = 2.5f;
    return r;
}

}  // namespace trevano::testing
