#pragma once
// The look the suite's screens share: the fonts of the old forms (with
// metric twins where the Windows fonts are missing), the old colours, the
// 3-D button face, sunken panels, bordered headings and the calculator
// button's picture.

#include <QFont>
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "Twips.h"

class QAbstractButton;
class QLabel;

namespace trevano {

QFont CourierNewFont(double points, bool bold = true);
QFont TimesNewRomanFont(double points, bool bold = true, bool italic = false);
QFont MsSansSerifFont(double points, bool bold = true);

// The old colours, &H00BBGGRR.
inline constexpr std::uint32_t kNavy = 0x800000;
inline constexpr std::uint32_t kBrightBlue = 0xFF0000;
inline constexpr std::uint32_t kDarkTeal = 0x404000;   // the main screens' background
inline constexpr std::uint32_t kWorkspace = 0x808080;  // the application-workspace colour
inline constexpr std::uint32_t kLightGrey = 0xC0C0C0;
inline constexpr std::uint32_t kGrey = 0x808080;

// Grey bevelled face of the old 3-D buttons, for any push button.
void Make3DButton(QAbstractButton* button, const QFont& font);

// A picture box of one colour with a sunken 3-D edge.
class SunkenPanel final : public QWidget {
public:
    SunkenPanel(QWidget* parent, std::uint32_t backBgr) : QWidget(parent), back_(backBgr) {}

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::uint32_t back_;
};

// Puts a label in a one-pixel box, in the given colours (light grey behind,
// as the captions of the job screens and lists).
QLabel* BoxedLabel(QLabel* label, std::uint32_t fore, std::uint32_t back = kLightGrey);

// A bordered, centred heading label.
QLabel* HeadingLabel(const QString& text, QWidget* parent, const QFont& font, std::uint32_t fore, std::uint32_t back);

// The picture of the calculator buttons.
QPixmap CalculatorPicture(int width, int height);

}  // namespace trevano
