// The character code of a typed key, as the calculator's key map reads it.
#pragma once

class QKeyEvent;

namespace reckonpad {

// 8 for Backspace, 13 for Enter, 10 for Ctrl+Enter, 27 for Escape, else the
// code of the key's first character; -1 for a key that types no character
// (and for Alt or Meta combinations, which belong to the window system).
int KeyCodeOf(const QKeyEvent& event);

}  // namespace reckonpad
