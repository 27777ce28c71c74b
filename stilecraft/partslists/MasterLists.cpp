#include "MasterLists.h"

#include <algorithm>
#include <array>
#include <string>

namespace trevano::stilecraft {

void MasterList::Merge(float quantity, float size1, float compared2, float written2) {
    const auto same = std::find_if(Rows.begin(), Rows.end(), [&](const MasterRow& row) {
        return row.Size1 == size1 && (!TwoSizes || row.Size2 == compared2);
    });
    if (same == Rows.end()) {
        Rows.push_back({quantity, size1, TwoSizes ? written2 : 0.0f});
        return;
    }
    changes_.Raising(static_cast<std::size_t>(same - Rows.begin()), same->Quantity);
    same->Quantity += quantity;
}

void MasterList::UndoChanges() {
    changes_.TakeBack([this](std::size_t r, float before) { Rows[r].Quantity = before; });
    Rows.resize(changes_.rowsBefore());
    changes_.Stop();
}

std::vector<MasterList*> AllLists(MasterLists& m) {
    return {&m.MStiles,  &m.MCtrStiles,  &m.MTopRails,  &m.MBotRails,  &m.MCtrRails,  &m.MPanels,    &m.MFStiles,
            &m.MFCtrStiles, &m.MFTopRails, &m.MFBotRails, &m.MFCtrRails, &m.MFPanels, &m.MSlabDoors, &m.MSlabFronts};
}

SectionLists DoorSection(const MasterLists& m) {
    return {m.MStiles, m.MCtrStiles, m.MTopRails, m.MBotRails, m.MCtrRails, m.MPanels, m.MSlabDoors};
}

SectionLists FrontSection(const MasterLists& m) {
    return {m.MFStiles, m.MFCtrStiles, m.MFTopRails, m.MFBotRails, m.MFCtrRails, m.MFPanels, m.MSlabFronts};
}

namespace {

// One kind of frame-and-panel part: where a group holds its quantity and
// its size (two sizes for panels, width then height).
struct PartKind {
    float PartGroup::*quantity;
    float PartGroup::*size1;
    float PartGroup::*size2;  // null for stiles and rails
};
constexpr std::array<PartKind, 6> kKinds = {{
    {&PartGroup::StileCount, &PartGroup::StileLength, nullptr},
    {&PartGroup::CtrStileCount, &PartGroup::CtrStileLength, nullptr},
    {&PartGroup::TopRailCount, &PartGroup::RailLength, nullptr},
    {&PartGroup::BottomRailCount, &PartGroup::RailLength, nullptr},
    {&PartGroup::CtrRailCount, &PartGroup::CtrRailLength, nullptr},
    {&PartGroup::PanelCount, &PartGroup::PanelWidth, &PartGroup::PanelHeight},
}};
// The lists of each kind, in the order of kKinds.
constexpr std::array<MasterList MasterLists::*, 6> kDoorLists = {
    &MasterLists::MStiles, &MasterLists::MCtrStiles, &MasterLists::MTopRails,
    &MasterLists::MBotRails, &MasterLists::MCtrRails, &MasterLists::MPanels};
constexpr std::array<MasterList MasterLists::*, 6> kFrontLists = {
    &MasterLists::MFStiles, &MasterLists::MFCtrStiles, &MasterLists::MFTopRails,
    &MasterLists::MFBotRails, &MasterLists::MFCtrRails, &MasterLists::MFPanels};

MasterRow RowOf(const PartGroup& g, const PartKind& kind) {
    return {g.*kind.quantity, g.*kind.size1, kind.size2 ? g.*kind.size2 : 0.0f};
}

void MergeRow(MasterList& list, const MasterRow& row) { list.Merge(row.Quantity, row.Size1, row.Size2); }

// A front group as a slab: its count, its height, and the width a new row
// takes (an "OC" takes its own widths for groups 1 and 2; the search always
// compares the common front width).
struct SlabFront {
    float count, height, writtenWidth;
};
std::array<SlabFront, 3> SlabFronts(const CabSizesRow& s, bool oc) {
    return {{{s.Front1Count, s.Front1Height, oc ? s.OCSize1 : s.FrontWidth},
             {s.Front2Count, s.Front2Height, oc ? s.OCSize2 : s.FrontWidth},
             {s.Front3Count, s.Front3Height, s.FrontWidth}}};
}

constexpr std::size_t kNoGroup = 3;

}  // namespace

namespace {

// The first cabinet: row 0 of every list, then what of it the seeds leave
// out.
void Seed(MasterLists& lists, const JobTables& t, std::size_t first) {
    const CabSizesRow& s0 = t.CabSizes[first];
    const bool firstIsOC = t.CabInfo[first].CabinetType == "OC";
    // An "OC" first cabinet seeds its first one-door size (width OCSize1):
    // a row of quantity 1 stands for one door of that width.
    lists.MSlabDoors.Rows = {firstIsOC ? MasterRow{1, s0.OCSize1, s0.DoorHeight}
                                       : MasterRow{s0.DoorCount, s0.DoorWidth, s0.DoorHeight}};
    std::size_t seededFront = kNoGroup;
    const std::array<SlabFront, 3> fronts0 = SlabFronts(s0, firstIsOC);
    for (std::size_t g = 0; g < 3 && seededFront == kNoGroup; ++g)
        if (fronts0[g].count > 0) seededFront = g;
    lists.MSlabFronts.Rows = {seededFront == kNoGroup ? MasterRow{}
                                                      : MasterRow{fronts0[seededFront].count, fronts0[seededFront].height,
                                                                  fronts0[seededFront].writtenWidth}};
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        (lists.*kDoorLists[k]).Rows = {RowOf(t.DoorParts[first][0], kKinds[k])};
        (lists.*kFrontLists[k]).Rows = {RowOf(t.FrontParts[first][0], kKinds[k])};
    }

