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

bool MasterListIsFinite(ListKind kind, const JobTables& tables) {
    switch (kind) {
    case ListKind::BoxParts:
        return BoxPartsListIsFinite(tables);
    case ListKind::DrawerBoxes:
        return DrawerBoxListIsFinite(tables);
    case ListKind::DoorsFronts:
        return DoorsFrontsListIsFinite(tables);
    }
    return true;
}

}  // namespace trevano::tallybook
