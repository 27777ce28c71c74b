// The running calculator: its state, its main window and its help window.
// The program ends when neither window is open any more.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "platform/Services.h"
#include "reckonpad/core/Calculator.h"
#include "reckonpad/ui/Reckonpad.h"
#include "reckonpad/ui/hlpfile.h"

namespace reckonpad {

class ReckonpadProgram : public QObject {
    Q_OBJECT
public:
    // onEnd runs once the last window has closed.
    ReckonpadProgram(trevano::Services services, std::function<void()> onEnd);
    ~ReckonpadProgram() override;

    // Creates the main window (its Load) and shows it active, its first
    // key button focused.
    void start();
    // "HELP": shows the help window, creating it when it is not open, and
    // gives it the focus.
    void openHelp();

    Calculator& calculator() { return calculator_; }
    Reckonpad* mainWindow() const { return main_.data(); }
    hlpfile* helpWindow() const { return help_.data(); }

private:
    void focusMainWindow();
    void windowGone(QObject* window);

    trevano::Services services_;
    std::function<void()> onEnd_;
    Calculator calculator_;
    QPointer<Reckonpad> main_;
    QPointer<hlpfile> help_;
    QObject* mainAlive_ = nullptr;
    QObject* helpAlive_ = nullptr;
    bool ended_ = false;
};

}  // namespace reckonpad
