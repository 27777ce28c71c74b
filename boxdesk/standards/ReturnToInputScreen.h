#pragma once
// The input screens as the standards editor sees them: the screen of a
// cabinet mode, and showing a cabinet's input screen again with its boxes
// refilled from the cabinet.

namespace trevano {

class Boxdesk;
class Form;

// 'B' BASESCRN, 'D' SDSCRN, 'O' OVHDSCRN (created when needed); nullptr for
// any other letter.
Form* InputScreenOfMode(Boxdesk& app, char mode);

// Refills the boxes of the current cabinet's input screen (its length in the
// plain decimal form), shows the door count controls of a microwave cabinet
// only, and shows the screen where it was with the focus on its Produce
// Cutlist button.
void ShowInputScreenAgain(Boxdesk& app);

}  // namespace trevano
