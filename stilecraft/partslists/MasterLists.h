#pragma once
// The fourteen master lists of the job: every stile, rail, panel, slab door
// and slab front of all cabinets read, equal sizes counted together in one
// row. Row 0 of each list is seeded from the first cabinet; the other rows
// stand in the order their sizes first appeared, never sorted. The lists
// grow with the job (no fixed number of rows).

#include <utility>
#include <vector>

#include "common/RowChanges.h"
#include "stilecraft/process/JobTables.h"

namespace trevano::stilecraft {

struct MasterRow {
    float Quantity = 0;
    float Size1 = 0;  // a length, a panel width, a slab door width, a slab front height
    float Size2 = 0;  // panels and slabs: the second size

    bool operator==(const MasterRow&) const = default;
};

struct MasterList {
    MasterList() = default;
    explicit MasterList(bool twoSizes, std::vector<MasterRow> rows = {}) : TwoSizes(twoSizes), Rows(std::move(rows)) {}

    bool TwoSizes = false;  // panels and slabs: both sizes are compared
    std::vector<MasterRow> Rows;

    // The merge rule: the first row whose sizes equal the source's (exactly,
    // as singles; 0 equals an empty size) gets its quantity added; when none
    // does, a row is appended. A quantity of 0 is merged like any other.
    // The slab fronts of an "OC" compare one width and append another.
    void Merge(float quantity, float size1, float size2 = 0) { Merge(quantity, size1, size2, size2); }
    void Merge(float quantity, float size1, float compared2, float written2);

    // Taking back one cabinet (common/KeepListFinite.h): while the log is
    // started the quantities merged into and the rows appended are noted,
    // until it is stopped (kept) or UndoChanges gives back the rows as they
    // were.
    RowChanges<float>& changes() { return changes_; }
    void UndoChanges();
    std::size_t size() const { return Rows.size(); }

    bool operator==(const MasterList& other) const { return TwoSizes == other.TwoSizes && Rows == other.Rows; }

private:
    RowChanges<float> changes_;
};

struct MasterLists {
    MasterList MStiles, MCtrStiles, MTopRails, MBotRails, MCtrRails, MPanels{true};
    MasterList MFStiles, MFCtrStiles, MFTopRails, MFBotRails, MFCtrRails, MFPanels{true};
    MasterList MSlabDoors{true};   // quantity, width, height
    MasterList MSlabFronts{true};  // quantity, height, width

    bool operator==(const MasterLists&) const = default;
};

// The lists of one section, doors or drawer fronts.
struct SectionLists {
    const MasterList &Stiles, &CtrStiles, &TopRails, &BotRails, &CtrRails, &Panels, &Slabs;
};
SectionLists DoorSection(const MasterLists& lists);
SectionLists FrontSection(const MasterLists& lists);

// Takes the cabinet of row c into all fourteen lists: the first cabinet
// seeds row 0 of every list, a later one is merged.
void TakeCabinet(MasterLists& lists, const JobTables& tables, std::size_t c);

// Seeds and merges all fourteen lists from the cabinets read, in list order
// (rows left out of the job take no part). All fourteen are built whatever
// the styles.
MasterLists BuildMasterLists(const JobTables& tables);

// Each of the fourteen lists.
std::vector<MasterList*> AllLists(MasterLists& lists);

}  // namespace trevano::stilecraft
