#pragma once
// An extra-door file (".CDD"): one entry of doors and drawer fronts that
// belong to no saved cabinet, one 32-byte record.
//
// offset  width  field
//   0      12    AddedID (blank-padded text)
//  12       2    NumDoors      14   2   NumFronts
//  16       4    DoorHeight    20   4   DoorWidth
//  24       4    FrontHeight   28   4   FrontWidth
// Heights come before widths, for doors and fronts alike.

#include "common/CabinetRecordFields.h"  // FixedText

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace trevano::stilecraft {

inline constexpr std::string_view kAddedDoorFileEnding = ".CDD";
inline constexpr std::size_t kAddedDoorRecordSize = 32;

// The counts and sizes of an entry, as on file and as on the screen.
struct AddedDoorSizes {
    std::int16_t NumDoors = 0;
    std::int16_t NumFronts = 0;
    float DoorHeight = 0;
    float DoorWidth = 0;
    float FrontHeight = 0;
    float FrontWidth = 0;

    bool operator==(const AddedDoorSizes&) const = default;
};

struct AddedDoorRecord : AddedDoorSizes {
    FixedText<12> AddedID{};  // raw single-byte characters, as on file

    bool operator==(const AddedDoorRecord&) const = default;
};

using AddedDoorRecordBytes = std::array<std::uint8_t, kAddedDoorRecordSize>;

AddedDoorRecordBytes EncodeAddedDoorRecord(const AddedDoorRecord& record);
// Bytes missing from a short input read as zero.
AddedDoorRecord DecodeAddedDoorRecord(std::span<const std::uint8_t> bytes);

// Writes record 1 through the safe writer: a new file is exactly 32 bytes;
// of a longer file only the first 32 bytes are replaced. False when the
// write failed (the old file is whole); the caller shows its message.
bool WriteAddedDoorFile(const std::filesystem::path& path, const AddedDoorRecord& record);

}  // namespace trevano::stilecraft
