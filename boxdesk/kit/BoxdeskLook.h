#pragma once
// The look of Boxdesk's screens: the suite's shared look (fonts, colours,
// 3-D buttons, panels) and the coloured selection panel of the selection
// screen.

#include <QWidget>
#include <cstdint>

#include "platform/ClassicLook.h"

namespace trevano {

class CommandButton;
class Form;

// A button under the list of the cut list window or the drawing of the
// elevation window: 3-D, "Courier New" 9.75 bold, 2175 by 255 twips, named
// and placed on the window.
CommandButton* PlaceWindowButton(Form& form, const char* name, const QString& caption, double left, double top);

// The text colour (fore colour) and the back colour of a label, box, option
// or check box of an input screen.
void SetColours(QWidget* w, const QColor& text, const QColor& back);

// Threed.SSPanel: a raised 3-D frame whose back colour is its state.
class SelectionPanel final : public QWidget {
    Q_OBJECT
public:
    explicit SelectionPanel(QWidget* parent = nullptr);
    std::uint32_t backColor() const { return backColor_; }
    void setBackColor(std::uint32_t bgr);
    bool isSelected() const { return backColor_ == kBrightBlue; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::uint32_t backColor_ = kNavy;
};

}  // namespace trevano
