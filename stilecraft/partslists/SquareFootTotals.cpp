// The square-foot totals of the master list, and whether the list holds
// only finite values. The arithmetic is single precision step by step, as
// the shop's figures have always been: every product and every sum is
// rounded to single as it goes.

#include "MasterPartsList.h"
#include "common/SquareFeet.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cmath>

namespace trevano::stilecraft {
namespace {

// Square inches of one kind: quantity x size x the standard width for
// stiles and rails, quantity x both sizes for panels and slabs.
float SquareInches(const MasterList& list, float width, bool ownSecondSize) {
    float total = 0;
    for (const MasterRow& row : list.Rows) {
        const float area = row.Quantity * row.Size1;
        total = total + area * (ownSecondSize ? row.Size2 : width);
    }
    return total;
}

// One kind that a section totals, and its square inches.
struct KindSum {
    std::string_view kind;
    float squareInches;
};

// Stiles, centre stiles, top rails, bottom rails, centre rails and panels
// when the section is frame and panel; the slab sizes otherwise.
std::vector<KindSum> SectionSums(bool panel, const SectionLists& l, const FrameStandards& f,
                                 std::string_view slabKind) {
    if (!panel) return {{slabKind, SquareInches(l.Slabs, 0, true)}};
    return {{"STILES", SquareInches(l.Stiles, f.StileW, false)},
            {"CENTER STILES", SquareInches(l.CtrStiles, f.CtrStileW, false)},
            {"TOP RAILS", SquareInches(l.TopRails, f.TopRailW, false)},
            {"BOTTOM RAILS", SquareInches(l.BotRails, f.BotRailW, false)},
            {"CENTER RAILS", SquareInches(l.CtrRails, f.CtrRailW, false)},
            {"PANNELS", SquareInches(l.Panels, 0, true)}};
}

std::vector<KindSum> DoorSums(const MasterLists& m, const StyleFlags& styles, const PanelDoorStandards& s) {
    return SectionSums(styles.DoorStyle == kPanelStyle, DoorSection(m), DoorFrame(s), "SLAB DOORS");
}

std::vector<KindSum> FrontSums(const MasterLists& m, const StyleFlags& styles, const PanelDoorStandards& s) {
    return SectionSums(styles.FrontStyle == kPanelStyle, FrontSection(m), FrontFrame(s), "SLAB FRONTS");
}

// "       12    Square Feet for STILES": 6 blanks, the number with its sign
// blank filling 6 columns (a longer number is written whole), the label.
// The rule of the job lists: / 144, above 0 and below 1 counts as 1, else
// the whole part. A total of 0 or below gives no line.
void AddTotal(std::vector<std::string>& lines, const KindSum& sum) {
    const float total = SquareFeetTotal(sum.squareInches);
    if (!(total > 0)) return;
    std::string line(6, ' ');
    const std::string number = DecimalText(total);
    line += number;
    if (number.size() < 6) line.append(6 - number.size(), ' ');
    line += " Square Feet for ";
    line += sum.kind;
    lines.push_back(std::move(line));
}

void AddSectionTotals(std::vector<std::string>& lines, std::string_view title, const std::vector<KindSum>& sums) {
    lines.push_back(std::string(7, ' ') + std::string(title));
    lines.push_back(std::string(7, ' ') + std::string(title.size(), '='));
    for (const KindSum& sum : sums) AddTotal(lines, sum);
}

bool RowsAreFinite(const MasterList& list) {
    return std::all_of(list.Rows.begin(), list.Rows.end(), [](const MasterRow& row) {
        return std::isfinite(row.Quantity) && std::isfinite(row.Size1) && std::isfinite(row.Size2);
    });
}

bool SumsAreFinite(const std::vector<KindSum>& sums) {
    return std::all_of(sums.begin(), sums.end(), [](const KindSum& sum) { return std::isfinite(sum.squareInches); });
}

}  // namespace

std::vector<std::string> SquareFootTotalLines(const MasterLists& m, const StyleFlags& styles,
                                              const PanelDoorStandards& s) {
    std::vector<std::string> lines;
    lines.emplace_back(kTotalsMark);
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DOORS", DoorSums(m, styles, s));
    lines.insert(lines.end(), 2, std::string());
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS", FrontSums(m, styles, s));
    return lines;
}

bool MasterListIsFinite(const ProcessedJob& job) {
    const MasterLists m = BuildMasterLists(job.tables);
    for (const MasterList* list : {&m.MStiles, &m.MCtrStiles, &m.MTopRails, &m.MBotRails, &m.MCtrRails, &m.MPanels,
                                   &m.MFStiles, &m.MFCtrStiles, &m.MFTopRails, &m.MFBotRails, &m.MFCtrRails,
                                   &m.MFPanels, &m.MSlabDoors, &m.MSlabFronts})
        if (!RowsAreFinite(*list)) return false;
    return SumsAreFinite(DoorSums(m, job.styles, job.standards)) &&
           SumsAreFinite(FrontSums(m, job.styles, job.standards));
}

}  // namespace trevano::stilecraft
