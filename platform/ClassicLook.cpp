/*
 * Builds the shared look from plain Qt pieces. The font helpers pass a family name to WindowsFont,
 * and Make3DButton gives a button a style sheet whose bevel swaps its light and dark edges when
 * pressed. SunkenPanel fills itself with one colour and draws a dark top-left and a white
 * bottom-right edge. The label helpers frame and colour labels, and CalculatorPicture draws a
 * calculator scaled to whatever pixmap size is asked for.
 */
#include "ClassicLook.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "Fonts.h"

namespace trevano {

QFont CourierNewFont(double points, bool bold) { return WindowsFont(QStringLiteral("Courier New"), points, bold); }

QFont TimesNewRomanFont(double points, bool bold, bool italic) {
    return WindowsFont(QStringLiteral("Times New Roman"), points, bold, italic);
}

QFont MsSansSerifFont(double points, bool bold) { return WindowsFont(QStringLiteral("MS Sans Serif"), points, bold); }

void Make3DButton(QAbstractButton* button, const QFont& font) {
    button->setFont(font);
    // Every selector names QPushButton, so a button of another QAbstractButton kind takes only the
    // font. The pressed rule swaps the white and dark borders so the face looks pushed in.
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

void SunkenPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ColorFromBgr(back_));
    p.setPen(ColorFromBgr(0x00808080));
    // The last pixel is at width() - 1 and height() - 1. Dark lines on the top and left with white
    // ones on the bottom and right make the edge look sunken rather than raised.
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(Qt::white);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

QLabel* BoxedLabel(QLabel* label, std::uint32_t fore, std::uint32_t back) {
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    SetBackColor(label, back);
    SetForeColor(label, fore);
    return label;
}

QLabel* HeadingLabel(const QString& text, QWidget* parent, const QFont& font, std::uint32_t fore, std::uint32_t back) {
    // The label is created with the given parent, so the parent owns it, and it gets the same
    // one-pixel box and colours as BoxedLabel.
    auto* label = BoxedLabel(new QLabel(text, parent), fore, back);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPixmap CalculatorPicture(int width, int height) {
    QPixmap pix(width, height);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    // The body keeps a width-to-height ratio of 0.62 unless that would pass 92% of the height. At
    // 40 by 40, w = min(32, 24.8) = 24.8 and 24.8 / 0.62 = 40 > 36.8, so h = 36.8. At 20 by 40, w
    // = 16 and h is about 25.8.
    const double w = std::min(width * 0.8, height * 0.62), h = w / 0.62 > height * 0.92 ? height * 0.92 : w / 0.62;
    const QRectF body((width - w) / 2, (height - h) / 2, w, h);
    QLinearGradient g(body.topLeft(), body.bottomRight());
    g.setColorAt(0, QColor(70, 76, 90));
    g.setColorAt(1, QColor(30, 34, 44));
    p.setBrush(g);
    p.setPen(QPen(QColor(10, 10, 15), 1));
    p.drawRoundedRect(body, w * 0.1, w * 0.1);
    const QRectF screen(body.left() + w * 0.12, body.top() + h * 0.08, w * 0.76, h * 0.2);
    p.setBrush(QColor(170, 200, 150));
    p.drawRect(screen);
    p.setPen(QColor(30, 50, 30));
    QFont f = CourierNewFont(std::max(5.0, h * 0.09), true);
    // setPixelSize replaces the point size given to CourierNewFont, so the text is at least 6
    // pixels tall at any picture size.
    f.setPixelSize(std::max(6, int(h * 0.13)));
    p.setFont(f);
    p.drawText(screen.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1/2"));
    // The 4 by 4 keypad spans the screen's width and 56% of the body height, starting 36% down.
    // Each key is inset 10% of its cell on every side, and the rightmost column is coloured
    // orange.
    const double kw = w * 0.76 / 4, kh = h * 0.56 / 4;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            const QRectF key(screen.left() + c * kw + kw * 0.1, body.top() + h * 0.36 + r * kh + kh * 0.1, kw * 0.8,
                             kh * 0.8);
            p.setPen(Qt::NoPen);
            p.setBrush(c == 3 ? QColor(230, 140, 40) : QColor(215, 215, 220));
            p.drawRoundedRect(key, 1.5, 1.5);
        }
    return pix;
}

}  // namespace trevano
