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

}  // namespace trevano::tallybook
