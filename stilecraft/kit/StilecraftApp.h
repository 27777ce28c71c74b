#pragma once
// What a Stilecraft screen has of its program: the program-wide state, the
// services, the job screen's one file dialog, and the windows it may ask for
// by what they do. The application object (the shell) implements it and
// alone owns the windows; a screen never includes another screen or the
// shell.

#include "StilecraftState.h"
#include "platform/FileDialog.h"
#include "platform/Services.h"

namespace trevano {

class JobScreen;

class StilecraftApp {
public:
    virtual ~StilecraftApp() = default;
    StilecraftApp(const StilecraftApp&) = delete;
    StilecraftApp& operator=(const StilecraftApp&) = delete;

    StilecraftState state;
    Services services;
    // The job screen's common dialog CmDialog1: the text export of the parts
    // list and the &SAVE of the extra doors use it.
    CommonDialog CmDialog1;

    // The job screen, which lives for the whole run.
    virtual JobScreen& jobScreen() = 0;
    // After PROCESS: the parts list screen empties both its lists, shows the
    // per-cabinet list of state.Job and comes forward.
    virtual void showPartsList() = 0;
    // The panel-door standards screen at the job screen's place, focus on its
    // door stile width.
    virtual void openStandards() = 0;
    // The extra doors screen, modal over the job screen.
    virtual void openExtraDoors() = 0;
    // The help window, in front with the focus.
    virtual void showHelp() = 0;
    // Ends the run at once; nothing is saved.
    virtual void endProgram() = 0;

protected:
    explicit StilecraftApp(Services services_) : services(services_) {}
};

}  // namespace trevano
