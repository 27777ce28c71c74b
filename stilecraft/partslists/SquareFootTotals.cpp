// The square-foot totals of the master list. The arithmetic is single
// precision step by step, as the shop's figures have always been: every
// product and every sum is rounded to single as it goes.

#include "MasterPartsList.h"
#include "common/SquareFeet.h"
#include "common/TextRules.h"

namespace trevano::stilecraft {
namespace {

// Square feet of one kind: quantity x size x the standard width for stiles
// and rails, quantity x both sizes for panels and slabs; then the rule of
// the job lists (/ 144, above 0 and below 1 counts as 1, else the whole part).
float SquareFeet(const MasterList& list, float width, bool ownSecondSize) {
    float total = 0;
    for (const MasterRow& row : list.Rows) {
        const float area = row.Quantity * row.Size1;
        total = total + area * (ownSecondSize ? row.Size2 : width);
    }
    return SquareFeetTotal(total);
}

// "       12    Square Feet for STILES": 6 blanks, the number with its sign
// blank filling 6 columns (a longer number is written whole), the label.
// A total of 0 or below gives no line.
void AddTotal(std::vector<std::string>& lines, float total, std::string_view kind) {
    if (!(total > 0)) return;
    std::string line(6, ' ');
    const std::string number = DecimalText(total);
    line += number;
    if (number.size() < 6) line.append(6 - number.size(), ' ');
    line += " Square Feet for ";
    line += kind;
    lines.push_back(std::move(line));
}

void AddHeading(std::vector<std::string>& lines, std::string_view title) {
    lines.push_back(std::string(7, ' ') + std::string(title));
    lines.push_back(std::string(7, ' ') + std::string(title.size(), '='));
}

// Stiles, centre stiles, top rails, bottom rails, centre rails and panels
// when the section is frame and panel; the slab sizes otherwise.
void AddSectionTotals(std::vector<std::string>& lines, std::string_view title, bool panel, const SectionLists& l,
                      const FrameStandards& f, std::string_view slabKind) {
    AddHeading(lines, title);
    if (!panel) {
        AddTotal(lines, SquareFeet(l.Slabs, 0, true), slabKind);
        return;
    }
    AddTotal(lines, SquareFeet(l.Stiles, f.StileW, false), "STILES");
    AddTotal(lines, SquareFeet(l.CtrStiles, f.CtrStileW, false), "CENTER STILES");
    AddTotal(lines, SquareFeet(l.TopRails, f.TopRailW, false), "TOP RAILS");
    AddTotal(lines, SquareFeet(l.BotRails, f.BotRailW, false), "BOTTOM RAILS");
    AddTotal(lines, SquareFeet(l.CtrRails, f.CtrRailW, false), "CENTER RAILS");
    AddTotal(lines, SquareFeet(l.Panels, 0, true), "PANNELS");
}

}  // namespace

std::vector<std::string> SquareFootTotalLines(const MasterLists& m, const StyleFlags& styles,
                                              const PanelDoorStandards& s) {
    std::vector<std::string> lines;
    lines.emplace_back(kTotalsMark);
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DOORS", styles.DoorStyle == kPanelStyle, DoorSection(m),
                     DoorFrame(s), "SLAB DOORS");
    lines.insert(lines.end(), 2, std::string());
    AddSectionTotals(lines, "TOTAL SQUARE FEET OF MATERIAL FOR DRAWER FRONTS", styles.FrontStyle == kPanelStyle,
                     FrontSection(m), FrontFrame(s), "SLAB FRONTS");
    return lines;
}

}  // namespace trevano::stilecraft
