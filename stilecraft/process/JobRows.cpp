#include "JobRows.h"

#include "common/CodePage.h"

namespace trevano::stilecraft {

TypeCounts CountsForType(std::string_view type, std::int16_t ohDoorCount) {
    if (type == "B1D") return {1, 0};
    if (type == "B2D") return {2, 0};
    if (type == "B1D1D") return {1, 1};
    if (type == "B2D1D") return {2, 1};
    if (type == "B2D2D") return {2, 2};
    if (type == "OH1D") return {1, 0};
    if (type == "OH2D") return {2, 0};
    if (type == "OHM") return {static_cast<float>(ohDoorCount), 0};
    return {};
}

namespace {

// Record text as the screens show it (UTF-8); plain ASCII as it stands.
std::string ScreenText(std::string_view bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return Windows1252ToUtf8(bytes);
    return std::string(bytes);
}

}  // namespace

std::string ListedId(std::string_view stored) {
    std::string bytes(stored);
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return ScreenText(bytes);
}

void FillCabinetRow(const CabinetRecord& r, CabInfoRow& info, CabSizesRow& sizes) {
    const std::string type = Trimmed(r.CabinetType);
    info.CabinetID = ListedId(std::string_view(r.CabinetID.data(), r.CabinetID.size()));
    info.CabinetType = ScreenText(type);
    info.Orientation = ScreenText(Trimmed(r.Orientation));

    sizes = CabSizesRow{};
    sizes.FrontWidth = r.FrontWidth;
    sizes.Front1Height = r.FrontHeight;
    if (type == "SD") {
        // A stack of drawers: a top drawer when it has an opening of its
        // own, a bottom drawer likewise, the remaining drawers between them
        // (the bottom one counted among them). Only heights above 0 count.
        const bool top = r.DrawerOpeningHeight > 0;
        const bool bottom = r.BottomOpeningHeight > 0;
        sizes.Front1Count = top ? 1 : 0;
        sizes.Front2Count = static_cast<float>(r.RemainingDrawers) - (bottom ? 1.0f : 0.0f);
        sizes.Front2Height = r.MiddleFrontHeight;
        sizes.Front3Count = bottom ? 1 : 0;
        sizes.Front3Height = r.BottomFrontHeight;
        return;
    }
    const TypeCounts counts = CountsForType(type, r.OHDoorCount);
    sizes.DoorCount = counts.DoorCount;
    sizes.Front1Count = counts.Front1Count;
    sizes.DoorWidth = r.DoorWidth;
    sizes.DoorHeight = r.DoorHeight;
}

void FillAddedDoorRow(const AddedDoorRecord& r, CabInfoRow& info, CabSizesRow& sizes) {
    info.CabinetID = ListedId(std::string_view(r.AddedID.data(), r.AddedID.size()));
    info.CabinetType = "IND";
    info.Orientation.clear();
    sizes = CabSizesRow{};
    sizes.DoorCount = r.NumDoors;
    sizes.Front1Count = r.NumFronts;
    sizes.DoorWidth = r.DoorWidth;
    sizes.DoorHeight = r.DoorHeight;
    sizes.FrontWidth = r.FrontWidth;
    sizes.Front1Height = r.FrontHeight;
}

}  // namespace trevano::stilecraft
