#pragma once
// Reading a saved cabinet file (*.cbe) for loading: record 1, whole, of one
// of the nine cabinet kinds.

#include "common/CabinetRecord.h"

#include <filesystem>

namespace trevano {

enum class SavedCabinetStatus { Ok, NotValid, Unreadable };
struct SavedCabinetRead {
    SavedCabinetStatus status = SavedCabinetStatus::Unreadable;
    CabinetRecord record{};
};
// NotValid when the file is shorter than one record or not of a known kind;
// Unreadable when it cannot be read.
SavedCabinetRead ReadSavedCabinet(const std::filesystem::path& path);

}  // namespace trevano
