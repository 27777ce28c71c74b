#pragma once
// The frame-and-panel parts of one group: all the doors (or fronts) of one
// size of one cabinet. Every part that fits between two others is
// lengthened by twice the cutter depth; every panel size loses the panel
// clearance.

#include "JobTables.h"
#include "common/StoredSingle.h"

namespace trevano::stilecraft {

// What the rule of one group reads: the group and the standards of its kind
// (doors or drawer fronts).
struct GroupInputs {
    float N = 0;  // doors (fronts) in the group
    float W = 0;  // width of each
    float H = 0;  // height of each
    float SW = 0, TRW = 0, BRW = 0;  // stile, top rail, bottom rail widths
    float CSW = 0, CRW = 0;          // centre stile and centre rail widths
    float MaxW = 0, MaxH = 0;        // largest size without a centre stile / rail
    float CD = 0;                    // cutter depth
    float PC = 0;                    // panel clearance
    char Construction = '\0';        // 'R' rails between stiles, 'S' stiles between rails
};

// Automatic centre parts off. A construction code that is neither 'R' nor
// 'S' leaves the stile and rail lengths at 0.
PartGroup PlainRule(const GroupInputs& g, SingleStore& stored);

// Centre stiles across a group wider than MaxW and centre rails down one
// taller than MaxH (both tests strict), the panels divided accordingly. A
// code other than 'R' builds the group as 'S'. MaxW and MaxH are above 0.
PartGroup AutomaticRule(const GroupInputs& g, SingleStore& stored);

// Both rules store every cell through the cabinet's store: a cell whose
// value is no finite single (a size or a count beyond a single's range: a
// maximum size so small that the splits overflow) is stored as 0 and noted
// there; PROCESS then leaves the cabinet out.

}  // namespace trevano::stilecraft
