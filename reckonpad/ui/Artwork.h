// The pictures of the calculator window, drawn in code: the wood-grain
// background and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace reckonpad {

// A 439 x 277 pixel wood-grain board, always the same; a null picture only
// if the program was built without it.
QPixmap WoodGrainPicture();

// A 32 x 32 calculator.
QIcon CalculatorIcon();

}  // namespace reckonpad
