/*
 * Sets input-screen control colours through their palettes, paints the selection panel, and places
 * the cut list and elevation windows' buttons. The panel's look depends only on its stored BGR
 * colour: it is a filled rectangle with a two-pixel bevel. The bevel's highlight is lightened less
 * (140 against 220) when the colour is kBrightBlue, the selected state.
 */
#include "BoxdeskLook.h"

#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QPainter>

namespace trevano {

// The text colour goes to all three text roles so that labels, line edits and buttons follow it.
// Window and Base both take the back colour, so a frame and its editing area match.
void SetColours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette pal = w->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, text);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) pal.setColor(role, back);
    w->setPalette(pal);
}

SelectionPanel::SelectionPanel(QWidget* parent) : QWidget(parent) {}

// Repaints only on a real change. Since isSelected compares with kBrightBlue, setting that colour
// is what selects the panel.
void SelectionPanel::setBackColor(std::uint32_t bgr) {
    if (backColor_ == bgr) return;
    backColor_ = bgr;
    update();
}

void SelectionPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, ColorFromBgr(backColor_));
    // A raised bevel, two pixels wide.
    const QColor light = ColorFromBgr(backColor_).lighter(isSelected() ? 140 : 220);
    const QColor dark = QColor(20, 20, 30);
    for (int i = 0; i < 2; ++i) {
        p.setPen(light);
        p.drawLine(r.left() + i, r.top() + i, r.right() - i, r.top() + i);
        p.drawLine(r.left() + i, r.top() + i, r.left() + i, r.bottom() - i);
        p.setPen(dark);
        p.drawLine(r.left() + i, r.bottom() - i, r.right() - i, r.bottom() - i);
        p.drawLine(r.right() - i, r.top() + i, r.right() - i, r.bottom() - i);
    }
}

CommandButton* PlaceWindowButton(Form& form, const char* name, const QString& caption, double left, double top) {
    auto* button = form.placeNamed(new CommandButton(caption, &form), name, left, top, 2175, 255);
    Make3DButton(button, CourierNewFont(9.75));
    return button;
}

}  // namespace trevano
