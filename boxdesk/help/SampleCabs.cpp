/*
 * A fixed-size tool window holds three TypicalBoxPicture widgets stacked in the same place.
 * showPicture sets the caption and makes only the chosen picture visible, so one drawing is seen
 * at a time. The window is centred once when it is built.
 */
#include "SampleCabs.h"

#include <QPainter>

#include "platform/ScreenPlace.h"
#include "platform/Twips.h"

namespace trevano {

namespace {

// Repaints itself with PaintTypicalBox over its whole rectangle, so the drawing scales with the
// widget.
class TypicalBoxPicture final : public QWidget {
public:
    TypicalBoxPicture(QWidget* parent, TypicalBox kind) : QWidget(parent), kind_(kind) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintTypicalBox(p, QRectF(rect()), kind_);
    }

private:
    TypicalBox kind_;
};

}  // namespace

SampleCabs::SampleCabs() {
    setObjectName(QStringLiteral("SampleCabs"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFormSizeTwips(7440, 7185);
    setFixedSize(size());
    // The three pictures, stacked at the top-left corner, each filling the
    // window's inside.
    const double w = 7440 - PixelsToTwips(kFrameWidthPixels), h = 7185 - PixelsToTwips(kFrameHeightPixels);
    TypBase = placeNamed(new TypicalBoxPicture(this, TypicalBox::Base), "TypBase", 0, 0, w, h);
    TypSink = placeNamed(new TypicalBoxPicture(this, TypicalBox::Sink), "TypSink", 0, 0, w, h);
    TypeOh = placeNamed(new TypicalBoxPicture(this, TypicalBox::Overhead), "TypeOh", 0, 0, w, h);
    // Load: centred, not rescaled.
    CentreOnScreen(*this);
}

void SampleCabs::showPicture(TypicalBox kind) {
    switch (kind) {
    case TypicalBox::Base:
        setWindowTitle(QStringLiteral("Typical European Base Box"));
        break;
    case TypicalBox::Sink:
        setWindowTitle(QStringLiteral("Typical European Sink Box"));
        break;
    case TypicalBox::Overhead:
        setWindowTitle(QStringLiteral("Typical European Overhead Box"));
        break;
    }
    // Each setVisible compares against kind, so exactly one of the three pictures is shown for any
    // of the three values.
    TypBase->setVisible(kind == TypicalBox::Base);
    TypSink->setVisible(kind == TypicalBox::Sink);
    TypeOh->setVisible(kind == TypicalBox::Overhead);
    ShowInFront(*this);
}

}  // namespace trevano
