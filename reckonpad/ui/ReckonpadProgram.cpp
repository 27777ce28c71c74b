#include "reckonpad/ui/ReckonpadProgram.h"

#include "platform/ScreenPlace.h"

namespace reckonpad {

ReckonpadProgram::ReckonpadProgram(trevano::Services services, std::function<void()> onEnd)
    : services_(services), onEnd_(std::move(onEnd)) {}

ReckonpadProgram::~ReckonpadProgram() {
    ended_ = true;  // windows deleted here do not end the program again
    delete help_.data();
    delete main_.data();
}

void ReckonpadProgram::start() {
    if (main_) return;
    main_ = new Reckonpad(calculator_, [this] { openHelp(); });
    mainAlive_ = main_.data();
    connect(main_.data(), &QObject::destroyed, this, &ReckonpadProgram::windowGone);
    // Shown active, so the keys typed next reach the calculator and not the
    // window it was started from; the focus on the first button of its Tab
    // order, one that carries the key map.
    trevano::ShowInFront(*main_);
}

void ReckonpadProgram::openHelp() {
    const bool created = !help_;
    if (created) {
        help_ = new hlpfile(services_, [this] { focusMainWindow(); });
        helpAlive_ = help_.data();
        connect(help_.data(), &QObject::destroyed, this, &ReckonpadProgram::windowGone);
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
    if (created) help_->OK->setFocus(Qt::OtherFocusReason);
}

// Closing the help window hands the focus back to the main window while that
// one is open.
void ReckonpadProgram::focusMainWindow() {
    if (!main_ || !main_->isVisible()) return;
    main_->raise();
    main_->activateWindow();
}

void ReckonpadProgram::windowGone(QObject* window) {
    if (window == mainAlive_) mainAlive_ = nullptr;
    if (window == helpAlive_) helpAlive_ = nullptr;
    if (mainAlive_ || helpAlive_ || ended_) return;
    ended_ = true;
    if (onEnd_) onEnd_();
}

}  // namespace reckonpad
