/*
 * Reads every standards input into the editor's record, then writes that whole record as the
 * standards file.
 */
#include "SaveShopStandards.h"

namespace trevano {

SaveOutcome SaveShopStandards(const StandardsEntries& entries, CabinetRecord& saveBuffer,
                              const std::filesystem::path& standardsFile) {
    // A failed read leaves saveBuffer as it was and skips the write.
    if (const std::optional<int> bad = ReadEntriesInto(entries, saveBuffer))
        return {SaveOutcome::InvalidValue, *bad};
    if (!WriteRecordFile(standardsFile, saveBuffer)) return {SaveOutcome::WriteFailed, -1};
    return {SaveOutcome::Saved, -1};
}

}  // namespace trevano
