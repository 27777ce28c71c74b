/*
 * Draws the title strip as a widget that paints itself and lays the two program-name labels over
 * its oval plate. MakeStilecraftStrip hands the strip its size in twips before placing it, because
 * paintEvent scales the plate from twips to the pixels the form gives it. The labels are placed in
 * the same twips and centred on the plate, so the painted oval and the text line up at any scale.
 */
#include "StilecraftStrip.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "platform/ClassicLook.h"
#include "platform/Form.h"
#include "platform/Twips.h"

namespace trevano {

namespace {

// Colours are written as 0xBBGGRR and read through ColorFromBgr.
constexpr std::uint32_t kStripGrey = 0x303030;
constexpr std::uint32_t kHatchGrey = 0x808080;
constexpr std::uint32_t kPlateGrey = 0x404040;

// The oval plate's size in twips; the labels sit on it.
constexpr double kPlateWidth = 3300, kPlateHeight = 570;

class StripPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ColorFromBgr(kStripGrey));
        // The two hatched halves, each inset a little from the strip's edge.
        const int inset = std::max(2, height() / 8);
        const QRect halves[] = {QRect(inset, inset, width() / 2 - 2 * inset, height() - 2 * inset),
                                QRect(width() / 2 + inset, inset, width() / 2 - 2 * inset, height() - 2 * inset)};
        p.setPen(QPen(ColorFromBgr(kHatchGrey), 1));
        for (const QRect& half : halves) {
            p.save();
            p.setClipRect(half);
            // Starting one half-height left of the half lets the 45-degree lines, clipped, cover
            // the whole rectangle, 6 pixels apart.
            for (int x = half.left() - half.height(); x < half.right(); x += 6)
                p.drawLine(x, half.bottom(), x + half.height(), half.top());
            p.restore();
            p.drawRect(half);
        }
        // The oval plate in the middle.
        p.setRenderHint(QPainter::Antialiasing);
        // The plate keeps its twip share of the strip's width; its height is capped 4 pixels short
        // of the strip's. E.g. 9510 twips over 634 pixels gives 3300 * 634 / 9510 = 220 pixels
        // wide.
        const double w = kPlateWidth * width() / widthTwips_;
        const double h = std::min(height() - 4.0, kPlateHeight * height() / heightTwips_);
        const QRectF plate((width() - w) / 2, (height() - h) / 2, w, h);
        p.setBrush(ColorFromBgr(kPlateGrey));
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.drawEllipse(plate);
    }

public:
    // MakeStilecraftStrip overwrites both before placing the strip.
    double widthTwips_ = 9510, heightTwips_ = 675;
};

QLabel* Line(QWidget* strip, const QString& text, std::uint32_t fore) {
    auto* label = new QLabel(text, strip);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    SetForeColor(label, fore);
    return label;
}

}  // namespace

QWidget* MakeStilecraftStrip(Form& form, const char* name, double widthTwips, double heightTwips) {
    auto* strip = new StripPicture(&form);
    strip->widthTwips_ = widthTwips;
    strip->heightTwips_ = heightTwips;
    form.placeNamed(strip, name, 0, 0, widthTwips, heightTwips);
    const double left = (widthTwips - kPlateWidth) / 2;
    const double top = (heightTwips - kPlateHeight) / 2;
    auto* label3 = form.placeNamed(Line(strip, QStringLiteral("Stilecraft"), 0xFFFFFF), "Label3", left, top + 30,
                                   kPlateWidth, 270, ControlKind::Label);
    form.setControlFont(label3, CourierNewFont(12));
    auto* label4 = form.placeNamed(Line(strip, QStringLiteral("Panel Doors & Fronts"), kLightGrey), "Label4", left,
                                   top + 290, kPlateWidth, 240, ControlKind::Label);
    form.setControlFont(label4, CourierNewFont(9.75, false));
    return strip;
}

}  // namespace trevano
