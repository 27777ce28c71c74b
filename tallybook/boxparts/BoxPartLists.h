#pragma once
// The job's box parts gathered by kind and size: the first base and the
// first overhead cabinet seed row 0 of the lists of their orientation, every
// later cabinet of an orientation is merged.

#include "tallybook/boxparts/BoxPartKinds.h"
#include "tallybook/boxparts/DecimalTextRows.h"
#include "tallybook/process/JobTables.h"

#include <array>

namespace trevano::tallybook {

struct BoxPartLists {
    // One list per kind of kBoxPartKinds; the base Shelves kind uses
    // baseShelves instead of its entry here.
    std::array<SizeRows<2>, kBoxPartKindCount> lists;
    DecimalTextRows baseShelves;
};

// Takes one cabinet into the lists: the first cabinet of an orientation
// seeds row 0 of every list of that orientation, a later one is merged.
// Orientations are "B" (stacks of drawers included) and "O", trimmed; a
// cabinet of any other is taken into no list. Gives the orientation taken.
enum class BoxOrientation { Base, Overhead, Other };
BoxOrientation TakeBoxParts(BoxPartLists& lists, const CabStrRow& cabinet, const BoxPartsRow& parts);

// Every cabinet of the tables taken in list order. Also zeroes and sets
// tables.BaseFlag, BaseCount, OverheadFlag and OverheadCount: a flag is 1
// once its orientation has seeded its lists, a count the number of cabinets
// of that orientation taken in.
BoxPartLists CollectBoxParts(JobTables& tables);

}  // namespace trevano::tallybook