    // Its doors only when it is an "OC" (merged with the seeded one-door
    // size), its second one-door size, its other slab fronts, and its
    // frame-and-panel groups but the first.
    if (firstIsOC) lists.MSlabDoors.Merge(s0.DoorCount, s0.DoorWidth, s0.DoorHeight);
    if (s0.OCSize1 > 0) {
        if (!firstIsOC) lists.MSlabDoors.Merge(1, s0.OCSize1, s0.DoorHeight);
        lists.MSlabDoors.Merge(1, s0.OCSize2, s0.DoorHeight);
    }
    for (std::size_t g = 0; g < 3; ++g) {
        if (g == seededFront) continue;
        lists.MSlabFronts.Merge(fronts0[g].count, fronts0[g].height, s0.FrontWidth, fronts0[g].writtenWidth);
    }
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        MergeRow(lists.*kDoorLists[k], RowOf(t.DoorParts[first][1], kKinds[k]));
        for (std::size_t g = 1; g < 3; ++g) MergeRow(lists.*kFrontLists[k], RowOf(t.FrontParts[first][g], kKinds[k]));
    }
}

}  // namespace

// Every merge inlined: a job of thousands of cabinets merges some thirty
// parts of each, as fast as when each list was built in a loop of its own.
[[gnu::flatten]] void TakeCabinet(MasterLists& lists, const JobTables& t, std::size_t c) {
    // A seeded job has its row 0 of slab doors.
    if (lists.MSlabDoors.Rows.empty()) {
        Seed(lists, t, c);
        return;
    }
    // Slab doors: the cabinet's doors, then, when it has them, the two
    // one-door sizes of an "OC".
    const CabSizesRow& s = t.CabSizes[c];
    lists.MSlabDoors.Merge(s.DoorCount, s.DoorWidth, s.DoorHeight);
    if (s.OCSize1 > 0) {
        lists.MSlabDoors.Merge(1, s.OCSize1, s.DoorHeight);
        lists.MSlabDoors.Merge(1, s.OCSize2, s.DoorHeight);
    }
    // Slab fronts: the three groups, whatever their counts.
    const std::array<SlabFront, 3> groups = SlabFronts(s, t.CabInfo[c].CabinetType == "OC");
    for (const SlabFront& group : groups)
        lists.MSlabFronts.Merge(group.count, group.height, s.FrontWidth, group.writtenWidth);
    // Frame-and-panel parts: both door groups and the three front groups.
    for (std::size_t k = 0; k < kKinds.size(); ++k) {
        for (const PartGroup& group : t.DoorParts[c]) MergeRow(lists.*kDoorLists[k], RowOf(group, kKinds[k]));
        for (const PartGroup& group : t.FrontParts[c]) MergeRow(lists.*kFrontLists[k], RowOf(group, kKinds[k]));
    }
}

MasterLists BuildMasterLists(const JobTables& t) {
    MasterLists lists;
    for (std::size_t c = 0; c < t.Rows(); ++c)
        if (t.Read[c]) TakeCabinet(lists, t, c);
    return lists;
}

}  // namespace trevano::stilecraft
