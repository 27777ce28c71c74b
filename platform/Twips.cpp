/*
 * Converts a twips rectangle to pixels, rounding each value on its own, and sets a widget's
 * background or text colour from a BGR value by editing a copy of its palette.
 */
#include "Twips.h"

#include <QPalette>
#include <QWidget>

namespace trevano {

QRect TwipsRect(double left, double top, double width, double height) {
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

void SetBackColor(QWidget* widget, std::uint32_t bgr) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, ColorFromBgr(bgr));
    widget->setPalette(pal);
    // Without auto-fill, the Window colour is not painted behind the widget.
    widget->setAutoFillBackground(true);
}

void SetForeColor(QWidget* widget, std::uint32_t bgr) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, ColorFromBgr(bgr));
    // Text is set along with WindowText, so editable controls take the colour too.
    pal.setColor(QPalette::Text, ColorFromBgr(bgr));
    widget->setPalette(pal);
}

}  // namespace trevano
