#pragma once
// The input screens as the standards editor sees them: the screen of a
// cabinet mode, and showing a cabinet's input screen again with its boxes
// refilled from the cabinet.

namespace trevano {

class Boxdesk;
class Form;
struct CabinetRecord;

// 'B' BASESCRN, 'D' SDSCRN, 'O' OVHDSCRN (created when needed); nullptr for
// any other letter.
Form* InputScreenOfMode(Boxdesk& app, char mode);

// Refills the boxes of the cabinet's input screen (overhead for an
// orientation other than "B", stack of drawers for "SD", else base), shows
// the door count controls of a microwave cabinet only, and shows the screen
// where it was with the focus on its Produce Cutlist button.
void ShowInputScreenAgain(Boxdesk& app, const CabinetRecord& cabinet);

}  // namespace trevano
