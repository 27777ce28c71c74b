#pragma once
// The look of Boxdesk's screens: the suite's shared look (fonts, colours,
// 3-D buttons, panels) and the coloured selection panel of the selection
// screen.

#include <QWidget>
#include <cstdint>

#include "platform/ClassicLook.h"

namespace trevano {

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
