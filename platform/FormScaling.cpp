#include "FormScaling.h"

namespace trevano {

namespace {

// The target, made normal, is placed by the source's normal place (its
// place now when it is normal), then takes the source's window state and is
// rescaled.
template <class PlaceBy>
void TakePlaceOf(const QWidget& source, Form& target, PlaceBy placeBy) {
    const Qt::WindowStates state =
        source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    target.setWindowState(Qt::WindowNoState);
    placeBy(state ? source.normalGeometry() : source.geometry());
    target.setWindowState(state);
    ScaleFormToScreen(target);
}

}  // namespace

void CopyFormGeometry(const QWidget& source, Form& target) {
    TakePlaceOf(source, target, [&](const QRect& place) {
        if (place.isValid()) target.setGeometry(place);
    });
}

void PlaceFormLike(const QWidget& source, Form& target) {
    // Inside to inside: the two windows have the same frame.
    TakePlaceOf(source, target, [&](const QRect& place) { PlaceInsideAt(target, place.topLeft()); });
}

void HandOverTo(QWidget& from, Form& to) {
    to.show();
    CopyFormGeometry(from, to);
    from.hide();
    ShowInFront(to);
}

}  // namespace trevano
