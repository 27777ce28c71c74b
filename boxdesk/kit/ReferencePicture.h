#pragma once
// The pieces of the input screens' reference pictures: a dark grey picture
// box holding a schematic cabinet face of rectangles, yellow guide lines
// that show while their box has the focus, and a centred caption. Each
// screen places its own shapes and lines.

#include <QColor>
#include <QWidget>

#include <array>
#include <cstdint>

class QLabel;

namespace trevano {

class Form;

// A rectangle of the picture: filled with its back colour when opaque, only
// its border drawn when transparent.
class ShapeFigure final : public QWidget {
    Q_OBJECT
public:
    explicit ShapeFigure(QWidget* parent);
    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }
    void setBorderColor(const QColor& colour);
    void setOpaque(bool opaque);
    bool isOpaque() const { return opaque_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    QColor border_{Qt::black};
    bool opaque_ = true;
};

// A straight line from one corner of its rectangle to the other.
class LineFigure final : public QWidget {
    Q_OBJECT
public:
    // rising: from the bottom-left corner to the top-right one.
    LineFigure(QWidget* parent, bool rising);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool rising_;
};

// The picture box (&H00404040 with a grey edge), placed in twips and named.
QWidget* MakePictureBox(Form& form, const char* name, double left, double top, double width, double height);

// A rectangle of the picture, placed in twips within it and named; white and
// opaque until told otherwise.
ShapeFigure* AddShape(Form& form, QWidget* picture, const char* name, double left, double top, double width,
                      double height);

// A guide line "Line<number>" from (x1, y1) to (x2, y2), in twips within the
// picture, hidden until its box has the focus.
LineFigure* AddGuideLine(Form& form, QWidget* picture, int number, double x1, double y1, double x2, double y2);

// The seven lines of one dimension arrow.
using GuideArrow = std::array<LineFigure*, 7>;
void ShowGuide(const GuideArrow& lines, bool visible);

// The picture's caption: Courier New 9.75 bold, centred, in the given colour.
QLabel* AddPictureCaption(Form& form, QWidget* picture, const char* name, const QString& text, double left, double top,
                          double width, std::uint32_t bgr);

}  // namespace trevano
