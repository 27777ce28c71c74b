#pragma once
// SAVE of the standards editor: every input read into the editor's own
// record, then the whole record written as the shop standards file. An input
// that cannot be read writes nothing; a failed write leaves the old file.

#include "StandardsRules.h"

#include <filesystem>

namespace trevano {

struct SaveOutcome {
    enum Kind { Saved, InvalidValue, WriteFailed } kind = Saved;
    int invalidInput = -1;  // InvalidValue: the input's index in the table
};

// saveBuffer is the editor's record: only its 66 editor fields are ever set,
// so the other fields of the file are zero. It is changed only when every
// input reads.
SaveOutcome SaveShopStandards(const StandardsEntries& entries, CabinetRecord& saveBuffer,
                              const std::filesystem::path& standardsFile);

}  // namespace trevano
