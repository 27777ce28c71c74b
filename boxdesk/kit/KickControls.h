#pragma once
// The kick-extension controls of the base and stack-of-drawers screens: two
// side boxes and the length box.

#include "common/CabinetRecord.h"

class QCheckBox;
class QLineEdit;
class QWidget;

namespace trevano {

struct KickControls {
    QCheckBox* left = nullptr;
    QCheckBox* right = nullptr;
    QLineEdit* length = nullptr;
    // The group's captions: "Kick Extension?", "Left", "Right".
    QWidget* caption = nullptr;
    QWidget* leftLabel = nullptr;
    QWidget* rightLabel = nullptr;
    explicit operator bool() const { return left && right && length; }
};

// The side rule: ticking one side sets the cabinet's side, clears the other
// and enables the length box; with both clear the cabinet has no extension.
// The length box takes the focus (when it can be seen) always, or only while
// the cabinet has no extension length yet. The rule runs on the user's
// click only, or on every change of a side box, the program's included.
enum class KickLengthFocus { Always, WhenNoLength };
enum class KickSideTrigger { Click, AnyChange };
void BindKickSides(CabinetRecord& cabinet, const KickControls& kick, KickLengthFocus focus, KickSideTrigger trigger);

// The group shows only while the cabinet has a kick; hiding it changes no
// tick and no stored value.
void ShowKickGroup(const KickControls& kick, const CabinetRecord& cabinet);

// New Cabinet's reset: both sides clear, "0", the length box disabled.
void ClearKickControls(const KickControls& kick);

// A loaded cabinet's extension: its side ticked and its length shown when
// it has one, both sides clear otherwise, so a tick left from an earlier
// cabinet never stands beside a cabinet without one.
void FillKickControls(const KickControls& kick, CabinetRecord& cabinet);

}  // namespace trevano
