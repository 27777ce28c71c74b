#include "ElevationPicture.h"

#include "platform/Twips.h"

#include <QPainter>

#include <algorithm>

namespace trevano {

namespace {

// The picture's design size and its own unit, in twips.
constexpr double kDesignWidthTwips = 8986;
constexpr double kDesignHeightTwips = 5613;
constexpr double kUnitAcrossTwips = 14.925;
constexpr double kUnitDownTwips = 14.88;
// The sunken edge, in pixels: the drawing area starts inside it.
constexpr int kEdge = 2;

// A point in whole pixels. Every stroke runs across or down, so holding a
// far-off end within reach of the picture keeps the line where it shows.
QPoint WholePixels(QPointF point) {
    constexpr double kReach = 1e6;
    return {qRound(std::clamp(point.x(), -kReach, kReach)), qRound(std::clamp(point.y(), -kReach, kReach))};
}

}  // namespace

ElevationPicture::ElevationPicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Elevation"));
}

void ElevationPicture::clear() {
    strokes_.clear();
    update();
}

void ElevationPicture::draw(const std::vector<Stroke>& strokes) {
    for (const Stroke& s : strokes)
        if (HasPlace(s)) strokes_.push_back(s);
    update();
}

QPointF ElevationPicture::toPixels(double x, double y) const {
    // One unit in pixels at the picture's present size (about 0.995 at its
    // design size on a screen of 15 twips to the pixel).
    const double across = width() * kUnitAcrossTwips / kDesignWidthTwips;
    const double down = height() * kUnitDownTwips / kDesignHeightTwips;
    return {kEdge + x * across, kEdge + y * down};
}

void ElevationPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    // The sunken edge of the old picture box.
    p.setPen(ColorFromBgr(0x808080));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(ColorFromBgr(0x404040));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(ColorFromBgr(0xC0C0C0));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);

    // What falls outside the drawing area is cut off at its edge.
    p.setClipRect(rect().adjusted(kEdge, kEdge, -kEdge, -kEdge));
    const QColor foreground = pal.color(QPalette::Text);
    for (const Stroke& s : strokes_) {
        p.setPen(QPen(s.colour == StrokeColour::Black ? QColor(Qt::black) : foreground, 0));
        // Whole pixels, as the old picture box drew: crisp one-pixel lines.
        p.drawLine(WholePixels(toPixels(s.x1, s.y1)), WholePixels(toPixels(s.x2, s.y2)));
    }
}

}  // namespace trevano
