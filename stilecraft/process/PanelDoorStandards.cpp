/*
 * Converts the panel-door standards between their 67-byte file record and the in-memory struct,
 * and reads and writes that record. Two tables pair each field's byte offset with a member
 * pointer, and encode and decode walk the same tables, so each offset is stated once. The file
 * reader decodes first, then rejects a non-empty file shorter than the record, or any width that
 * is not finite, as Unreadable, and returns zeros for it. DoorFrame and FrontFrame pick one kind's
 * values out of the record.
 */
#include "PanelDoorStandards.h"

#include "common/PackedFields.h"
#include "common/FileStart.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace trevano::stilecraft {

namespace {

// Where each field lies in the record; one table serves both directions.
using S = PanelDoorStandards;
// Each width takes four bytes through PutSingle and GetSingle, and offsets 20 and 41 are skipped
// for the codes. For example, DoorCtrRailW fills 16..19, DoorConstruction sits at 20 and
// FrontStileW begins at 21; the last width fills 62..65, leaving 66 for Units.
constexpr std::pair<std::size_t, float S::*> kWidths[] = {
    {0, &S::DoorStileW},     {4, &S::DoorTopRailW},    {8, &S::DoorBotRailW},    {12, &S::DoorCtrStileW},
    {16, &S::DoorCtrRailW},  {21, &S::FrontStileW},    {25, &S::FrontTopRailW},  {29, &S::FrontBotRailW},
    {33, &S::FrontCtrStileW}, {37, &S::FrontCtrRailW}, {42, &S::CutterDepth},    {46, &S::PanelClearance},
    {50, &S::DoorMaxWidth},  {54, &S::DoorMaxHeight},  {58, &S::FrontMaxWidth},  {62, &S::FrontMaxHeight},
};
// One byte each; 16 widths of four bytes plus these 3 cover all 67 bytes.
constexpr std::pair<std::size_t, char S::*> kCodes[] = {
    {20, &S::DoorConstruction}, {41, &S::FrontConstruction}, {66, &S::Units}};

// Only the widths are tested, because any byte is a valid char code.
bool SizesAreFinite(const PanelDoorStandards& s) {
    return std::all_of(std::begin(kWidths), std::end(kWidths),
                       [&s](const auto& width) { return std::isfinite(s.*width.second); });
}

}  // namespace

PanelDoorStandardsBytes EncodePanelDoorStandards(const PanelDoorStandards& s) {
    // Every byte is then overwritten by the two loops, so the zero start shows nowhere in the
    // output.
    PanelDoorStandardsBytes out{};
    for (const auto& [offset, field] : kWidths) PutSingle(out, offset, s.*field);
    for (const auto& [offset, field] : kCodes) out[offset] = static_cast<std::uint8_t>(s.*field);
    return out;
}

PanelDoorStandards DecodePanelDoorStandards(std::span<const std::uint8_t> bytes) {
    PanelDoorStandardsBytes in{};
    // At most 67 bytes are copied: a longer input is cut, and a shorter one leaves its tail zero.
    // For example, a 40-byte input gives FrontCtrRailW three real bytes and one zero, and every
    // field from 41 on is zero.
    std::copy_n(bytes.begin(), std::min(bytes.size(), in.size()), in.begin());
    PanelDoorStandards s;
    for (const auto& [offset, field] : kWidths) s.*field = GetSingle(in, offset);
    for (const auto& [offset, field] : kCodes) s.*field = static_cast<char>(in[offset]);
    return s;
}

// CutterDepth, PanelClearance and Units belong to neither kind, so they are not carried into
// FrameStandards.
FrameStandards DoorFrame(const PanelDoorStandards& s) {
    return {s.DoorStileW, s.DoorTopRailW, s.DoorBotRailW, s.DoorCtrStileW, s.DoorCtrRailW,
            s.DoorMaxWidth, s.DoorMaxHeight, s.DoorConstruction};
}

FrameStandards FrontFrame(const PanelDoorStandards& s) {
    return {s.FrontStileW, s.FrontTopRailW, s.FrontBotRailW, s.FrontCtrStileW, s.FrontCtrRailW,
            s.FrontMaxWidth, s.FrontMaxHeight, s.FrontConstruction};
}

bool WritePanelDoorStandardsFile(const std::filesystem::path& path, const PanelDoorStandards& standards) {
    const PanelDoorStandardsBytes bytes = EncodePanelDoorStandards(standards);
    return WriteFileStart(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

PanelDoorStandardsRead ReadPanelDoorStandardsFile(const std::filesystem::path& path) {
    PanelDoorStandardsBytes bytes{};  // an empty file: zeros
    const FileStartRead read = ReadFileStart(path, bytes);
    PanelDoorStandardsRead result;
    result.status = read.status;
    if (read.status != RecordFileStatus::Ok) return result;
    // A file cut short, or one with a value that is no number, is damaged:
    // read as zeros, it would turn every door into a slab unremarked.
    const PanelDoorStandards standards = DecodePanelDoorStandards(bytes);
    // A size of 0 is an empty file: it decodes as all zeros and stays Ok. A size of 40 out of 67
    // is cut short.
    const bool cutShort = read.size > 0 && read.size < bytes.size();
    if (cutShort || !SizesAreFinite(standards)) {
        result.status = RecordFileStatus::Unreadable;
        return result;
    }
    result.standards = standards;
    return result;
}

}  // namespace trevano::stilecraft
