#include "PanelDoorStandards.h"

#include "PackedFields.h"
#include "common/FileStart.h"

#include <algorithm>

namespace trevano::stilecraft {

PanelDoorStandardsBytes EncodePanelDoorStandards(const PanelDoorStandards& s) {
    PanelDoorStandardsBytes out{};
    PutSingle(out, 0, s.DoorStileW);
    PutSingle(out, 4, s.DoorTopRailW);
    PutSingle(out, 8, s.DoorBotRailW);
    PutSingle(out, 12, s.DoorCtrStileW);
    PutSingle(out, 16, s.DoorCtrRailW);
    out[20] = static_cast<std::uint8_t>(s.DoorConstruction);
    PutSingle(out, 21, s.FrontStileW);
    PutSingle(out, 25, s.FrontTopRailW);
    PutSingle(out, 29, s.FrontBotRailW);
    PutSingle(out, 33, s.FrontCtrStileW);
    PutSingle(out, 37, s.FrontCtrRailW);
    out[41] = static_cast<std::uint8_t>(s.FrontConstruction);
    PutSingle(out, 42, s.CutterDepth);
    PutSingle(out, 46, s.PanelClearance);
    PutSingle(out, 50, s.DoorMaxWidth);
    PutSingle(out, 54, s.DoorMaxHeight);
    PutSingle(out, 58, s.FrontMaxWidth);
    PutSingle(out, 62, s.FrontMaxHeight);
    out[66] = static_cast<std::uint8_t>(s.Units);
    return out;
}

PanelDoorStandards DecodePanelDoorStandards(std::span<const std::uint8_t> bytes) {
    PanelDoorStandardsBytes in{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), in.size()), in.begin());
    PanelDoorStandards s;
    s.DoorStileW = GetSingle(in, 0);
    s.DoorTopRailW = GetSingle(in, 4);
    s.DoorBotRailW = GetSingle(in, 8);
    s.DoorCtrStileW = GetSingle(in, 12);
    s.DoorCtrRailW = GetSingle(in, 16);
    s.DoorConstruction = static_cast<char>(in[20]);
    s.FrontStileW = GetSingle(in, 21);
    s.FrontTopRailW = GetSingle(in, 25);
    s.FrontBotRailW = GetSingle(in, 29);
    s.FrontCtrStileW = GetSingle(in, 33);
    s.FrontCtrRailW = GetSingle(in, 37);
    s.FrontConstruction = static_cast<char>(in[41]);
    s.CutterDepth = GetSingle(in, 42);
    s.PanelClearance = GetSingle(in, 46);
    s.DoorMaxWidth = GetSingle(in, 50);
    s.DoorMaxHeight = GetSingle(in, 54);
    s.FrontMaxWidth = GetSingle(in, 58);
    s.FrontMaxHeight = GetSingle(in, 62);
    s.Units = static_cast<char>(in[66]);
    return s;
}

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
    PanelDoorStandardsBytes bytes{};  // past the end of a short file: zeros
    const FileStartRead read = ReadFileStart(path, bytes);
    PanelDoorStandardsRead result;
    result.status = read.status;
    if (read.status == RecordFileStatus::Ok) result.standards = DecodePanelDoorStandards(bytes);
    return result;
}

}  // namespace trevano::stilecraft
