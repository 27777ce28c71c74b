#include "BoxdeskLook.h"

#include "platform/Fonts.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>
#include <QStringList>

namespace trevano {

QFont CourierNewFont(double points, bool bold) { return WindowsFont(QStringLiteral("Courier New"), points, bold); }

QFont TimesNewRomanFont(double points, bool bold, bool italic) {
    return WindowsFont(QStringLiteral("Times New Roman"), points, bold, italic);
}

QFont MsSansSerifFont(double points, bool bold) { return WindowsFont(QStringLiteral("MS Sans Serif"), points, bold); }

void Make3DButton(QAbstractButton* button, const QFont& font) {
    button->setFont(font);
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: black; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f4f4, "
        "stop:0.5 #d8d8d8, stop:1 #b8b8b8); border-top: 2px solid #ffffff; border-left: 2px solid #ffffff; "
        "border-bottom: 2px solid #505050; border-right: 2px solid #505050; padding: 0px; }"
        "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, "
        "stop:0.5 #e6e6e6, stop:1 #c8c8c8); }"
        "QPushButton:pressed { border-top: 2px solid #505050; border-left: 2px solid #505050; "
        "border-bottom: 2px solid #ffffff; border-right: 2px solid #ffffff; background: #c0c0c0; }"
        "QPushButton:focus { outline: none; color: #000040; }"
        "QPushButton:disabled { color: #808080; }"));
}

SelectionPanel::SelectionPanel(QWidget* parent) : QWidget(parent) {}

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

void SunkenPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ColorFromBgr(back_));
    p.setPen(ColorFromBgr(0x00808080));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

QLabel* HeadingLabel(const QString& text, QWidget* parent, const QFont& font, std::uint32_t fore, std::uint32_t back) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    SetBackColor(label, back);
    SetForeColor(label, fore);
    return label;
}

}  // namespace trevano
