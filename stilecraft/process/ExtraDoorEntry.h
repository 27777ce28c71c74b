#pragma once
// The entry of the extra doors screen: an id, a number of doors of one size
// and a number of drawer fronts of one size. &ADD checks the entry and
// writes it into the folder TEMPADD under the program folder; &SAVE reads
// the screen's boxes into a record for a file the user chooses.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "AddedDoorRecord.h"

namespace trevano::stilecraft {

// The folder of the program folder that &ADD writes into, by this name.
inline constexpr std::string_view kAddedDoorFolder = "TEMPADD";

inline constexpr std::string_view kNeedIdToAdd = "MUST HAVE AN ID TO ADD.";
inline constexpr std::string_view kNeedDoorsOrFronts = "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kNeedDoorSizes = "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kNeedFrontSizes = "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO.";
inline constexpr std::string_view kNegativeCount = "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE.";
inline constexpr std::string_view kIdAlreadyInJob = "THAT ID IS ALREADY IN THE JOB. USE ANOTHER ID.";
inline constexpr std::string_view kNeedIdToSave = "MUST HAVE AN ID TO SAVE.";
inline constexpr std::string_view kEntryAdded = "ADDITIONAL DOOR(S) AND FRONT(S) ADDED";

struct AddedDoorEntry : AddedDoorSizes {
    std::string AddedID;  // the id box's 8 characters, blank-padded (empty at start)

    bool operator==(const AddedDoorEntry&) const = default;
};

// &ADD's checks on the entry, in this order: an id; doors or fronts; the
// sizes of the doors, then of the fronts, when there are any; no negative
// count. The message of the first that fails, or nothing.
std::optional<std::string_view> CheckEntryToAdd(const AddedDoorEntry& entry);

// The entry's file name: its id trimmed, then ".CDD".
std::string AddedDoorFileName(const AddedDoorEntry& entry);

// The record of the entry (the id blank-padded to 12 characters).
AddedDoorRecord RecordOf(const AddedDoorEntry& entry);

// Whether the file holds exactly this record as its first 32 bytes.
bool FileHoldsRecord(const std::filesystem::path& file, const AddedDoorRecord& record);

// The texts of the screen's seven boxes.
struct EntryBoxTexts {
    std::string id, numDoors, doorWidth, doorHeight, numFronts, frontHeight, frontWidth;
};

// &SAVE reads what the boxes show: the id trimmed, each number read as a
// fraction or plain number, the counts rounded to whole numbers; an empty
// count box reads as 0, and so does an empty size box of a group whose
// count is 0. An empty id, a box that holds no number, or a negative count
// gives the message &ADD would give for it (a count: doors or fronts; a
// size: the door or front sizes; a negative count: no negative count), and
// no record.
struct EntryToSave {
    std::optional<AddedDoorRecord> record;
    std::string_view message;
};
EntryToSave ReadEntryToSave(const EntryBoxTexts& boxes);

}  // namespace trevano::stilecraft
