#include "ReferencePicture.h"

#include "BoxdeskLook.h"
#include "platform/Form.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace trevano {

namespace {

const QColor kGuideYellow = ColorFromBgr(0x0000FFFF);

class PictureBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ColorFromBgr(0x00404040));
        p.setPen(ColorFromBgr(0x00808080));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

ShapeFigure::ShapeFigure(QWidget* parent) : QWidget(parent), fill_(ColorFromBgr(0x00FFFFFF)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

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
    p.setRenderHint(QPainter::Antialiasing, width() > 1 && height() > 1);
    p.setPen(QPen(kGuideYellow, 1));
    const QPointF a(0.5, rising_ ? height() - 0.5 : 0.5);
    const QPointF b(width() - 0.5, rising_ ? 0.5 : height() - 0.5);
    p.drawLine(a, b);
}

QWidget* MakePictureBox(Form& form, const char* name, double left, double top, double width, double height) {
    return form.placeNamed(new PictureBox(&form), name, left, top, width, height);
}

ShapeFigure* AddShape(Form& form, QWidget* picture, const char* name, double left, double top, double width,
                      double height) {
    return form.placeNamed(new ShapeFigure(picture), name, left, top, width, height);
}

LineFigure* AddGuideLine(Form& form, QWidget* picture, int number, double x1, double y1, double x2, double y2) {
    const double l = std::min(x1, x2), t = std::min(y1, y2);
    const double w = std::max(std::abs(x2 - x1), 15.0), h = std::max(std::abs(y2 - y1), 15.0);
    auto* figure = form.place(new LineFigure(picture, (x2 - x1) * (y2 - y1) < 0), l, t, w, h);
    figure->setObjectName(QStringLiteral("Line%1").arg(number));
    figure->hide();
    return figure;
}

void ShowGuide(const GuideArrow& lines, bool visible) {
    for (LineFigure* l : lines) l->setVisible(visible);
}

QLabel* AddPictureCaption(Form& form, QWidget* picture, const char* name, const QString& text, double left, double top,
                          double width, std::uint32_t bgr) {
    auto* caption = form.placeNamed(new QLabel(text, picture), name, left, top, width, 285, ControlKind::Label);
    caption->setAlignment(Qt::AlignCenter);
    form.setControlFont(caption, CourierNewFont(9.75));
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    caption->setPalette(pal);
    return caption;
}

}  // namespace trevano
