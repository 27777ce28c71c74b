// The fonts of the calculator's windows, with metric twins where the named
// Windows fonts are not installed.
#pragma once

#include <QFont>

namespace reckonpad {

QFont CourierFont(double points, bool bold);       // "Courier"
QFont CourierNewFont(double points, bool bold);    // "Courier New"
QFont MsSansSerifFont(double points, bool bold);   // "MS Sans Serif"

}  // namespace reckonpad
