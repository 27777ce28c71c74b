#pragma once
// What a Boxdesk screen has of its program: the program-wide state, the
// services, the one file dialog, and the windows it may ask for by what
// they do, never by their types. The application object (the shell)
// implements it and alone owns the windows; a screen never includes
// another screen or the shell.

#include "boxdesk/logic/BoxdeskState.h"
#include "boxdesk/logic/CabinetKinds.h"
#include "platform/FileDialog.h"
#include "platform/Services.h"

#include <string>
#include <vector>

namespace trevano {

class Form;
class InputScreen;

class BoxdeskApp {
public:
    virtual ~BoxdeskApp() = default;
    BoxdeskApp(const BoxdeskApp&) = delete;
    BoxdeskApp& operator=(const BoxdeskApp&) = delete;

    BoxdeskState state;
    Services services;
    // The selection screen's common dialog, the only file dialog of Boxdesk:
    // whatever one use sets stays for the next.
    CommonDialog CmDialog1;

    // The selection screen (created when needed).
    virtual Form& selectionScreen() = 0;
    // The input screen of a kind (created when needed).
    virtual InputScreen& inputScreen(InputScreenKind kind) = 0;
    // A cut list builder's lines on the cut list screen, which takes the
    // input screen's place.
    virtual void showCutlist(Form& inputScreen, const std::vector<std::string>& lines) = 0;
    // The elevation window, with the current cabinet drawn as the input
    // screen's kind of cabinet, in that screen's place; its RETURN and its
    // window box come back to the cabinet's input screen.
    virtual void showElevation(InputScreen& from) = 0;
    // The help viewer over the calling screen.
    virtual void showHelp() = 0;
    // The exit dialog, which ends the program.
    virtual void showExitDialog() = 0;
    // The standards editor on the shop standards (from the selection screen)
    // or on the current cabinet's own (from its input screen).
    virtual void openShopStandards() = 0;
    virtual void openCabinetStandards(InputScreenKind from) = 0;
    // Ends the run at once.
    virtual void endProgram() = 0;

protected:
    explicit BoxdeskApp(Services services_) : services(services_) {}
};

}  // namespace trevano
