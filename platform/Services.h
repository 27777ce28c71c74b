#pragma once
// The services a program hands to its screens. A program uses the Qt ones
// (QtServices); tests hand in doubles that record and script them.

#include "Clock.h"
#include "Drives.h"
#include "FileDialog.h"
#include "Launcher.h"
#include "MessageBox.h"
#include "Paths.h"
#include "Printer.h"

namespace trevano {

struct Services {
    MessageBox& messages;
    FileDialog& dialog;
    Printer& printer;
    Launcher& launcher;
    Clock& clock;
    Paths& paths;
    Drives& drives;
};

class QtServices {
public:
    QtServices() : launcher_(paths_) {}
    Services services() { return {messages_, dialog_, printer_, launcher_, clock_, paths_, drives_}; }

private:
    Paths paths_;
    QtMessageBox messages_;
    QtFileDialog dialog_;
    QtPrinter printer_;
    QtLauncher launcher_;
    SystemClock clock_;
    MountedFileSystems drives_;
};

}  // namespace trevano
