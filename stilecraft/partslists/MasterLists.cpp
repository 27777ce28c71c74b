#include "MasterLists.h"

#include <array>
#include <string>

namespace trevano::stilecraft {

void MasterList::Merge(float quantity, float size1, float compared2, float written2) {
    for (MasterRow& row : Rows) {
        if (row.Size1 == size1 && (!TwoSizes || row.Size2 == compared2)) {
            row.Quantity += quantity;
            return;
        }
    }
    Rows.push_back({quantity, size1, TwoSizes ? written2 : 0.0f});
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

MasterLists BuildMasterLists(const JobTables& t) {
    MasterLists lists;
    std::vector<std::size_t> cabinets;
    for (std::size_t c = 0; c < t.Rows(); ++c)
        if (t.Read[c]) cabinets.push_back(c);
    if (cabinets.empty()) return lists;

    // Seeding: row 0 of every list from the first cabinet.
    const std::size_t first = cabinets.front();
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

    // Slab doors: the cabinet's doors, then, when it has them, the two
    // one-door sizes of an "OC".
    for (std::size_t c : cabinets) {
        const CabSizesRow& s = t.CabSizes[c];
        const bool isFirst = c == first;
        if (!isFirst || firstIsOC) lists.MSlabDoors.Merge(s.DoorCount, s.DoorWidth, s.DoorHeight);
        if (s.OCSize1 > 0) {
            if (!(isFirst && firstIsOC)) lists.MSlabDoors.Merge(1, s.OCSize1, s.DoorHeight);
            lists.MSlabDoors.Merge(1, s.OCSize2, s.DoorHeight);
        }
    }
    // Slab fronts: the three groups of every cabinet, whatever their counts.
    for (std::size_t c : cabinets) {
        const CabSizesRow& s = t.CabSizes[c];
        const std::array<SlabFront, 3> groups = SlabFronts(s, t.CabInfo[c].CabinetType == "OC");
        for (std::size_t g = 0; g < 3; ++g) {
            if (c == first && g == seededFront) continue;
            lists.MSlabFronts.Merge(groups[g].count, groups[g].height, s.FrontWidth, groups[g].writtenWidth);
        }
    }
    // Frame-and-panel parts: both door groups and the three front groups of
    // every cabinet, nothing skipped but the first cabinet's seeded groups.
    for (std::size_t c : cabinets) {
        const std::size_t from = c == first ? 1 : 0;
        for (std::size_t k = 0; k < kKinds.size(); ++k) {
            for (std::size_t g = from; g < 2; ++g) MergeRow(lists.*kDoorLists[k], RowOf(t.DoorParts[c][g], kKinds[k]));
            for (std::size_t g = from; g < 3; ++g) MergeRow(lists.*kFrontLists[k], RowOf(t.FrontParts[c][g], kKinds[k]));
        }
    }
    return lists;
}

}  // namespace trevano::stilecraft
