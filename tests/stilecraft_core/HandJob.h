#pragma once
// A processed job made by hand: rows of the job tables as reading would
// leave them, then the parts computed as PROCESS computes them.

#include "ShopStandards.h"
#include "common/CabinetRecord.h"
#include "stilecraft/process/ProcessJob.h"

#include <string>
#include <vector>

namespace trevano::stilecraft::testing {

struct HandCabinet {
    std::string id;
    std::string type;
    CabSizesRow sizes;
};

// Doors count x width x height, and front group 1 count x height, common
// front width.
inline CabSizesRow DoorsAndFront(float doors, float width, float height, float fronts = 0, float frontHeight = 0,
                                 float frontWidth = 0) {
    CabSizesRow s;
    s.DoorCount = doors;
    s.DoorWidth = width;
    s.DoorHeight = height;
    s.Front1Count = fronts;
    s.Front1Height = frontHeight;
    s.FrontWidth = frontWidth;
    return s;
}

// A stack of drawers: the three front groups (count and height each), one
// front width, no doors.
struct FrontGroupSize {
    float count = 0, height = 0;
};
inline CabSizesRow StackOfFronts(float width, FrontGroupSize top, FrontGroupSize middle, FrontGroupSize bottom) {
    CabSizesRow s;
    s.FrontWidth = width;
    s.Front1Count = top.count;
    s.Front1Height = top.height;
    s.Front2Count = middle.count;
    s.Front2Height = middle.height;
    s.Front3Count = bottom.count;
    s.Front3Height = bottom.height;
    return s;
}

inline ProcessedJob HandJob(const std::vector<HandCabinet>& cabinets, const StyleFlags& styles,
                            const PanelDoorStandards& standards = ShopStandards()) {
    ProcessedJob job;
    job.standards = standards;
    job.styles = styles;
    job.tables = JobTables(cabinets.size());
    for (std::size_t i = 0; i < cabinets.size(); ++i) {
        FixedText<12> id{};
        SetText(id, cabinets[i].id);
        job.tables.CabInfo[i] = {TextOf(id), cabinets[i].type, ""};
        job.tables.CabSizes[i] = cabinets[i].sizes;
        job.tables.Read[i] = true;
    }
    ComputeJobParts(job);
    return job;
}

inline constexpr StyleFlags kPanelsAutomatic{kPanelStyle, kPanelStyle, true, true};
inline constexpr StyleFlags kSlabs{kSlabStyle, kSlabStyle, false, false};

}  // namespace trevano::stilecraft::testing
