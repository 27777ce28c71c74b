#include "ExtraDoorEntry.h"

#include "BoxRules.h"
#include "common/CabinetRecord.h"
#include "common/FileStart.h"
#include "common/TextRules.h"

namespace trevano::stilecraft {

std::optional<std::string_view> CheckEntryToAdd(const AddedDoorEntry& e) {
    if (TrimmedText(e.AddedID).empty()) return kNeedIdToAdd;
    if (!(e.NumDoors > 0) && !(e.NumFronts > 0)) return kNeedDoorsOrFronts;
    if (e.NumDoors > 0 && (e.DoorHeight <= 0 || e.DoorWidth <= 0)) return kNeedDoorSizes;
    if (e.NumFronts > 0 && (e.FrontHeight <= 0 || e.FrontWidth <= 0)) return kNeedFrontSizes;
    // A negative count passes the checks above when the other count is good;
    // PROCESS would list no doors or fronts for it.
    if (e.NumDoors < 0 || e.NumFronts < 0) return kNegativeCount;
    return std::nullopt;
}

std::string AddedDoorFileName(const AddedDoorEntry& entry) { return TrimmedText(entry.AddedID) + std::string(kAddedDoorFileEnding); }

AddedDoorRecord RecordOf(const AddedDoorEntry& e) {
    AddedDoorRecord r{static_cast<const AddedDoorSizes&>(e)};
    SetText(r.AddedID, e.AddedID);
    return r;
}

bool FileHoldsRecord(const std::filesystem::path& file, const AddedDoorRecord& record) {
    AddedDoorRecordBytes onFile{};
    const FileStartRead read = ReadFileStart(file, onFile);
    return read.status == RecordFileStatus::Ok && read.size == onFile.size() && onFile == EncodeAddedDoorRecord(record);
}

namespace {

std::optional<float> Number(const std::string& text) { return ParseInchFraction(text); }

// A count box: its number as a whole count, when it is one.
std::optional<std::int16_t> Count(const std::string& text) {
    const std::optional<float> value = Number(text);
    return value ? WholeCount(*value) : std::nullopt;
}

}  // namespace

EntryToSave ReadEntryToSave(const EntryBoxTexts& boxes) {
    const std::string id = TrimmedText(boxes.id);
    if (id.empty()) return {std::nullopt, kNeedIdToSave};
    AddedDoorRecord r;
    SetText(r.AddedID, id);
    // An empty count box reads as 0, as &ADD reads a box never visited.
    const auto count = [](const std::string& text, std::int16_t& into) -> std::optional<std::string_view> {
        if (TrimmedText(text).empty()) {
            into = 0;
            return std::nullopt;
        }
        const std::optional<std::int16_t> n = Count(text);
        if (!n) return kNeedDoorsOrFronts;
        if (*n < 0) return kNegativeCount;
        into = *n;
        return std::nullopt;
    };
    // The sizes of a group of no doors (or no fronts) mean nothing: an empty
    // box there reads as 0, so an entry of fronts only, or of doors only, is
    // saved as &ADD would add it.
    const auto size = [](const std::string& text, std::int16_t groupCount, float& into,
                         std::string_view message) -> std::optional<std::string_view> {
        if (groupCount == 0 && TrimmedText(text).empty()) {
            into = 0;
            return std::nullopt;
        }
        const std::optional<float> value = Number(text);
        if (!value) return message;
        into = *value;
        return std::nullopt;
    };
    // In box order, each group's count before its sizes.
    if (const auto failed = count(boxes.numDoors, r.NumDoors)) return {std::nullopt, *failed};
    for (const std::optional<std::string_view>& failed :
         {size(boxes.doorWidth, r.NumDoors, r.DoorWidth, kNeedDoorSizes),
          size(boxes.doorHeight, r.NumDoors, r.DoorHeight, kNeedDoorSizes)})
        if (failed) return {std::nullopt, *failed};
    if (const auto failed = count(boxes.numFronts, r.NumFronts)) return {std::nullopt, *failed};
    for (const std::optional<std::string_view>& failed :
         {size(boxes.frontHeight, r.NumFronts, r.FrontHeight, kNeedFrontSizes),
          size(boxes.frontWidth, r.NumFronts, r.FrontWidth, kNeedFrontSizes)})
        if (failed) return {std::nullopt, *failed};
    return {r, {}};
}

}  // namespace trevano::stilecraft
