#pragma once
// Where a window stands on its screen, and the screen's twips per pixel.

class QWidget;

namespace trevano {

// The screen's twips per pixel of a widget's screen (1440 / logical dpi).
double ScreenTwipsPerPixelX(const QWidget& widget);
double ScreenTwipsPerPixelY(const QWidget& widget);

// Shows a window where it is and brings it to the front.
void ShowInFront(QWidget& window);

// Centres a window on its screen.
void CentreOnScreen(QWidget& window);

}  // namespace trevano
