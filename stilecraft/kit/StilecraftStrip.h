#pragma once
// The title strip across the top of Stilecraft's windows: two diagonally
// hatched grey halves and a dark grey oval plate carrying the program's
// name in two lines, "Stilecraft" over "Panel Doors & Fronts".

#include <QWidget>

namespace trevano {

class Form;

// The window caption that names the product and its version.
inline constexpr const char* kStilecraftCaption = "Stilecraft 1.0";

// Places the strip (the form's picture box `name`) at 0,0 with the given
// size in twips; its two lines are the labels Label3 and Label4. Buttons of
// the strip are placed into it by the form.
QWidget* MakeStilecraftStrip(Form& form, const char* name, double widthTwips, double heightTwips);

}  // namespace trevano
