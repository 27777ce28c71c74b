/*
 * A top-level window that records each control's design layout in twips as the control is placed.
 * Rescaling reads that record rather than the controls' current geometry, so scaling again starts
 * from the design and never compounds. A window made frame first gets its controls later, through
 * a single run of completeConstruction().
 */
#include "Form.h"

#include <cmath>

#include "FocusMark.h"
#include "ScreenPlace.h"
#include "Twips.h"

namespace trevano {

// Closing by the window box deletes the form, while hide() keeps it alive.
Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) { setAttribute(Qt::WA_DeleteOnClose); }

void Form::applyDesign(const FormDesign& design) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(design.caption);
    // An unset colour or font leaves what the widget inherits.
    if (design.backColor) SetBackColor(this, *design.backColor);
    if (design.font) setFont(*design.font);
    setFormSizeTwips(design.widthTwips, design.heightTwips);
}

void Form::rescaleAndCentre() {
    ScaleFormToScreen(*this);
    CentreOnScreen(*this);
}

void Form::setFixedDialogBorder() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // The fixed size is whatever size() is now, so the form's size must already be set.
    setFixedSize(size());
}

void Form::completeConstruction() {
    // The flag is set before buildControls runs, so a call from inside it returns at once.
    if (controlsBuilt_) return;
    controlsBuilt_ = true;
    QWidget* focus = buildControls();
    // What showing the window shows: each control not hidden on purpose;
    // the controls inside them follow their container.
    if (isVisible())
        for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->isWindow() && control->isHidden() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
                control->show();
    // Only now: the focus given to a control still hidden would not become
    // the window's focus.
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void Form::setFormSizeTwips(double width, double height) {
    widthTwips_ = width, heightTwips_ = height;
    // The frame pixels are taken off the outer size, clamped to 1: an outer width of 5 pixels
    // gives 1, not -3.
    resize(std::max(1, TwipsToPixels(width) - kFrameWidthPixels),
           std::max(1, TwipsToPixels(height) - kFrameHeightPixels));
}

void Form::placeControl(QWidget* control, ControlKind kind, double left, double top, double width, double height) {
    // A fontPoints of 0 means no design font size; re-placing a control keeps the size already
    // recorded.
    ControlLayout design{kind, left, top, width, height, 0};
    for (Placed& p : placed_)
        if (p.control == control) {
            design.fontPoints = p.design.fontPoints;
            p.design = design;
            control->setGeometry(TwipsRect(left, top, width, height));
            return;
        }
    placed_.push_back({control, design});
    control->setGeometry(TwipsRect(left, top, width, height));
    // The focus mark is added only on the first placing, so re-placing does not add it twice.
    ShowFocusMark(control);
}

void Form::setDesignFont(QWidget* control, double points) {
    QFont f = control->font();
    f.setPointSizeF(points);
    control->setFont(f);
    // A control that was never placed gets the font, but nothing is recorded for rescaling.
    for (Placed& p : placed_)
        if (p.control == control) p.design.fontPoints = points;
}

void Form::setControlFont(QWidget* control, const QFont& font) {
    control->setFont(font);
    // A font sized in pixels has pointSizeF -1, which rescaling treats as no design size because
    // it is not above 0.
    setDesignFont(control, font.pointSizeF());
}

void ScaleFormToScreen(Form& form) { ScaleFormToScreen(form, ScreenTwipsPerPixelX(form), ScreenTwipsPerPixelY(form)); }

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
        // Drop-down combos keep their own height, and a simple combo keeps its whole current
        // geometry.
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

}  // namespace trevano
