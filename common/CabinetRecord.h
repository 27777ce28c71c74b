#pragma once
// The cabinet record: its fields (CabinetRecordFields.h), its 511-byte file
// codec, fixed-width text access and the record files.

#include "CabinetRecordFields.h"
#include "FileStart.h"  // RecordFileStatus

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace trevano {

// Field by field, little-endian; any 511 bytes decode and encode back to the
// same 511 bytes. A shorter input decodes as if the missing bytes were zero.
RecordBytes EncodeCabinetRecord(const CabinetRecord& record);
CabinetRecord DecodeCabinetRecord(std::span<const std::uint8_t> bytes);

// Storing a text cuts it to the field width and pads it with blanks.
template <std::size_t N>
void SetText(FixedText<N>& field, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i) field[i] = i < text.size() ? text[i] : ' ';
}
// The whole width, padding included.
template <std::size_t N>
std::string TextOf(const FixedText<N>& field) {
    return std::string(field.begin(), field.end());
}
// Without leading and trailing blanks (zero bytes of a never-written field
// count as blanks too).
std::string TrimmedText(std::string_view text);
template <std::size_t N>
std::string Trimmed(const FixedText<N>& field) {
    return TrimmedText(std::string_view(field.data(), N));
}
// The same without a copy: a view into the text or the field.
std::string_view TrimmedView(std::string_view text);
template <std::size_t N>
std::string_view TrimmedView(const FixedText<N>& field) {
    return TrimmedView(std::string_view(field.data(), N));
}

// Every text field blank, every number 0, except DoorOverlayBottom.
void ClearCabinetRecord(CabinetRecord& record);

struct RecordFileRead {
    RecordFileStatus status = RecordFileStatus::Missing;
    CabinetRecord record{};     // zero-filled past the end of a short file
    std::size_t bytesRead = 0;  // how many of the 511 bytes the file had
};
// Reads record 1. Never creates the file: a missing file reads as Missing
// with a zero-filled record.
RecordFileRead ReadRecordFile(const std::filesystem::path& path);
// Writes record 1 atomically: the old file stays whole when the write fails.
// Bytes after the first record of a longer file are kept.
bool WriteRecordFile(const std::filesystem::path& path, const CabinetRecord& record);

}  // namespace trevano
