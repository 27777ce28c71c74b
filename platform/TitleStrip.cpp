/*
 * Builds the title strip: a custom-painted widget placed on the form, holding two centred captions
 * stacked in a vertical layout. The caption object names come from the caller, so each form names
 * them the way its own code looks them up.
 */
#include "TitleStrip.h"

#include "ClassicLook.h"
#include "Form.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace trevano {

namespace {

// Dark strip with a few grey bevelled bars either side of the captions.
class StripPicture final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ColorFromBgr(0x00202020));
        p.setRenderHint(QPainter::Antialiasing);
        const int h = height();
        for (int i = 0; i < 4; ++i) {
            const QColor shade = ColorFromBgr(i % 2 ? 0x00404040 : 0x00303030);
            // Each bar is 18 pixels shorter than the one before: on a 400-pixel strip the four are
            // 100, 82, 64 and 46 wide.
            const int w = width() / 4 - i * 18;
            p.setBrush(shade);
            p.setPen(Qt::NoPen);
            // Each bar steps down an eighth of the height less 12 and in by 10 pixels; the second
            // call mirrors the bar against the right edge.
            p.drawRoundedRect(QRectF(8 + i * 10, 6 + i * (h - 12) / 8.0, w, (h - 12) / 8.0 + 2), 3, 3);
            p.drawRoundedRect(QRectF(width() - 8 - i * 10 - w, 6 + i * (h - 12) / 8.0, w, (h - 12) / 8.0 + 2), 3, 3);
        }
        p.setPen(QPen(ColorFromBgr(0x00808080), 1));
        // One grey line along the bottom pixel row sets the strip off from the form below it.
        p.drawLine(0, h - 1, width(), h - 1);
    }
};

QLabel* Caption(QWidget* parent, const QString& text, double points, std::uint32_t foreBgr) {
    // The label is parented to the strip, so the strip owns it and the layout placed on the strip
    // positions it.
    auto* label = new QLabel(text, parent);
    label->setFont(CourierNewFont(points, true));
    label->setAlignment(Qt::AlignCenter);
    SetForeColor(label, foreBgr);
    return label;
}

}  // namespace

QWidget* MakeTitleStrip(Form& form, double widthTwips, double heightTwips, const char* trevanoName,
                        const char* keloName) {
    auto* strip = form.placeNamed(new StripPicture(&form), "Picture5", 0, 0, widthTwips, heightTwips);
    auto* layout = new QVBoxLayout(strip);
    // The 4-pixel top and bottom margins keep the captions off the strip's edges; zero spacing
    // stacks them tight.
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    auto* label2 = Caption(strip, QStringLiteral("Trevano"), 12, 0x00FFFFFF);
    label2->setObjectName(QString::fromLatin1(trevanoName));
    auto* label3 = Caption(strip, QStringLiteral("Kelo 2.0"), 9.75, kLightGrey);
    label3->setObjectName(QString::fromLatin1(keloName));
    layout->addWidget(label2);
    layout->addWidget(label3);
    return strip;
}

}  // namespace trevano
