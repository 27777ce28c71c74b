#pragma once
// The calculator button of Stilecraft's screens: a 3-D command button with
// the calculator's picture that starts "RECKONPAD.EXE" when clicked, every
// failure ignored.

class QWidget;

namespace trevano {

class CommandButton;
class Form;
class StilecraftApp;

// Places the button as the form's SSCommand2 on `parent` at left, top
// (twips), 720 x 435.
CommandButton* MakeCalculatorButton(Form& form, QWidget* parent, double left, double top, StilecraftApp& app);

}  // namespace trevano
