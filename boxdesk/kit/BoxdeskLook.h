#pragma once
// The look shared by Boxdesk's screens: the fonts of the old forms (with
// metric twins where the Windows fonts are missing), the 3-D button face and
// the coloured selection panel of the selection screen.

#include "platform/Twips.h"

#include <QColor>
#include <QFont>
#include <QWidget>
#include <cstdint>

class QAbstractButton;
class QLabel;

namespace trevano {

QFont CourierNewFont(double points, bool bold = true);
QFont TimesNewRomanFont(double points, bool bold = true, bool italic = false);
QFont MsSansSerifFont(double points, bool bold = true);

// The old colours, &H00BBGGRR.
inline constexpr std::uint32_t kNavy = 0x800000;        // a selection panel, not selected
inline constexpr std::uint32_t kBrightBlue = 0xFF0000;  // a selection panel, selected
inline constexpr std::uint32_t kDarkTeal = 0x404000;    // the main screens' background
inline constexpr std::uint32_t kWorkspace = 0x808080;   // the application-workspace colour
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kGrey = 0x808080;

// Grey bevelled face of the old 3-D buttons, for any push button.
void Make3DButton(QAbstractButton* button, const QFont& font);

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

// A picture box of one colour with a sunken 3-D edge.
class SunkenPanel final : public QWidget {
public:
    SunkenPanel(QWidget* parent, std::uint32_t backBgr) : QWidget(parent), back_(backBgr) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::uint32_t back_;
};

// A bordered, centred heading label.
QLabel* HeadingLabel(const QString& text, QWidget* parent, const QFont& font, std::uint32_t fore, std::uint32_t back);

}  // namespace trevano
