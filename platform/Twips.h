#pragma once
// Layout in twips (1440 to the inch, 15 to the pixel on a 96-dpi screen)
// and the old &H00BBGGRR colours.

#include <QColor>
#include <QRect>
#include <cstdint>

class QWidget;

namespace trevano {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(double twips) { return static_cast<int>(twips / kTwipsPerPixel + (twips >= 0 ? 0.5 : -0.5)); }
constexpr double PixelsToTwips(int pixels) { return pixels * double(kTwipsPerPixel); }
QRect TwipsRect(double left, double top, double width, double height);

// &H00BBGGRR -> QColor.
constexpr QColor ColorFromBgr(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// A window, picture box or label filled with one colour (the text boxes it
// holds keep their own white), and the colour of a control's text.
void SetBackColor(QWidget* widget, std::uint32_t bgr);
void SetForeColor(QWidget* widget, std::uint32_t bgr);

}  // namespace trevano
