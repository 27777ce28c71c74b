#include "reckonpad/ui/Artwork.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace reckonpad {

// The board is shipped ready-made, built into the program as a plain RGB
// picture ("P6" header, then the pixels): it shows at once, the same on every
// machine. Read here directly, without the search for image readers.
QPixmap WoodGrainPicture() {
    QFile file(QStringLiteral(":/reckonpad/WoodGrain.ppm"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    static constexpr char kHeader[] = "P6\n439 277\n255\n";
    constexpr int width = 439, height = 277;
    const qsizetype headerSize = sizeof(kHeader) - 1;
    if (!bytes.startsWith(kHeader) || bytes.size() != headerSize + qsizetype(width) * height * 3) return {};
    const QImage image(reinterpret_cast<const uchar*>(bytes.constData() + headerSize), width, height, width * 3,
                       QImage::Format_RGB888);
    return QPixmap::fromImage(image);  // copies the pixels before `bytes` goes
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
