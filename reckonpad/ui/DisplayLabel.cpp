/*
 * Draws a calculator display as a white, boxed label. The constructor fixes the palette and
 * removes focus and text interaction. paintEvent draws the frame, then the text left-aligned when
 * it fits; otherwise the text is right-aligned and clipped so its last characters stay visible.
 */
#include "reckonpad/ui/DisplayLabel.h"

#include <QPainter>
#include <QStyle>

namespace reckonpad {

DisplayLabel::DisplayLabel(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette colours = palette();
    // The background is white in all three groups, so a disabled display stays white and only its
    // text turns grey.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Window, Qt::white);
    colours.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    setPalette(colours);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void DisplayLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Leaves a 3-pixel margin on the left and right inside the frame.
    const QRect area = contentsRect().adjusted(3, 0, -3, 0);
    const bool fits = fontMetrics().horizontalAdvance(text()) <= area.width();
    const Qt::Alignment alignment = Qt::AlignVCenter | (fits ? Qt::AlignLeft : Qt::AlignRight);
    // With right alignment an overlong text starts left of the area, and the clip stops it from
    // painting over the frame.
    painter.setClipRect(area);
    style()->drawItemText(&painter, area, int(alignment), palette(), isEnabled(), text(), QPalette::WindowText);
}

}  // namespace reckonpad
