#pragma once
// The three kinds of master list, each with its builder, the check of its
// whole list, and the rule that PRODUCE CUTLIST hands the processing.

#include "tallybook/boxparts/MPARTSLIST.h"
#include "tallybook/lists/DBCUTLIST.h"
#include "tallybook/lists/DFCUTLIST.h"
#include "tallybook/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::testing {

struct KindOfList {
    const char* name;
    tallybook::ListKind kind;
    std::vector<std::string> (*build)(tallybook::JobTables&);
    bool (*isFinite)(const tallybook::JobTables&);
    LeftOutOfList<tallybook::JobTables> leftOut;
};

inline std::vector<std::string> BuildBoxParts(tallybook::JobTables& t) { return tallybook::MPARTSLIST(t); }
inline std::vector<std::string> BuildDrawerBoxes(tallybook::JobTables& t) { return tallybook::DBCUTLIST(t); }
inline std::vector<std::string> BuildDoorsFronts(tallybook::JobTables& t) { return tallybook::DFCUTLIST(t); }

inline constexpr KindOfList kKindsOfList[] = {
    {"box parts", tallybook::ListKind::BoxParts, BuildBoxParts, tallybook::BoxPartsListIsFinite,
     tallybook::LeftOutOfBoxParts},
    {"drawer boxes", tallybook::ListKind::DrawerBoxes, BuildDrawerBoxes, tallybook::DrawerBoxListIsFinite,
     tallybook::LeftOutOfDrawerBoxes},
    {"doors and fronts", tallybook::ListKind::DoorsFronts, BuildDoorsFronts, tallybook::DoorsFrontsListIsFinite,
     tallybook::LeftOutOfDoorsFronts},
};

// The job processed as PRODUCE CUTLIST processes it, and its list.
inline tallybook::ProcessedJob ProcessForList(const std::vector<std::string>& entries, const KindOfList& kind) {
    return tallybook::ProcessJob(entries, kind.kind, kind.leftOut);
}
inline std::vector<std::string> ListOf(const std::vector<std::string>& entries, const KindOfList& kind) {
    tallybook::ProcessedJob job = ProcessForList(entries, kind);
    return kind.build(job.tables);
}

}  // namespace trevano::testing
