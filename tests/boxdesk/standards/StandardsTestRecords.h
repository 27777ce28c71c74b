#pragma once
// Records for the standards editor's tests: one with every field set, and
// what SAVE makes of a record (the fields without an input zeroed).

#include "common/CabinetRecord.h"
#include "tests/computations/BaseCabinetExample.h"

namespace trevano::testing {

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
inline CabinetRecord FullRecord(const char* units) {
    CabinetRecord r = ExampleBaseCabinet();
    SetText(r.Units, units);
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
