#pragma once
// What a Tallybook screen has of its program: the program-wide state, the
// services, and the windows it may ask for by what they do. The application
// object (the shell) implements it and alone owns the windows; a screen
// never includes another screen or the shell.

#include <QString>
#include <QStringList>

#include "platform/FileDialog.h"
#include "platform/Services.h"
#include "tallybook/kit/TallybookState.h"

namespace trevano::tallybook {

class JobScreen;

class TallybookApp {
public:
    virtual ~TallybookApp() = default;
    TallybookApp(const TallybookApp&) = delete;
    TallybookApp& operator=(const TallybookApp&) = delete;

    TallybookState state;
    Services services;
    // The master cut list screen's save dialog (SAVE AS TEXT). It belongs to
    // the run, not to the window, so that closing the window by its window
    // box never loses where the dialog's last use ended.
    CommonDialog CommonDialog1;

    // The job screen, which lives for the whole run.
    virtual JobScreen& jobScreen() = 0;
    // The date and job name of the master cut list screen, which is made
    // (hidden) when it does not exist.
    virtual void stampMasterList(const QString& date, const QString& jobName) = 0;
    // A builder's lines onto the master cut list screen, which then takes
    // the job screen's place with the focus on its RETURN.
    virtual void showMasterList(const QStringList& lines) = 0;
    // The help window, in front with the focus.
    virtual void showHelp() = 0;
    // Ends the run at once; nothing is saved.
    virtual void endProgram() = 0;

protected:
    explicit TallybookApp(Services services_) : services(services_) {}
};

}  // namespace trevano::tallybook
