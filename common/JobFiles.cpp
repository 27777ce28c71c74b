/*
 * Decides which entries of a job list become cabinet records, and builds the message that names
 * the rest. ReadJobCabinet chains the checks in order: the trimmed entry's ending, a whole record
 * read through ReadFileStart, the finiteness of the fields in use, and CabinetCanBeListed. The
 * first check that fails gives no record. The names shown come from JobEntryPath, so they match
 * the paths that were opened.
 */
#include "JobFiles.h"

#include "FileStart.h"
#include "TextRules.h"

#include <algorithm>
#include <cmath>

namespace trevano {

std::string_view TrimmedJobEntry(std::string_view entry) { return TrimmedBlanks(entry); }

// Only an exactly empty first entry counts; an entry of blanks does not, and later entries are not
// looked at.
bool JobListIsEmpty(const std::vector<std::string>& entries) { return entries.empty() || entries.front().empty(); }

std::string JobEntryPath(std::string_view entry) { return std::string(TrimmedJobEntry(entry)); }

bool HasEnding(std::string_view path, std::string_view ending) {
    if (path.size() < ending.size()) return false;
    const std::string_view tail = path.substr(path.size() - ending.size());
    // Only ASCII letters are folded, so every other byte must match exactly.
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < ending.size(); ++i)
        if (upper(tail[i]) != upper(ending[i])) return false;
    return true;
}

bool ReadWholeRecord(std::string_view entry, std::span<std::uint8_t> record) {
    const std::string path(TrimmedJobEntry(entry));
    // An entry of blanks alone is refused without trying to open an empty path.
    if (path.empty()) return false;
    const FileStartRead read = ReadFileStart(path.c_str(), record);
    return read.status == RecordFileStatus::Ok && read.size == record.size();
}

bool CabinetCanBeListed(const CabinetRecord& record) {
    return Trimmed(record.CabinetType) != "SD" || record.RemainingDrawers >= 1;
}

bool AllFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

bool AllFinite(const CabinetRecord& record, std::span<const CabinetSingleField> fields) {
    return std::all_of(fields.begin(), fields.end(),
                       [&record](CabinetSingleField field) { return AllFinite({record.*field}); });
}

std::optional<CabinetRecord> ReadJobCabinet(std::string_view entry, std::span<const CabinetSingleField> usedFields) {
    // The ending is tested before anything is read, so a file that is not a cabinet is never
    // opened.
    if (!HasEnding(TrimmedJobEntry(entry), kCabinetFileEnding)) return std::nullopt;
    RecordBytes bytes{};
    if (!ReadWholeRecord(entry, bytes)) return std::nullopt;
    CabinetRecord record = DecodeCabinetRecord(bytes);
    if (!AllFinite(record, usedFields) || !CabinetCanBeListed(record)) return std::nullopt;
    return record;
}

std::string UnreadableFilesMessage(const std::vector<std::string>& names) {
    std::string message(kUnreadableFilesHeading);
    const std::size_t named = std::min(names.size(), kMostNamedFiles);
    for (std::size_t i = 0; i < named; ++i) {
        message += '\n';
        message += names[i];
    }
    // With 25 names, 20 are listed and the last line reads "AND 5 MORE.".
    if (names.size() > named) message += "\nAND " + std::to_string(names.size() - named) + " MORE.";
    return message;
}

}  // namespace trevano
