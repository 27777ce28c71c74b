#pragma once
// Boxdesk's program-wide state: the cabinet being designed, the shop
// standards as the standards editor read them, the computed part sizes and
// the flags the screens share. Owned by the application object; empty
// (zero-filled) at start.

#include "CabinetKinds.h"
#include "common/CabinetRecord.h"
#include "common/PartSizes.h"
#include "common/TextRules.h"

#include <string>

namespace trevano {

struct BoxdeskState {
    CabinetRecord CurrentCabinet{};
    CabinetRecord StandardsDefaults{};
    trevano::PartSizes PartSizes{};
    trevano::FirstKeyFlag FirstKeyFlag{};
    trevano::StandardsCaller StandardsCaller = StandardsCaller::None;
    std::string SelectedOrientation;  // "B", "O" or ""
    std::string SelectedCabinetType;  // a type code or ""
};

}  // namespace trevano
