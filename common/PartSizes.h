#pragma once
// The work area of computed part sizes of the cabinet last computed. It is
// never saved; a computation clears it first and the cut list builders of
// the same cabinet kind read it right after.

#include <cstdint>

namespace trevano {

struct PartSizes {
    float EndWidth = 0;                // end panel width (the depth direction)
    float EndLength = 0;               // end panel length (the box height)
    float FloorWidth = 0;              // floor width (also the full top's)
    float InsideWidth = 0;             // length less both end thicknesses
    float PartitionWidth = 0;          // short partition width ("B2D2D")
    float TopSupportLength = 0;
    float DrawerSideHeight = 0;        // for "SD" the top drawer box
    float MiddleDrawerSideHeight = 0;  // "SD" middle drawer boxes
    float BottomDrawerSideHeight = 0;  // "SD" bottom drawer box
    float DrawerEndLength = 0;         // drawer box front and back
    float DrawerSideLength = 0;
    float DrawerBottomWidth = 0;
    float DrawerBottomLength = 0;
    float BackHeight = 0;
    float BackWidth = 0;
    float ShelfLength = 0;
    float ShelfDepth = 0;
    std::int16_t ShelfCount = 0;       // 0 when shelves are not calculated
    float OHInsideWidth = 0;
    float FixedShelfDepth = 0;         // microwave shelf of an "OHM"
    float OHBottomDepth = 0;
    float OHTopDepth = 0;
    float SinkRailHeight = 0;          // sink box only; 0 otherwise
    // A result of the last computation was no finite single and was stored
    // as 0 (a sum beyond a single's range, or a damaged value).
    bool NotFinite = false;
};

// Zeroes every slot but SinkRailHeight, which the base computation sets on
// every run itself, and clears NotFinite.
inline void ClearComputedDims(PartSizes& sizes) {
    const float sinkRail = sizes.SinkRailHeight;
    sizes = PartSizes{};
    sizes.SinkRailHeight = sinkRail;
}

}  // namespace trevano
