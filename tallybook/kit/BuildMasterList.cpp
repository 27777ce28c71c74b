#include "BuildMasterList.h"

#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"

#include <cstdio>
#include <cstdlib>

namespace trevano::tallybook {

std::vector<std::string> BuildMasterList(ListKind kind, JobTables& tables) {
    switch (kind) {
    case ListKind::BoxParts:
        return MPARTSLIST(tables);
    case ListKind::DrawerBoxes:
        return DBCUTLIST(tables);
    case ListKind::DoorsFronts:
        return DFCUTLIST(tables);
    }
    return {};
}

LeftOutOfList<JobTables> LeftOutOfListRule(ListKind kind) {
    switch (kind) {
    case ListKind::BoxParts:
        return LeftOutOfBoxParts;
    case ListKind::DrawerBoxes:
        return LeftOutOfDrawerBoxes;
    case ListKind::DoorsFronts:
        return LeftOutOfDoorsFronts;
    }
    // A kind the job screen cannot choose: a fault of the program, never
    // answered with another kind's rule.
    std::fprintf(stderr, "LeftOutOfListRule: no list of kind %d\n", static_cast<int>(kind));
    std::abort();
}

}  // namespace trevano::tallybook
