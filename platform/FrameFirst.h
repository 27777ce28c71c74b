#pragma once
// A program's first window, shown before its controls are made.
//
// The first measuring of any text (a QLineEdit lays out its text when made,
// a control's font is set, a list is filled) loads the font database and its
// font files, which costs more than showing a plain window does. A window
// whose constructor makes such controls would map only after all of that.
// Made frame first, the window maps with its caption, size, place and colour
// at once; its controls are made right after, before the event loop runs
// again, so its first paint already holds them, and it is brought to the
// front and activated only then, its focus where the whole-made window has
// it.

#include <utility>

#include "Form.h"
#include "FormScaling.h"
#include "WindowSlot.h"

namespace trevano {

// The slot's window, shown in front; when it does not exist yet it is made
// by W(args..., Making::FrameFirst), shown, then completed.
template <class W, class... Args>
W& ShowFrameFirst(WindowSlot<W>& slot, Args&&... args) {
    W& window = slot.get([&] { return new W(std::forward<Args>(args)..., Making::FrameFirst); });
    window.show();
    window.completeConstruction();
    ShowInFront(window);
    return window;
}

}  // namespace trevano
