#pragma once
// A window of the suite: a top-level widget whose controls are placed in
// twips through place(), so that rescaling can always start again from the
// design layout. Closing it by its window box destroys it; hiding keeps it.

#include <QFont>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

#include "ControlLayout.h"

namespace trevano {

// What the form designer set on a window: its name, caption, back colour
// (&H00BBGGRR), font and outer size in twips.
struct FormDesign {
    const char* name;
    QString caption;
    std::optional<std::uint32_t> backColor;
    std::optional<QFont> font;
    double widthTwips, heightTwips;
};

// How much of a window its constructor makes: all of it, or only its frame
// (name, caption, colour, size, border and place), the controls following
// in completeConstruction(). A program's first window is made frame first
// by ShowFrameFirst (FrameFirst.h); every other use makes it whole.
enum class Making { Whole, FrameFirst };

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // Applies the designer's settings: name, caption, colour, font, size.
    void applyDesign(const FormDesign& design);
    // The load step of most windows: rescaled to the screen, then centred.
    void rescaleAndCentre();
    // A fixed dialog border: a caption with a close box only (no minimise or
    // maximise box), the size as designed.
    void setFixedDialogBorder();

    // The window's outer size in twips, frame and caption included.
    void setFormSizeTwips(double width, double height);
    double formWidthTwips() const { return widthTwips_; }
    double formHeightTwips() const { return heightTwips_; }

    // Places a control (a child of this window, or of one of its containers)
    // at its design position in twips, within its container. A button,
    // option, check box, list, combo box or page control shows the focus
    // mark while it has the focus (FocusMark.h).
    template <class W>
    W* place(W* control, double left, double top, double width, double height, ControlKind kind = ControlKind::Other) {
        placeControl(control, kind, left, top, width, height);
        return control;
    }
    // place(), with the control's objectName.
    template <class W>
    W* placeNamed(W* control, const char* name, double left, double top, double width, double height,
                  ControlKind kind = ControlKind::Other) {
        control->setObjectName(QString::fromLatin1(name));
        return place(control, left, top, width, height, kind);
    }
    // The design font size of a text box or label, which rescaling multiplies.
    void setDesignFont(QWidget* control, double points);
    // Sets a control's font; its size is the design size rescaling multiplies.
    void setControlFont(QWidget* control, const QFont& font);

    struct Placed {
        QWidget* control;
        ControlLayout design;
    };
    const std::vector<Placed>& placedControls() const { return placed_; }

    // Makes the controls of a window made frame first (buildControls()); in
    // a window already shown, shows them as its own showing would have (a
    // control made inside a shown window stays hidden until shown); then
    // gives the focus to the control buildControls() named. Runs once: a
    // window made whole has done it in its constructor.
    void completeConstruction();

protected:
    // The controls and the rest of the load of a window that can be made
    // frame first; returns the control that has the focus at first (nullptr:
    // none). The constructor keeps the frame (applyDesign, the border, the
    // place) and calls completeConstruction() when making the window whole.
    virtual QWidget* buildControls() { return nullptr; }

private:
    void placeControl(QWidget* control, ControlKind kind, double left, double top, double width, double height);

    std::vector<Placed> placed_;
    double widthTwips_ = 0, heightTwips_ = 0;
    bool controlsBuilt_ = false;
};

// The frame the old toolkit counted into a window's size, in pixels.
inline constexpr int kFrameWidthPixels = 8;
inline constexpr int kFrameHeightPixels = 27;

// Applies ScaleLayout to the form's registered controls.
void ScaleFormToScreen(Form& form);
void ScaleFormToScreen(Form& form, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace trevano
