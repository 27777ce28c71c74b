// The square-foot totals of the master list, and whether the list holds
// only finite values. The arithmetic is single precision step by step, as
// the shop's figures have always been: every product and every sum is
// rounded to single as it goes.

#include "MasterPartsList.h"
#include "common/SquareFeet.h"
#include "common/KeepListFinite.h"
#include "common/TextRules.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace trevano::stilecraft {
namespace {

// What a row of a kind is multiplied by besides its quantity and first
// size: the kind's standard width (stiles and rails), or the row's own
// second size (panels and slabs).
struct Multiplier {
    float width = 0;
    bool ownSecondSize = false;
};

// A row's square inches, single precision step by step.
float SquareInchesOf(const MasterRow& row, Multiplier by) {
    const float area = row.Quantity * row.Size1;
    return area * (by.ownSecondSize ? row.Size2 : by.width);
}

float SquareInches(const MasterList& list, Multiplier by) {
    float total = 0;
    for (const MasterRow& row : list.Rows) total = total + SquareInchesOf(row, by);
    return total;
}

// One kind that a section totals.
struct KindTotal {
    std::string_view kind;
    const MasterList* list;
    Multiplier by;
};

// Stiles, centre stiles, top rails, bottom rails, centre rails and panels
// when the section is frame and panel; the slab sizes otherwise.
std::vector<KindTotal> SectionTotals(bool panel, const SectionLists& l, const FrameStandards& f,
                                     std::string_view slabKind) {
    if (!panel) return {{slabKind, &l.Slabs, {0, true}}};
    return {{"STILES", &l.Stiles, {f.StileW}},         {"CENTER STILES", &l.CtrStiles, {f.CtrStileW}},
            {"TOP RAILS", &l.TopRails, {f.TopRailW}},   {"BOTTOM RAILS", &l.BotRails, {f.BotRailW}},
            {"CENTER RAILS", &l.CtrRails, {f.CtrRailW}}, {"PANNELS", &l.Panels, {0, true}}};
}

std::vector<KindTotal> DoorTotals(const MasterLists& m, const StyleFlags& styles, const PanelDoorStandards& s) {
    return SectionTotals(styles.DoorStyle == kPanelStyle, DoorSection(m), DoorFrame(s), "SLAB DOORS");
}

std::vector<KindTotal> FrontTotals(const MasterLists& m, const StyleFlags& styles, const PanelDoorStandards& s) {
    return SectionTotals(styles.FrontStyle == kPanelStyle, FrontSection(m), FrontFrame(s), "SLAB FRONTS");
}

// One kind that a section totals, and its square inches.
struct KindSum {
    std::string_view kind;
    float squareInches;
};

std::vector<KindSum> Sums(const std::vector<KindTotal>& totals) {
    std::vector<KindSum> sums;
    for (const KindTotal& total : totals) sums.push_back({total.kind, SquareInches(*total.list, total.by)});
    return sums;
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

bool RowIsFinite(const MasterRow& row) {
    return std::isfinite(row.Quantity) && std::isfinite(row.Size1) && std::isfinite(row.Size2);
}

bool RowsAreFinite(const MasterList& list) { return std::all_of(list.Rows.begin(), list.Rows.end(), RowIsFinite); }

bool SumsAreFinite(const std::vector<KindSum>& sums) {
    return std::all_of(sums.begin(), sums.end(), [](const KindSum& sum) { return std::isfinite(sum.squareInches); });
}

}  // namespace

std::vector<std::string> SquareFootTotalLines(const MasterLists& m, const StyleFlags& styles,
                                              const PanelDoorStandards& s) {
    std::vector<std::string> lines;
    lines.emplace_back(kTotalsMark);
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DOORS", Sums(DoorTotals(m, styles, s)));
    lines.insert(lines.end(), 2, std::string());
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS", Sums(FrontTotals(m, styles, s)));
    return lines;
}

bool MasterPartsListIsFinite(const ProcessedJob& job) {
    MasterLists m = BuildMasterLists(job.tables);
    for (const MasterList* list : AllLists(m))
        if (!RowsAreFinite(*list)) return false;
    return SumsAreFinite(Sums(DoorTotals(m, job.styles, job.standards))) &&
           SumsAreFinite(Sums(FrontTotals(m, job.styles, job.standards)));
}

std::vector<std::size_t> LeftOutOfMasterPartsList(const ProcessedJob& job, const std::vector<std::size_t>& rows) {
    if (MasterPartsListIsFinite(job)) return {};
    MasterLists lists;
    // Every list's rows; the total of each kind a section totals.
    std::map<const MasterList*, Multiplier> totalled;
    for (const auto& totals :
         {DoorTotals(lists, job.styles, job.standards), FrontTotals(lists, job.styles, job.standards)})
        for (const KindTotal& total : totals) totalled[total.list] = total.by;
    std::vector<std::unique_ptr<WatchedList>> watched;
    for (MasterList* list : AllLists(lists)) {
        const auto rowIsFinite = [list](std::size_t r) { return RowIsFinite(list->Rows[r]); };
        const auto total = totalled.find(list);
        if (total == totalled.end()) {
            watched.push_back(std::make_unique<WatchedRows<MasterList>>(*list, rowIsFinite));
            continue;
        }
        const Multiplier by = total->second;
        watched.push_back(std::make_unique<WatchedRows<MasterList>>(
            *list, rowIsFinite, [list, by](std::size_t r) { return SquareInchesOf(list->Rows[r], by); }));
    }
    return LeftOutInOnePass(rows, watched, [&](std::size_t row) { TakeCabinet(lists, job.tables, row); });
}

}  // namespace trevano::stilecraft
