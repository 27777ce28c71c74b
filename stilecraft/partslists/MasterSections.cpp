// The door and drawer-front sections of the master list.

#include "MasterPartsList.h"
#include "SizeText.h"

namespace trevano::stilecraft {
namespace {

// Which sizes of a row a kind prints, and in which order.
enum class Sizes {
    WidthThenSize1,  // a stile or rail: its standard width, then its length
    Size1ThenSize2,  // door panels, slab doors, slab fronts
    Size2ThenSize1,  // front panels: height, then width
};

void AddKind(std::vector<std::string>& lines, const MasterList& list, Sizes sizes, std::string_view width,
             std::string_view item) {
    for (const MasterRow& row : list.Rows) {
        if (!(row.Quantity > 0 && row.Size1 > 0)) continue;
        const std::string size1 = SizeText(row.Size1);
        const std::string size2 = SizeText(row.Size2);
        const std::string quantity = SizeText(row.Quantity);
        switch (sizes) {
            case Sizes::WidthThenSize1:
                lines.push_back(PartsListLine(quantity, width, kMasterDimSep, size1, item));
                break;
            case Sizes::Size1ThenSize2:
                lines.push_back(PartsListLine(quantity, size1, kMasterDimSep, size2, item));
                break;
            case Sizes::Size2ThenSize1:
                lines.push_back(PartsListLine(quantity, size2, kMasterDimSep, size1, item));
                break;
        }
    }
}

// Title, underline and an empty line; the stiles (or the slab sizes) and an
// empty line; then, for a panel style, the further kinds, an empty line
// between each two.
void AddSection(std::vector<std::string>& lines, std::size_t indent, std::string_view title, bool panel,
                const SectionLists& l, const FrameWidthTexts& w, std::string_view slabItem, Sizes panelSizes) {
    lines.push_back(std::string(indent, ' ') + std::string(title));
    lines.push_back(std::string(indent, ' ') + std::string(title.size(), '='));
    lines.emplace_back();
    if (panel)
        AddKind(lines, l.Stiles, Sizes::WidthThenSize1, w.Stile, "Stiles");
    else
        AddKind(lines, l.Slabs, Sizes::Size1ThenSize2, "", slabItem);
    lines.emplace_back();
    if (!panel) return;
    AddKind(lines, l.CtrStiles, Sizes::WidthThenSize1, w.CtrStile, "Center Stiles");
    lines.emplace_back();
    AddKind(lines, l.TopRails, Sizes::WidthThenSize1, w.TopRail, "Top Rails");
    lines.emplace_back();
    AddKind(lines, l.BotRails, Sizes::WidthThenSize1, w.BotRail, "Bottom Rails");
    lines.emplace_back();
    AddKind(lines, l.CtrRails, Sizes::WidthThenSize1, w.CtrRail, "Center Rails");
    lines.emplace_back();
    AddKind(lines, l.Panels, panelSizes, "", "Pannels");
}

}  // namespace

std::vector<std::string> MasterSectionLines(const MasterLists& m, const StyleFlags& styles, const WidthTexts& w) {
    std::vector<std::string> lines;
    AddSection(lines, 25, "DOOR PARTS MASTER LIST", styles.DoorStyle == kPanelStyle, DoorSection(m), w.Door,
               "SLAB DOORS", Sizes::Size1ThenSize2);
    lines.insert(lines.end(), 3, std::string());
    AddSection(lines, 21, "DRAWER FRONT PARTS MASTER LIST", styles.FrontStyle == kPanelStyle, FrontSection(m),
               w.Front, "SLAB FRONTS", Sizes::Size2ThenSize1);
    lines.insert(lines.end(), 2, std::string());
    return lines;
}

std::vector<std::string> MPARTSLIST(const ProcessedJob& job) {
    const MasterLists lists = BuildMasterLists(job.tables);
    std::vector<std::string> lines = MasterSectionLines(lists, job.styles, MakeWidthTexts(job.standards));
    const std::vector<std::string> totals = SquareFootTotalLines(lists, job.styles, job.standards);
    lines.insert(lines.end(), totals.begin(), totals.end());
    return lines;
}

}  // namespace trevano::stilecraft
