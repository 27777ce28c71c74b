#pragma once
// The kick-extension controls of the base and stack-of-drawers screens: two
// side boxes and the length box.

#include "common/CabinetRecord.h"

class QCheckBox;
class QLineEdit;

namespace trevano {

struct KickControls {
    QCheckBox* left = nullptr;
    QCheckBox* right = nullptr;
    QLineEdit* length = nullptr;
    explicit operator bool() const { return left && right && length; }
};

// The side rule: ticking one side sets the cabinet's side, clears the other
// and enables the length box; with both clear the cabinet has no extension.
// The length box takes the focus always, or only while the cabinet has no
// extension length yet.
enum class KickLengthFocus { Always, WhenNoLength };
void BindKickSides(CabinetRecord& cabinet, const KickControls& kick, KickLengthFocus focus);

// New Cabinet's reset: both sides clear, "0", the length box disabled.
void ClearKickControls(const KickControls& kick);

// A loaded cabinet's extension: its side ticked and its length shown when
// it has one, both sides clear otherwise, so a tick left from an earlier
// cabinet never stands beside a cabinet without one.
void FillKickControls(const KickControls& kick, CabinetRecord& cabinet);

}  // namespace trevano
