#include "FormScaling.h"

namespace trevano {

void CopyFormGeometry(const QWidget& source, Form& target) {
    const Qt::WindowStates state =
        source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    target.setWindowState(Qt::WindowNoState);
    const bool sourceNormal =
        !(source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const QRect place = sourceNormal ? source.geometry() : source.normalGeometry();
    if (place.isValid()) target.setGeometry(place);
    target.setWindowState(state);
    ScaleFormToScreen(target);
}

void PlaceFormLike(const QWidget& source, Form& target) {
    const Qt::WindowStates state =
        source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    target.setWindowState(Qt::WindowNoState);
    target.move(state ? source.normalGeometry().topLeft() : source.pos());
    target.setWindowState(state);
    ScaleFormToScreen(target);
}

void HandOverTo(QWidget& from, Form& to) {
    to.show();
    CopyFormGeometry(from, to);
    from.hide();
    to.raise();
    to.activateWindow();
}

}  // namespace trevano
