#pragma once
// A cabinet saved as Boxdesk saves it: its kind's computation run first, so
// the file carries the door and drawer-front sizes, then written as record 1
// of a cabinet file. A test program that uses it links
// trevano_computations.

#include <filesystem>
#include <string>

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"
#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"

namespace trevano::testing {

// The computation of the cabinet's kind, as its input screen runs it.
inline void ComputeItsKind(CabinetRecord& cabinet, PartSizes& sizes) {
    const std::string type = Trimmed(cabinet.CabinetType);
    if (type == "SD")
        SDComputations(cabinet, sizes);
    else if (type.starts_with("OH"))
        OHComputations(cabinet, sizes);
    else
        BaseComputations(cabinet, sizes);
}

// The record as its computation leaves it (the saved door and front sizes).
inline CabinetRecord ComputedAsSaved(CabinetRecord cabinet) {
    PartSizes sizes{};
    ComputeItsKind(cabinet, sizes);
    return cabinet;
}

// Writes the computed cabinet to the file; false when it could not be written.
inline bool SaveAsBoxdeskDoes(const std::filesystem::path& file, const CabinetRecord& cabinet) {
    return WriteRecordFile(file, ComputedAsSaved(cabinet));
}

}  // namespace trevano::testing
