/*
 * Converts a widget's logical dpi to twips per pixel and places top-level windows: shown in front
 * with focus, centred on their screen, or set against another window's geometry. The placement
 * helpers set geometry, the inside of a window, never move it by its frame corner.
 */
#include "ScreenPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ControlFocus.h"
#include "Twips.h"

namespace trevano {

namespace {

// A non-positive dpi falls back to the fixed 15 twips per pixel; 96 dpi gives 1440 / 96 = 15, 120
// dpi gives 12.
double TwipsPerPixel(double dpi) { return dpi > 0 ? 1440.0 / dpi : kTwipsPerPixel; }

}  // namespace

double ScreenTwipsPerPixelX(const QWidget& widget) { return TwipsPerPixel(widget.logicalDpiX()); }
double ScreenTwipsPerPixelY(const QWidget& widget) { return TwipsPerPixel(widget.logicalDpiY()); }

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    FocusControlOf(window);
}

void CentreOnScreen(QWidget& window) {
    // With neither a screen of its own nor a primary screen, the window stays where it is.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    // expandedTo takes the larger size in each direction, so a window whose frame size is still
    // smaller than its inside is centred by its inside: on a 1920-pixel screen an 800-pixel window
    // lands at x = 560.
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

void PlaceInsideAt(QWidget& window, QPoint inside) { window.setGeometry(QRect(inside, window.size())); }

void PlaceAtCornerOf(const QWidget& other, QWidget& window) { PlaceInsideAt(window, other.geometry().topLeft()); }

void CentreOnWindow(const QWidget& other, QWidget& window) {
    const QRect place = other.geometry();
    PlaceInsideAt(window, QPoint(place.left() + (place.width() - window.width()) / 2,
                                 place.top() + (place.height() - window.height()) / 2));
}

}  // namespace trevano
