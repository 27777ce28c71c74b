#pragma once
// The files of a job list, as Stilecraft and Tallybook read them: which
// entries can be read, and the one message that names those left out.
//
// Each entry of a job list is a full path. It is opened as listed (trimmed
// of blanks, its case kept); only the test of its ending ignores case. An
// entry that cannot be used keeps its place in the job (its row stays
// empty), is left out of the lists, and is named in the message when the
// processing ends:
//
//   std::vector<std::string> leftOut;
//   for (const std::string& entry : entries) {
//       const std::optional<CabinetRecord> record = ReadJobCabinet(entry, kFieldsTheProgramUses);
//       if (!record) { leftOut.push_back(JobEntryPath(entry)); continue; }
//       ...
//   }
//   if (!leftOut.empty()) show(UnreadableFilesMessage(leftOut), kUnreadableFilesTitle);
//
// A file is damaged, and left out like one that cannot be read, when a
// single-precision field that the program uses holds no finite number (an
// infinity or NaN): AllFinite is the one check of a record's fields, for the
// cabinet record and Stilecraft's extra-door record alike. A cabinet whose
// computed sizes or totals would not be finite is left out and named the
// same way by the program that computes them.

#include "CabinetRecord.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trevano {

inline constexpr std::string_view kCabinetFileEnding = ".CBE";

// The refusal of an empty job list, before anything is read.
inline constexpr std::string_view kEmptyJobTitle = "DATA ERROR";
inline constexpr std::string_view kEmptyJobMessage = "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.";

// True when the list has no entries, or its first entry is empty.
bool JobListIsEmpty(const std::vector<std::string>& entries);

// The entry trimmed of blanks: the path that is opened and the name that the
// message shows (as a view into the entry, or a copy).
std::string_view TrimmedJobEntry(std::string_view entry);
std::string JobEntryPath(std::string_view entry);

// Whether path ends in ending, without regard to case (".cbe" ends in ".CBE").
bool HasEnding(std::string_view path, std::string_view ending);

// Fills record with the first record.size() bytes of a listed file; false
// for a missing file, one shorter than the record, or one that cannot be
// read (a folder, no permission). Never creates the file.
bool ReadWholeRecord(std::string_view entry, std::span<std::uint8_t> record);

// Whether a cabinet read whole can be listed: a stack of drawers ("SD") needs
// at least one remaining drawer (its drawer heights are shared among them).
bool CabinetCanBeListed(const CabinetRecord& record);

// Whether every value read from a record's single-precision fields is a
// finite number.
bool AllFinite(std::initializer_list<float> values);

// The check of the single-precision fields of the cabinet record
// (kCabinetSingleFields) that a program uses.
bool AllFinite(const CabinetRecord& record, std::span<const CabinetSingleField> fields);

// A listed saved cabinet as its record, when the job can use it: the entry
// ends in ".CBE", the file holds a whole 511-byte record, every one of the
// fields the program uses is finite, and CabinetCanBeListed holds. No value
// otherwise.
std::optional<CabinetRecord> ReadJobCabinet(std::string_view entry, std::span<const CabinetSingleField> usedFields);

inline constexpr std::string_view kUnreadableFilesTitle = "DATA ERROR";
inline constexpr std::string_view kUnreadableFilesHeading =
    "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:";

// The heading, then each name on a line of its own:
// "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n/job/A.CBE\n/job/B.CBE".
// At most kMostNamedFiles names, so the message keeps to the screen; the
// others are counted on a last line: "AND 100 MORE.". Shown with the
// exclamation icon, OK and kUnreadableFilesTitle, only when names is not
// empty.
inline constexpr std::size_t kMostNamedFiles = 20;
std::string UnreadableFilesMessage(const std::vector<std::string>& names);

}  // namespace trevano
