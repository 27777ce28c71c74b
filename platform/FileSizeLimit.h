#pragma once
// A program under a file-size limit (ulimit -f): a write past the limit is
// a failed write like any other, never the end of the program.

namespace trevano {

// Sets SIGXFSZ to be ignored, so that a write past the limit fails with
// EFBIG instead of killing the process: the safe writer then leaves the old
// file whole and the screen shows its message ("THE FILE COULD NOT BE
// SAVED.", or the printer error), and the user's unsaved work stays. Each
// program calls it first thing in main, before Qt writes anything of its
// own (font caches, settings).
void IgnoreFileSizeLimitSignal();

}  // namespace trevano
