/*
 * Packs an extra-door record into its fixed 32 bytes and unpacks it again, then writes it over the
 * start of a file. The 12 ID bytes are copied raw, and the counts and sizes sit at fixed offsets.
 */
#include "AddedDoorRecord.h"

#include "common/PackedFields.h"
#include "common/FileStart.h"

#include <algorithm>

namespace trevano::stilecraft {

AddedDoorRecordBytes EncodeAddedDoorRecord(const AddedDoorRecord& r) {
    // Zero-initialised, so any byte that is not written stays 0.
    AddedDoorRecordBytes out{};
    // Copies all 12 ID characters as they stand, adding no trimming and no padding.
    std::transform(r.AddedID.begin(), r.AddedID.end(), out.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    PutInteger(out, 12, r.NumDoors);
    PutInteger(out, 14, r.NumFronts);
    PutSingle(out, 16, r.DoorHeight);
    PutSingle(out, 20, r.DoorWidth);
    PutSingle(out, 24, r.FrontHeight);
    PutSingle(out, 28, r.FrontWidth);
    return out;
}

AddedDoorRecord DecodeAddedDoorRecord(std::span<const std::uint8_t> bytes) {
    AddedDoorRecordBytes in{};
    // The input goes into a zeroed 32-byte buffer and any bytes past 32 are ignored. For example,
    // a 20-byte input leaves DoorWidth, FrontHeight and FrontWidth to be read from zero bytes.
    std::copy_n(bytes.begin(), std::min(bytes.size(), in.size()), in.begin());
    AddedDoorRecord r;
    std::transform(in.begin(), in.begin() + 12, r.AddedID.begin(),
                   [](std::uint8_t b) { return static_cast<char>(b); });
    r.NumDoors = GetInteger(in, 12);
    r.NumFronts = GetInteger(in, 14);
    r.DoorHeight = GetSingle(in, 16);
    r.DoorWidth = GetSingle(in, 20);
    r.FrontHeight = GetSingle(in, 24);
    r.FrontWidth = GetSingle(in, 28);
    return r;
}

bool WriteAddedDoorFile(const std::filesystem::path& path, const AddedDoorRecord& record) {
    const AddedDoorRecordBytes bytes = EncodeAddedDoorRecord(record);
    // Hands exactly the 32 encoded bytes to WriteFileStart as a string view.
    return WriteFileStart(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace trevano::stilecraft
