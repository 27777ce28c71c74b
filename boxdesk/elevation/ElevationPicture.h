#pragma once
// BELEVATN: the elevation window's drawing frame. It keeps the strokes drawn
// on it until it is cleared, so the drawing survives the window being
// covered. Its coordinates are its own: one unit is 14.925 twips across and
// 14.88 twips down (about a pixel), from the top-left corner of the drawing
// area inside its sunken edge; they grow with the picture when the window is
// rescaled.

#include "boxdesk/logic/ElevationGeometry.h"

#include <QWidget>
#include <vector>

namespace trevano {

class ElevationPicture final : public QWidget {
    Q_OBJECT
public:
    explicit ElevationPicture(QWidget* parent = nullptr);

    void clear();
    // Adds the strokes to what the picture holds, one pixel wide, black or
    // in the picture's foreground colour (the window-text colour).
    void draw(const std::vector<Stroke>& strokes);
    const std::vector<Stroke>& strokes() const { return strokes_; }

    // A point of the picture's coordinates in the widget's pixels.
    QPointF toPixels(double x, double y) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Stroke> strokes_;
};

}  // namespace trevano
