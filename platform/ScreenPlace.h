#pragma once
// Where a window stands on its screen, and the screen's twips per pixel.

class QPoint;
class QWidget;

namespace trevano {

// The screen's twips per pixel of a widget's screen (1440 / logical dpi).
double ScreenTwipsPerPixelX(const QWidget& widget);
double ScreenTwipsPerPixelY(const QWidget& widget);

// Shows a window where it is and brings it to the front, the focus on one
// of its controls (FocusControlOf: the one that had it when the window was
// left, else its first control).
void ShowInFront(QWidget& window);

// Centres a window on its screen.
void CentreOnScreen(QWidget& window);

// The next three place a window by another of the same frame, inside on
// inside, so that frame lands on frame: on X11 a window hidden, or not yet
// shown, does not know its frame, and a move by its frame's corner would put
// its inside where the other's frame begins.

// Puts a window's inside at a point of the screen, keeping its size.
void PlaceInsideAt(QWidget& window, QPoint inside);

// Puts a window where another is: its top left corner on the other's.
void PlaceAtCornerOf(const QWidget& other, QWidget& window);

// Centres a window on another.
void CentreOnWindow(const QWidget& other, QWidget& window);

}  // namespace trevano
