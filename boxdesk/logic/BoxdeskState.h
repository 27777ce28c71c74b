#pragma once
// Boxdesk's program-wide state: the cabinet being designed, the shop
// standards as the standards editor read them, the computed part sizes and
// the flags the screens share. Owned by the application object; empty
// (zero-filled) at start.

#include "CabinetKinds.h"
#include "common/CabinetRecord.h"
#include "common/FirstKeyFlag.h"
#include "common/PartSizes.h"

#include <string>

namespace trevano {

struct BoxdeskState {
    CabinetRecord CurrentCabinet{};
    CabinetRecord StandardsDefaults{};
    trevano::PartSizes PartSizes{};
    // Leaving a box spends the first-key rule: it can empty a box only until
    // the first box of the run is left.
    trevano::FirstKeyFlag FirstKeyFlag{trevano::FirstKeyFlag::WhenABoxIsLeft::SpendTheRule};
    trevano::StandardsCaller StandardsCaller = StandardsCaller::None;
    std::string SelectedOrientation;  // "B", "O" or ""
    std::string SelectedCabinetType;  // a type code or ""
};

}  // namespace trevano
