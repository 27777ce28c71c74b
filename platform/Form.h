#pragma once
// A window of the suite: a top-level widget whose controls are placed in
// twips through place(), so that rescaling can always start again from the
// design layout. Closing it by its window box destroys it; hiding keeps it.

#include "FormScaling.h"

#include <QWidget>
#include <vector>

namespace trevano {

class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);

    // The window's outer size in twips, frame and caption included.
    void setFormSizeTwips(double width, double height);
    double formWidthTwips() const { return widthTwips_; }
    double formHeightTwips() const { return heightTwips_; }

    // Places a control (a child of this window, or of one of its containers)
    // at its design position in twips, within its container.
    template <class W>
    W* place(W* control, double left, double top, double width, double height,
             ControlKind kind = ControlKind::Other) {
        placeControl(control, kind, left, top, width, height);
        return control;
    }
    // The design font size of a text box or label, which rescaling multiplies.
    void setDesignFont(QWidget* control, double points);

    struct Placed {
        QWidget* control;
        ControlLayout design;
    };
    const std::vector<Placed>& placedControls() const { return placed_; }

private:
    void placeControl(QWidget* control, ControlKind kind, double left, double top, double width, double height);

    std::vector<Placed> placed_;
    double widthTwips_ = 0, heightTwips_ = 0;
};

// The frame the old toolkit counted into a window's size, in pixels.
inline constexpr int kFrameWidthPixels = 8;
inline constexpr int kFrameHeightPixels = 27;

}  // namespace trevano
