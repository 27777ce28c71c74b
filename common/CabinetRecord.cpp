// The cabinet record's 511-byte codec, ClearCabinetRecord and the record
// files.

#include "CabinetRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <string>

#include "FileStart.h"
#include "PackedFields.h"

namespace trevano {

namespace {

// ---------------------------------------------------------------------------
// The field table checked at compile time: every field's width is the size of
// its C++ type, each field starts right after the previous one, and the last
// one ends at byte 511.

struct FieldLayout {
    // One-based; LayoutIsPacked requires it to be the row index plus one.
    int number;
    std::size_t offset;
    std::size_t width;
    // Taken as sizeof the declared member, so a table width that disagrees with the member's type
    // fails the build.
    std::size_t typeSize;
};

// One row for each entry of the field table, in file order.
constexpr std::array kLayout = {
#define TREVANO_LAYOUT_ROW(num, off, width, kind, name) FieldLayout{num, off, width, sizeof(CabinetRecord{}.name)},
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_LAYOUT_ROW)
#undef TREVANO_LAYOUT_ROW
};

// Each row must carry the next number, start where the previous one ended and be as wide as its
// type; field 7 at 65 must follow field 6 at 64 with width 1.
constexpr bool LayoutIsPacked() {
    std::size_t next = 0;
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const FieldLayout& f = kLayout[i];
        if (f.number != static_cast<int>(i) + 1) return false;
        if (f.offset != next) return false;
        if (f.width != f.typeSize) return false;
        next = f.offset + f.width;
    }
    // The walk passes only when the last field ends at 511: field 86 starts at 507 and is 4 wide.
    return next == kCabinetRecordSize;
}
static_assert(kLayout.size() == 86, "the record has 86 fields");
static_assert(LayoutIsPacked(), "fields must be packed in file order, 511 bytes in all");
// SINGLE fields are 4 bytes wide, so float has to be a 4-byte IEEE single for the width check and
// the bit patterns to match the file.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4);

// ---------------------------------------------------------------------------
// One field to and from its bytes. Numbers go through their bit patterns
// (std::bit_cast), so every float bit pattern, NaN payloads included,
// survives a round trip.

template <std::size_t N>
void Put(RecordBytes& out, std::size_t offset, const FixedText<N>& field) {
    // Text bytes are copied as they are, with no padding or conversion: the field already holds
    // exactly N bytes.
    for (std::size_t i = 0; i < N; ++i) out[offset + i] = static_cast<std::uint8_t>(field[i]);
}
void Put(RecordBytes& out, std::size_t offset, std::int16_t value) { PutInteger(out, offset, value); }
void Put(RecordBytes& out, std::size_t offset, float value) { PutSingle(out, offset, value); }

template <std::size_t N>
void Get(const RecordBytes& in, std::size_t offset, FixedText<N>& field) {
    for (std::size_t i = 0; i < N; ++i) field[i] = static_cast<char>(in[offset + i]);
}
void Get(const RecordBytes& in, std::size_t offset, std::int16_t& value) { value = GetInteger(in, offset); }
void Get(const RecordBytes& in, std::size_t offset, float& value) { value = GetSingle(in, offset); }

template <std::size_t N>
void Clear(FixedText<N>& field) {
    // Blanks, not zero bytes, so a cleared text reads back the same as one padded by SetText.
    field.fill(' ');
}
void Clear(std::int16_t& value) { value = 0; }
void Clear(float& value) { value = 0.0f; }

}  // namespace

// Because the layout is packed, every one of the 511 bytes is written by some field; the zero
// start fills no gap.
RecordBytes EncodeCabinetRecord(const CabinetRecord& record) {
    RecordBytes out{};
#define TREVANO_ENCODE_FIELD(num, off, width, kind, name) Put(out, off, record.name);
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_ENCODE_FIELD)
#undef TREVANO_ENCODE_FIELD
    return out;
}

CabinetRecord DecodeCabinetRecord(std::span<const std::uint8_t> bytes) {
    RecordBytes in{};  // missing bytes of a short input read as zero
    // At most 511 bytes are copied: a longer input is cut, and a shorter one leaves zeros; with
    // 400 bytes, field 66 is read partly and every field from 73 on reads as zero.
    std::copy_n(bytes.begin(), std::min(bytes.size(), in.size()), in.begin());
    CabinetRecord record{};
#define TREVANO_DECODE_FIELD(num, off, width, kind, name) Get(in, off, record.name);
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_DECODE_FIELD)
#undef TREVANO_DECODE_FIELD
    return record;
}

// Only blanks and NUL bytes at the two ends are stripped; inner ones stay, and an all-pad text
// gives an empty view. The view points into text, which must outlive it.
std::string_view TrimmedView(std::string_view text) {
    const auto isPad = [](char c) { return c == ' ' || c == '\0'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isPad(text[begin])) ++begin;
    while (end > begin && isPad(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string TrimmedText(std::string_view text) { return std::string(TrimmedView(text)); }

// The if constexpr on the field number drops the clear for field 86 at compile time; every other
// field is cleared by the overload for its type.
void ClearCabinetRecord(CabinetRecord& record) {
    // Field 86, DoorOverlayBottom, keeps its value.
#define TREVANO_CLEAR_FIELD(num, off, width, kind, name) \
    if constexpr (num != 86) Clear(record.name);
    TREVANO_CABINET_RECORD_FIELDS(TREVANO_CLEAR_FIELD)
#undef TREVANO_CLEAR_FIELD
}

// ---------------------------------------------------------------------------
// Record files.

RecordFileRead ReadRecordFile(const std::filesystem::path& path) {
    RecordBytes bytes{};
    const FileStartRead read = ReadFileStart(path, bytes);
    RecordFileRead result;
    result.status = read.status;
    // Only an Ok read is decoded; any other status leaves the zero record and bytesRead at 0.
    if (read.status == RecordFileStatus::Ok) {
        result.bytesRead = read.size;
        // Only the read.size bytes the file had are passed, so the codec zero-fills the rest of a
        // short file.
        result.record = DecodeCabinetRecord(std::span<const std::uint8_t>(bytes.data(), read.size));
    }
    return result;
}

bool WriteRecordFile(const std::filesystem::path& path, const CabinetRecord& record) {
    const RecordBytes encoded = EncodeCabinetRecord(record);
    // The cast only lets the encoded bytes be viewed as chars; all 511 are passed.
    return WriteFileStart(path, std::string_view(reinterpret_cast<const char*>(encoded.data()), encoded.size()));
}

}  // namespace trevano
