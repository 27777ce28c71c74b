/*
 * Three font makers. Each passes one fixed face name, together with the size in points and the
 * weight, to trevano::WindowsFont.
 */
#include "reckonpad/ui/Fonts.h"

#include "platform/Fonts.h"

namespace reckonpad {

QFont CourierFont(double points, bool bold) { return trevano::WindowsFont(QStringLiteral("Courier"), points, bold); }

QFont CourierNewFont(double points, bool bold) {
    return trevano::WindowsFont(QStringLiteral("Courier New"), points, bold);
}

QFont MsSansSerifFont(double points, bool bold) {
    return trevano::WindowsFont(QStringLiteral("MS Sans Serif"), points, bold);
}

}  // namespace reckonpad
