/*
 * Turns the processed job into parts list text. IPARTSLIST walks the job's rows and writes a
 * heading and slab size lines for each cabinet read. For each door or front group it calls
 * AddGroupLines, but only when the matching style is panel. Every line goes through PartsListLine
 * with kCabinetDimSep, so all lines share one layout.
 */
#include "CabinetPartsList.h"

#include "SizeText.h"
#include "WidthTexts.h"

namespace trevano::stilecraft {
namespace {

void AddLine(std::vector<std::string>& lines, std::string_view quantity, std::string_view first,
             std::string_view second, std::string_view item) {
    lines.push_back(PartsListLine(quantity, first, kCabinetDimSep, second, item));
}

// The part lines of one group and the blank line after them. Stiles, top
// and bottom rails and panels are always listed (blank where the group is
// zero); centre stiles and centre rails only when the group has them.
// Door panels read width by height, front panels height by width.
void AddGroupLines(std::vector<std::string>& lines, const PartGroup& g, const FrameWidthTexts& widths,
                   bool frontPanels) {
    AddLine(lines, SizeText(g.StileCount), widths.Stile, SizeText(g.StileLength), "Stiles");
    if (g.CtrStileCount > 0)
        AddLine(lines, SizeText(g.CtrStileCount), widths.CtrStile, SizeText(g.CtrStileLength), "Center Stiles");
    AddLine(lines, SizeText(g.TopRailCount), widths.TopRail, SizeText(g.RailLength), "Top Rails");
    AddLine(lines, SizeText(g.BottomRailCount), widths.BotRail, SizeText(g.RailLength), "Bottom Rails");
    if (g.CtrRailCount > 0)
        AddLine(lines, SizeText(g.CtrRailCount), widths.CtrRail, SizeText(g.CtrRailLength), "Center Rails");
    // Fronts print height before width, like their own size line; e.g. width 10.5 and height 4.25
    // pass 4.25 first.
    const float first = frontPanels ? g.PanelHeight : g.PanelWidth;
    const float second = frontPanels ? g.PanelWidth : g.PanelHeight;
    AddLine(lines, SizeText(g.PanelCount), SizeText(first), SizeText(second), "Pannels");
    lines.emplace_back();
}

}  // namespace

std::vector<std::string> IPARTSLIST(const ProcessedJob& job) {
    const JobTables& t = job.tables;
    const WidthTexts widths = MakeWidthTexts(job.standards);
    const bool panelDoors = job.styles.DoorStyle == kPanelStyle;
    const bool panelFronts = job.styles.FrontStyle == kPanelStyle;

    std::vector<std::string> lines;
    for (std::size_t c = 0; c < t.Rows(); ++c) {
        if (!t.Read[c]) continue;
        const CabSizesRow& s = t.CabSizes[c];
        lines.push_back(std::string(6, ' ') + t.CabInfo[c].CabinetID);
        // A cabinet of type "SD", or one with no doors, gets neither a door line nor door parts;
        // only door group 0 is ever listed.
        if (s.DoorCount > 0 && t.CabInfo[c].CabinetType != "SD") {
            AddLine(lines, SizeText(s.DoorCount), SizeText(s.DoorWidth), SizeText(s.DoorHeight), "DOORS");
            if (panelDoors) AddGroupLines(lines, t.DoorParts[c][0], widths.Door, false);
        }
        // The three front groups as count and height pairs, so one loop lists them; each shares
        // the cabinet's FrontWidth, and g picks FrontParts[c][g].
        const struct {
            float count, height;
        } fronts[3] = {{s.Front1Count, s.Front1Height}, {s.Front2Count, s.Front2Height}, {s.Front3Count, s.Front3Height}};
        for (std::size_t g = 0; g < 3; ++g) {
            // Written as !(count > 0) so that a NaN count is skipped along with 0 and negatives.
            if (!(fronts[g].count > 0)) continue;
            AddLine(lines, SizeText(fronts[g].count), SizeText(fronts[g].height), SizeText(s.FrontWidth), "FRONTS");
            if (panelFronts) AddGroupLines(lines, t.FrontParts[c][g], widths.Front, true);
        }
        // Two blank lines end every cabinet, after any group's own blank line.
        lines.emplace_back();
        lines.emplace_back();
    }
    return lines;
}

}  // namespace trevano::stilecraft
