#include "BuildMasterList.h"

#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"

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

const JobListCheck& MasterListCheck(ListKind kind) {
    switch (kind) {
    case ListKind::BoxParts:
        return BoxPartsListIsFinite;
    case ListKind::DrawerBoxes:
        return DrawerBoxListIsFinite;
    case ListKind::DoorsFronts:
        return DoorsFrontsListIsFinite;
    }
    return BoxPartsListIsFinite;
}

}  // namespace trevano::tallybook
