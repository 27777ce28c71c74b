#pragma once
// The shop's panel-door standards, "PDSTDS.DAT" in the program folder: one
// 67-byte record. In memory the same fields in the same order; the codes
// are single characters ('\0' for a code never written, as in a file of
// zeros).
//
// offset  field                 offset  field
//   0     DoorStileW              41    FrontConstruction ('R' or 'S')
//   4     DoorTopRailW            42    CutterDepth
//   8     DoorBotRailW            46    PanelClearance
//  12     DoorCtrStileW           50    DoorMaxWidth
//  16     DoorCtrRailW            54    DoorMaxHeight
//  20     DoorConstruction        58    FrontMaxWidth
//  21     FrontStileW             62    FrontMaxHeight
//  25..37 FrontTopRailW, FrontBotRailW, FrontCtrStileW, FrontCtrRailW
//  66     Units ('D' decimal inches, 'F' fractional inches, 'M' millimetres)

#include "common/FileStart.h"  // RecordFileStatus

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace trevano::stilecraft {

inline constexpr std::string_view kPanelDoorStandardsFileName = "PDSTDS.DAT";
inline constexpr std::size_t kPanelDoorStandardsSize = 67;

// Construction codes: the stiles run the full height and the rails fit
// between them ('R'), or the rails run the full width ('S').
inline constexpr char kRailsBetweenStiles = 'R';
inline constexpr char kStilesBetweenRails = 'S';

struct PanelDoorStandards {
    float DoorStileW = 0;
    float DoorTopRailW = 0;
    float DoorBotRailW = 0;
    float DoorCtrStileW = 0;
    float DoorCtrRailW = 0;
    char DoorConstruction = '\0';
    float FrontStileW = 0;
    float FrontTopRailW = 0;
    float FrontBotRailW = 0;
    float FrontCtrStileW = 0;
    float FrontCtrRailW = 0;
    char FrontConstruction = '\0';
    float CutterDepth = 0;
    float PanelClearance = 0;
    float DoorMaxWidth = 0;
    float DoorMaxHeight = 0;
    float FrontMaxWidth = 0;
    float FrontMaxHeight = 0;
    char Units = '\0';

    bool operator==(const PanelDoorStandards&) const = default;
};

// The standards of one kind, doors or drawer fronts.
struct FrameStandards {
    float StileW = 0, TopRailW = 0, BotRailW = 0, CtrStileW = 0, CtrRailW = 0;
    float MaxWidth = 0, MaxHeight = 0;
    char Construction = '\0';
};
FrameStandards DoorFrame(const PanelDoorStandards& standards);
FrameStandards FrontFrame(const PanelDoorStandards& standards);

using PanelDoorStandardsBytes = std::array<std::uint8_t, kPanelDoorStandardsSize>;

PanelDoorStandardsBytes EncodePanelDoorStandards(const PanelDoorStandards& standards);
// Bytes missing from a short input read as zero.
PanelDoorStandards DecodePanelDoorStandards(std::span<const std::uint8_t> bytes);

struct PanelDoorStandardsRead {
    RecordFileStatus status = RecordFileStatus::Missing;
    PanelDoorStandards standards;  // zeros when missing or unreadable
};
// Reads record 1 of the file. Never creates it: a missing file, like an
// empty one, reads as zeros (every width 0, the codes '\0'). Unreadable (a
// folder, no permission, a file shorter than its record but not empty, or
// one holding a value that is no finite number) also gives zeros; the
// caller says so.
PanelDoorStandardsRead ReadPanelDoorStandardsFile(const std::filesystem::path& path);

// Writes record 1 through the safe writer: a new file is exactly 67 bytes;
// of a longer file only the first 67 bytes are replaced. False when the
// write failed (the old file is whole); the caller shows its message.
bool WritePanelDoorStandardsFile(const std::filesystem::path& path, const PanelDoorStandards& standards);

}  // namespace trevano::stilecraft
