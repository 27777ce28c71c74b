#include "BaseFacePicture.h"

#include "platform/Form.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace trevano {

namespace {

const QColor kPictureGrey = ColorFromBgr(0x00404040);
const QColor kShapeWhite = ColorFromBgr(0x00FFFFFF);
const QColor kGuideYellow = ColorFromBgr(0x0000FFFF);

class PictureBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), kPictureGrey);
        p.setPen(ColorFromBgr(0x00808080));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

}  // namespace

ShapeFigure::ShapeFigure(QWidget* parent) : QWidget(parent), fill_(kShapeWhite) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeFigure::setFillColor(const QColor& colour) {
    if (fill_ == colour) return;
    fill_ = colour;
    update();
}

void ShapeFigure::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(ColorFromBgr(0x00000000));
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

BaseFacePicture MakeBaseFacePicture(Form& form, double left, double top, double width, double height) {
    BaseFacePicture picture;
    picture.Picture2 = form.placeNamed(new PictureBox(&form), "Picture2", left, top, width, height);
    QWidget* box = picture.Picture2;

    auto shape = [&](const char* name, double l, double t, double w, double h) {
        auto* s = form.placeNamed(new ShapeFigure(box), name, l, t, w, h);
        return s;
    };
    // The face of the box: the stiles stand on the toe kick, the rails run
    // between them.
    picture.LSTILE = shape("LSTILE", 1080, 780, 150, 1950);
    picture.RSTILE = shape("RSTILE", 3330, 780, 150, 1950);
    picture.APRON = shape("APRON", 1230, 780, 2100, 135);
    picture.CSTILE = shape("CSTILE", 2220, 915, 120, 420);
    picture.LRAIL = shape("LRAIL", 1230, 1335, 2100, 120);
    picture.RBRAIL = shape("RBRAIL", 1230, 2610, 2100, 120);
    picture.KICK = shape("KICK", 1155, 2730, 2250, 270);

    int number = 1;
    auto line = [&](double x1, double y1, double x2, double y2) {
        const double l = std::min(x1, x2), t = std::min(y1, y2);
        const double w = std::max(std::abs(x2 - x1), 15.0), h = std::max(std::abs(y2 - y1), 15.0);
        auto* figure = form.place(new LineFigure(box, (x2 - x1) * (y2 - y1) < 0), l, t, w, h);
        figure->setObjectName(QStringLiteral("Line%1").arg(number++));
        figure->hide();
        return figure;
    };
    // Height: the box from its top to the floor, at the right.
    picture.heightGuide = {
        line(3555, 780, 4020, 780),   line(3555, 3000, 4020, 3000), line(3870, 780, 3870, 3000),
        line(3870, 780, 3810, 900),   line(3870, 780, 3930, 900),   line(3810, 2880, 3870, 3000),
        line(3930, 2880, 3870, 3000),
    };
    // Length: from end to end, above the box.
    picture.lengthGuide = {
        line(1080, 285, 1080, 720),   line(3480, 285, 3480, 720),   line(1080, 435, 3480, 435),
        line(1080, 435, 1200, 375),   line(1080, 435, 1200, 495),   line(3360, 375, 3480, 435),
        line(3360, 495, 3480, 435),
    };

    auto* caption = form.placeNamed(new QLabel(QStringLiteral("Image Is For Reference Only"), box), "Label17", 0, 3240,
                                    width, 285, ControlKind::Label);
    caption->setAlignment(Qt::AlignCenter);
    QFont f({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    f.setBold(true);
    caption->setFont(f);
    form.setDesignFont(caption, 9.75);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::WindowText, ColorFromBgr(0x00C0C0C0));
    caption->setPalette(pal);
    return picture;
}

void ShowGuide(const std::array<LineFigure*, 7>& lines, bool visible) {
    for (LineFigure* l : lines) l->setVisible(visible);
}

}  // namespace trevano
