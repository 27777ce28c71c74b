/*
 * Reads a saved cabinet file and returns its record only when the record was read whole and is of
 * a known cabinet kind.
 */
#include "SavedCabinetFile.h"

#include "CabinetKinds.h"

namespace trevano {

SavedCabinetRead ReadSavedCabinet(const std::filesystem::path& path) {
    const RecordFileRead read = ReadRecordFile(path);
    if (read.status != RecordFileStatus::Ok) return {SavedCabinetStatus::Unreadable, {}};
    // A short read is rejected before its kind is checked.
    if (read.bytesRead < kCabinetRecordSize || !IsKnownCabinetKind(read.record))
        return {SavedCabinetStatus::NotValid, {}};
    return {SavedCabinetStatus::Ok, read.record};
}

}  // namespace trevano
