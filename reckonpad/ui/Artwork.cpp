#include "reckonpad/ui/Artwork.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace reckonpad {

namespace {

// A small deterministic hash noise in [0, 1).
double Noise(int x, int y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65536.0;
}

// Noise smoothed along the grain (horizontal), so fibres run lengthwise.
double FibreNoise(int x, int y) {
    const int cell = 23;
    const int x0 = x / cell;
    const double t = double(x % cell) / cell;
    const double s = t * t * (3 - 2 * t);
    return Noise(x0, y) * (1 - s) + Noise(x0 + 1, y) * s;
}

int Mix(int a, int b, double t) { return static_cast<int>(std::lround(a + (b - a) * t)); }

}  // namespace

QPixmap WoodGrainPicture() {
    constexpr int width = 439;
    constexpr int height = 277;
    QImage image(width, height, QImage::Format_RGB32);
    // Light and dark tones of a honey-coloured oak board.
    const QColor light(214, 172, 116);
    const QColor dark(150, 98, 52);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Growth rings: bands along x whose position sways slowly.
            const double sway = 5 * std::sin(x / 170.0 + y / 90.0) + 1.5 * std::sin(x / 53.0 + 1.7);
            const double ring = std::sin((y + sway) * 0.55 + 3.0 * std::sin(y / 37.0));
            double t = 0.5 + 0.35 * ring;
            t = t * t;  // narrow dark late-wood lines, wide light early wood
            t += 0.22 * (FibreNoise(x, y) - 0.5) + 0.06 * (Noise(x, y) - 0.5);
            // A gentle figure across the board.
            t += 0.08 * std::sin(x / 140.0 + y / 45.0);
            t = std::clamp(t, 0.0, 1.0);
            image.setPixel(x, y, qRgb(Mix(light.red(), dark.red(), t), Mix(light.green(), dark.green(), t),
                                      Mix(light.blue(), dark.blue(), t)));
        }
    }
    return QPixmap::fromImage(image);
}

QIcon CalculatorIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 32, 32), 1));
    painter.setBrush(QColor(0, 96, 96));
    painter.drawRoundedRect(QRectF(4.5, 1.5, 23, 29), 3, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(7, 4, 18, 6));
    painter.setBrush(QColor(214, 172, 116));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawRect(QRectF(7 + column * 6.5, 12.5 + row * 4.5, 5, 3.2));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace reckonpad
