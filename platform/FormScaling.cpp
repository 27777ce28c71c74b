#include "FormScaling.h"

#include "Form.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace trevano {

std::vector<ControlLayout> ScaleLayout(const std::vector<ControlLayout>& design, double twipsPerPixelX,
                                       double twipsPerPixelY) {
    const float sx = static_cast<float>(15.0 / twipsPerPixelX);
    const float sy = static_cast<float>(15.0 / twipsPerPixelY);
    std::vector<ControlLayout> out = design;
    if (sx == 1.0f && sy == 1.0f) return out;
    for (ControlLayout& c : out) {
        switch (c.kind) {
        case ControlKind::DriveList:
            c.left *= sx, c.width *= sx;
            break;
        case ControlKind::DropDownCombo:
            c.left *= sx, c.top *= sy, c.width *= sx;
            break;
        case ControlKind::SimpleCombo:
            break;
        case ControlKind::TextBox:
        case ControlKind::Label:
            c.left *= sx, c.top *= sy, c.width *= sx, c.height *= sy;
            c.fontPoints *= sx;
            break;
        case ControlKind::Other:
            c.left *= sx, c.top *= sy, c.width *= sx, c.height *= sy;
            break;
        }
    }
    return out;
}

namespace {

double TwipsPerPixel(double dpi) { return dpi > 0 ? 1440.0 / dpi : kTwipsPerPixel; }

}  // namespace

double ScreenTwipsPerPixelX(const QWidget& widget) { return TwipsPerPixel(widget.logicalDpiX()); }
double ScreenTwipsPerPixelY(const QWidget& widget) { return TwipsPerPixel(widget.logicalDpiY()); }

void ScaleFormToScreen(Form& form) {
    ScaleFormToScreen(form, ScreenTwipsPerPixelX(form), ScreenTwipsPerPixelY(form));
}

void ScaleFormToScreen(Form& form, double twipsPerPixelX, double twipsPerPixelY) {
    const auto& placed = form.placedControls();
    std::vector<ControlLayout> design;
    design.reserve(placed.size());
    for (const auto& p : placed) design.push_back(p.design);
    const std::vector<ControlLayout> scaled = ScaleLayout(design, twipsPerPixelX, twipsPerPixelY);
    // Geometry is set in the screen's own pixels: twips / twips per pixel.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        QWidget* c = placed[i].control;
        const ControlLayout& s = scaled[i];
        // Half a pixel rounds away from 0, also left of or above the container.
        const auto px = [&](double t) { return static_cast<int>(std::lround(t / twipsPerPixelX)); };
        const auto py = [&](double t) { return static_cast<int>(std::lround(t / twipsPerPixelY)); };
        QRect r(px(s.left), py(s.top), px(s.width), py(s.height));
        if (s.kind == ControlKind::DriveList || s.kind == ControlKind::DropDownCombo) r.setHeight(c->height());
        if (s.kind == ControlKind::SimpleCombo) r = c->geometry();
        c->setGeometry(r);
        if (s.fontPoints > 0) {
            QFont f = c->font();
            f.setPointSizeF(s.fontPoints);
            c->setFont(f);
        }
    }
}

void CopyFormGeometry(const QWidget& source, Form& target) {
    const Qt::WindowStates state = source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    target.setWindowState(Qt::WindowNoState);
    const bool sourceNormal = !(source.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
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

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize frame = window.frameGeometry().size().expandedTo(window.size());
    window.move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

}  // namespace trevano
