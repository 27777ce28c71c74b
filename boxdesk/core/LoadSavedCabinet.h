#pragma once
// Load Saved Cabinet Data, from the selection screen: a saved cabinet file
// read whole into CurrentCabinet and its input screen filled and shown.

#include "common/CabinetRecord.h"

#include <filesystem>

namespace trevano {

class Boxdesk;

// Asks for a cabinet file (*.cbe) in the shared dialog and opens its
// cabinet. A file that is not a whole record of one of the nine cabinet
// kinds shows "NOT A VALID CABINET FILE." and changes nothing.
void LoadSavedCabinet(Boxdesk& app);

// Whether the record's orientation and type code (trimmed) are one of the
// nine cabinet kinds: "B" with "B1D", "B2D", "B1D1D", "B2D1D", "B2D2D" or
// "SD"; "O" with "OH1D", "OH2D" or "OHM".
bool IsKnownCabinetKind(const CabinetRecord& record);

enum class SavedCabinetStatus { Ok, NotValid, Unreadable };
struct SavedCabinetRead {
    SavedCabinetStatus status = SavedCabinetStatus::Unreadable;
    CabinetRecord record{};
};
// Reads record 1 of a cabinet file: NotValid when the file is shorter than
// one record or not of a known kind; Unreadable when it cannot be read.
SavedCabinetRead ReadSavedCabinet(const std::filesystem::path& path);

}  // namespace trevano
