#pragma once
// MPARTSLIST: the job's master door and drawer-front parts list. The master
// lists (MasterLists.h) laid out in a door section and a drawer-front
// section, then the "**" line that starts the totals on a page of their
// own, and the square feet of material of each part kind.

#include "MasterLists.h"
#include "WidthTexts.h"
#include "stilecraft/process/JobStyles.h"
#include "stilecraft/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::stilecraft {

inline constexpr std::string_view kTotalsMark = "**";

// The whole list, first line to last.
std::vector<std::string> MPARTSLIST(const ProcessedJob& job);

// Its two halves. The sections: a kind's lines come from the rows whose
// quantity and first size are above 0; a panel style lists stiles, centre
// stiles, rails, centre rails and panels, a slab style the slab sizes.
std::vector<std::string> MasterSectionLines(const MasterLists& lists, const StyleFlags& styles,
                                            const WidthTexts& widths);
// The totals: "**", then per section the square feet of each kind, one line
// per kind that has any.
std::vector<std::string> SquareFootTotalLines(const MasterLists& lists, const StyleFlags& styles,
                                              const PanelDoorStandards& standards);

// Whether every quantity, size and square-foot sum of the job's master list
// is a finite number. Each cabinet's own parts are finite once PROCESS has
// read and computed it; the job's sums may still overflow (counts added
// across cabinets, square inches of parts beyond a single's range).
bool MasterPartsListIsFinite(const ProcessedJob& job);
// The rows (cabinets read, in list order) that would make the master list
// not finite, left out by the rule of common/KeepListFinite.h: what PROCESS
// hands ProcessJob.
std::vector<std::size_t> LeftOutOfMasterPartsList(const ProcessedJob& job, const std::vector<std::size_t>& rows);

}  // namespace trevano::stilecraft
