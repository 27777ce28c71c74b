#pragma once
// The example cabinets as their computations must leave them, worked by hand
// from the computations' worked examples: the record with its computed door
// and front sizes, and the part sizes its cut list shows. A screen test that
// lists or saves a cabinet expects these, never what the computation under
// test makes of the cabinet, so that a wrong formula fails it. A test of a
// variant changes what its variant changes, each value worked beside it.

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace trevano::testing {

struct WorkedCabinet {
    CabinetRecord cabinet;  // with its computed door and front sizes
    PartSizes sizes;
};

// The lines a cut list builder makes of the worked cabinet.
inline QStringList WorkedLines(const WorkedCabinet& worked,
                               std::vector<std::string> (*builder)(const CabinetRecord&, const PartSizes&)) {
    QStringList lines;
    for (const std::string& line : builder(worked.cabinet, worked.sizes)) lines << QString::fromStdString(line);
    return lines;
}

// ExampleBaseCabinet (its id, units, notes or sink may differ): a "B2D1D"
// 30 long, 34 1/2 high and 24 deep, ends 3/4, inset back 1/4 in rabbets of
// 3/8, drawer opening 5, so a door opening of 22 1/2; a drawer box with an
// inset bottom; 1/16 edging everywhere. No sink.
inline WorkedCabinet WorkedBaseCabinet(const CabinetRecord& example) {
    WorkedCabinet w{example, {}};
    PartSizes& s = w.sizes;
    s.InsideWidth = 28.5f;         // 30 - 2 x 3/4
    s.EndLength = 34.5f;
    s.EndWidth = 23.9375f;         // 24 in the end rabbet, less the edging
    s.FloorWidth = 23.9375f;
    s.BackWidth = 29.25f;          // 28 1/2 + 2 x 3/8
    s.BackHeight = 26.5f;          // 34 1/2 - 4 - 4 - 3/4 + 3/8, + 3/8 of the nailer
    s.PartitionWidth = 23.25f;     // 24 - 3/4
    s.TopSupportLength = 22.5f;    // 24 - 2 x 3/4
    s.DrawerSideLength = 21;
    s.DrawerEndLength = 27.1875f;  // 28 1/2 - 1 1/16 - 2 x 1/2 + 2 x 3/8
    s.DrawerBottomWidth = 27.1875f;  // - 2 x 3/8 of the dovetails + 2 x 3/8 of the dadoes
    s.DrawerBottomLength = 20.75f;   // 21 - (1 - 3/4)
    s.DrawerSideHeight = 4.5f;       // 5 - 1/2
    s.ShelfCount = 1;                // 22 1/2 / 12
    s.ShelfDepth = 23.5f;            // 24 - 1/4 - 1/4
    s.ShelfLength = 28.25f;          // 28 1/2 - 1/4
    CabinetRecord& c = w.cabinet;
    c.DoorWidth = 14.6875f;    // (28 1/2 + 2 x 5/8 - 1/8) / 2 - 1/8
    c.DoorHeight = 23.375f;    // 1/2 + 22 1/2 + 1/2 - 1/8
    c.FrontWidth = 29.625f;    // 29 3/4 - 1/8
    c.FrontHeight = 5.875f;    // 1/2 + 5 + 1/2 - 1/8
    return w;
}

// ExampleOverheadCabinet as an "OH2D" (its id, units or notes may differ):
// 30 long, 30 high, 12 deep, ends, top and bottom 3/4, overlay back 1/4,
// overlays 1/2, doors 1/8 apart, 1/16 edging; a door opening of 28 1/2 with
// shelves every 10 above a 12 opening.
inline WorkedCabinet WorkedOverheadCabinet(const CabinetRecord& example) {
    WorkedCabinet w{example, {}};
    PartSizes& s = w.sizes;
    s.EndLength = 30;
    s.OHInsideWidth = 28.5f;
    s.EndWidth = 11.6875f;  // 12 - 1/4, less the edging
    s.OHTopDepth = 11.6875f;
    s.OHBottomDepth = 11.6875f;
    s.FixedShelfDepth = 11.6875f;
    s.BackHeight = 30;
    s.BackWidth = 30;
    s.ShelfCount = 2;         // 28 1/2 / 10
    s.ShelfDepth = 11.5f;     // 12 - 1/4 - 1/4
    s.ShelfLength = 28.375f;  // 28 1/2 - 1/8
    w.cabinet.DoorHeight = 29.375f;  // 1/2 + 28 1/2 + 1/2 - 1/8
    w.cabinet.DoorWidth = 14.5625f;  // (29 1/2 - 1/8) / 2 - 1/8
    return w;
}

// The same as an "OHM" with two doors: the opening loses the microwave's 15
// and one more bottom, 30 - 2 x 3/4 - 3/4 - 15 = 12 3/4, so one shelf.
inline WorkedCabinet WorkedMicrowaveCabinet(const CabinetRecord& example) {
    WorkedCabinet w = WorkedOverheadCabinet(example);
    w.sizes.ShelfCount = 1;
    w.cabinet.DoorHeight = 13.625f;  // 1/2 + 12 3/4 + 1/2 - 1/8
    return w;
}

// ExampleDrawerStack (its id, units, notes or kick may differ): 24 x 34 1/2
// x 24 on a 4 kick, inset back, a 5 top opening over three drawers of equal
// front height in the inside height of 29, bottoms in dadoes, 1/4 front
// edging. In millimetres ("M") the bottom's allowance is 0.8, not 1/32.
inline WorkedCabinet WorkedDrawerStack(const CabinetRecord& example) {
    WorkedCabinet w{example, {}};
    PartSizes& s = w.sizes;
    s.EndWidth = 23.9375f;
    s.EndLength = 34.5f;
    s.FloorWidth = 23.9375f;
    s.InsideWidth = 22.5f;
    s.TopSupportLength = 22.5f;
    s.BackHeight = 26.5f;           // 34 1/2 - 4 - 4 - 3/4 + 3/8 + 3/8
    s.BackWidth = 23.25f;           // 22 1/2 + 2 x 3/8
    s.DrawerEndLength = 21.1875f;   // 22 1/2 - (1 + 1 1/16) + 3/4
    s.DrawerSideLength = 21;
    s.DrawerBottomWidth = example.Units[0] == 'M' ? 20.3875f : 21.15625f;  // - 3/4 - allowance + 3/4
    s.DrawerBottomLength = 20.75f;  // 21 - 1 + 3/4
    s.DrawerSideHeight = 4.5f;      // 5 - 1/2
    s.MiddleDrawerSideHeight = 6.375f;  // (1/2 + 29 + 1/2 - 6 - 3 x 1/8) / 3 - 3 x 1/2
    s.BottomDrawerSideHeight = 6.375f;
    CabinetRecord& c = w.cabinet;
    c.FrontHeight = 5.5f;         // 6 - 2 x 1/4
    c.MiddleFrontHeight = 7.375f;  // 7 7/8 - 2 x 1/4
    c.BottomFrontHeight = 7.375f;
    c.FrontWidth = 23.25f;        // 24 - 1 1/2 + 1 1/4 - 1/2
    return w;
}

}  // namespace trevano::testing
