#pragma once
// The shop standards file "KELOSTDS.DAT" in the program folder: record 1
// holds the shop's standards in the cabinet record's layout.

#include "common/CabinetRecord.h"
#include "platform/Services.h"

#include <filesystem>
#include <optional>

namespace trevano {

// Where the standards are written: the exact name in the program folder.
std::filesystem::path ShopStandardsPath(const Paths& paths);

// The shop standards. A missing or short file reads zero-filled and is never
// created; a file that cannot be read (no permission, a folder of that name)
// shows "THE CABINET STANDARDS FILE COULD NOT BE READ." and gives nothing.
std::optional<CabinetRecord> ReadShopStandards(const Services& services);

}  // namespace trevano
