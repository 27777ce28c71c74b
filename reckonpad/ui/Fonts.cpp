#include "reckonpad/ui/Fonts.h"

#include <QStringList>

namespace reckonpad {

namespace {

QFont MakeFont(const QStringList& families, QFont::StyleHint hint, double points, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont CourierFont(double points, bool bold) {
    return MakeFont({QStringLiteral("Courier"), QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                     QStringLiteral("Nimbus Mono PS")},
                    QFont::TypeWriter, points, bold);
}

QFont CourierNewFont(double points, bool bold) {
    return MakeFont({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("Nimbus Mono PS")},
                    QFont::TypeWriter, points, bold);
}

QFont MsSansSerifFont(double points, bool bold) {
    return MakeFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                    QFont::SansSerif, points, bold);
}

}  // namespace reckonpad
