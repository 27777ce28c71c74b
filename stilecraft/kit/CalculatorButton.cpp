/*
 * Builds the calculator button and ties its click to the program's launcher, so no screen handles
 * the click itself.
 */
#include "CalculatorButton.h"

#include "StilecraftApp.h"
#include "platform/ClassicLook.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"

namespace trevano {

CommandButton* MakeCalculatorButton(Form& form, QWidget* parent, double left, double top, StilecraftApp& app) {
    auto* button = form.placeNamed(new CommandButton(QString(), parent), "SSCommand2", left, top, 720, 435);
    Make3DButton(button, CourierNewFont(9.75));
    button->setIcon(CalculatorPicture(40, 26));
    button->setIconSize(QSize(40, 26));
    button->setToolTip(QStringLiteral("Calculator"));
    // The lambda holds app by reference and lives as long as the button (its context object), so
    // the app must outlive every screen that places one.
    QObject::connect(button, &QPushButton::clicked, button,
                     [&app] { app.services.launcher.start(QStringLiteral("RECKONPAD.EXE")); });
    return button;
}

}  // namespace trevano
