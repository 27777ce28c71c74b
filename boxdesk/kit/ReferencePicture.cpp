/*
 * Draws the input screens' reference pictures. A PictureMaker places a PictureBox on the form,
 * then places shapes, guide lines and captions inside it, all in twips through the Form. Every
 * figure and caption lets the mouse through, so a click anywhere falls to the PictureBox. The
 * PictureBox emits clicked when the left button is released inside it. Arrow lines start hidden
 * and are shown or hidden together by ShowGuide.
 */
#include "ReferencePicture.h"

#include "BoxdeskLook.h"
#include "platform/Form.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace trevano {

namespace {

// The one colour every LineFigure draws with.
const QColor kGuideYellow = ColorFromBgr(0x0000FFFF);

}  // namespace

// Lets clicks pass to the PictureBox beneath.
ShapeFigure::ShapeFigure(QWidget* parent) : QWidget(parent), fill_(ColorFromBgr(0x00FFFFFF)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Each setter repaints only when the value actually changes.
void ShapeFigure::setFillColor(const QColor& colour) {
    if (fill_ == colour) return;
    fill_ = colour;
    update();
}

void ShapeFigure::setBorderColor(const QColor& colour) {
    if (border_ == colour) return;
    border_ = colour;
    update();
}

void ShapeFigure::setOpaque(bool opaque) {
    if (opaque_ == opaque) return;
    opaque_ = opaque;
    update();
}

// The border rect is shrunk by one pixel so its right and bottom edges fall inside the widget: a
// 100-pixel-wide figure draws columns 0 to 99.
void ShapeFigure::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (opaque_) p.fillRect(rect(), fill_);
    p.setPen(border_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

LineFigure::LineFigure(QWidget* parent, bool rising) : QWidget(parent), rising_(rising) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineFigure::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Antialiasing only for slanted lines; a line one pixel wide or high stays a crisp single row
    // or column.
    p.setRenderHint(QPainter::Antialiasing, width() > 1 && height() > 1);
    p.setPen(QPen(kGuideYellow, 1));
    // Half-pixel offsets put the line on pixel centres, so its ends stay within the widget.
    const QPointF a(0.5, rising_ ? height() - 0.5 : 0.5);
    const QPointF b(width() - 0.5, rising_ ? 0.5 : height() - 0.5);
    p.drawLine(a, b);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ColorFromBgr(0x00404040));
    p.setPen(ColorFromBgr(0x00808080));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A press that is dragged off the box and released outside it is not a click; the base handler
    // still runs.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void ShowGuide(const GuideArrow& lines, bool visible) {
    for (LineFigure* l : lines) l->setVisible(visible);
}

PictureMaker::PictureMaker(Form& form, const char* name, double left, double top, double width, double height)
    : form_(form), picture_(form.placeNamed(new PictureBox(&form), name, left, top, width, height)) {}

ShapeFigure* PictureMaker::shape(const char* name, double left, double top, double width, double height) {
    return form_.placeNamed(new ShapeFigure(picture_), name, left, top, width, height);
}

// Each line gets the bounding box of its end points, at least 15 twips each way. For example,
// (100,500) to (600,200) gives left 100, top 200, 500 by 300, and (500)(-300) < 0 marks it rising.
// A horizontal line gives product 0, so it is not rising. lines_ keeps counting across arrows, so
// a second arrow starts at "Line8".
GuideArrow PictureMaker::arrow(const std::array<std::array<double, 4>, 7>& lines) {
    GuideArrow arrow{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto [x1, y1, x2, y2] = lines[i];
        const double l = std::min(x1, x2), t = std::min(y1, y2);
        const double w = std::max(std::abs(x2 - x1), 15.0), h = std::max(std::abs(y2 - y1), 15.0);
        arrow[i] = form_.place(new LineFigure(picture_, (x2 - x1) * (y2 - y1) < 0), l, t, w, h);
        arrow[i]->setObjectName(QStringLiteral("Line%1").arg(++lines_));
        arrow[i]->hide();
    }
    return arrow;
}

QLabel* PictureMaker::caption(const char* name, const QString& text, double left, double top, double width,
                              std::uint32_t bgr) {
    // The caption's height is fixed at 285 twips; only its width is given.
    auto* caption = form_.placeNamed(new QLabel(text, picture_), name, left, top, width, 285, ControlKind::Label);
    caption->setAlignment(Qt::AlignCenter);
    caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    form_.setControlFont(caption, CourierNewFont(9.75));
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    caption->setPalette(pal);
    return caption;
}

}  // namespace trevano
