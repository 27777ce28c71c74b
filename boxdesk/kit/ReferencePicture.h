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
class QMouseEvent;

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

// The picture box: &H00404040 with a grey edge; a click on it (its shapes,
// lines and caption let the mouse through) is its clicked signal.
class PictureBox final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The seven lines of one dimension arrow.
using GuideArrow = std::array<LineFigure*, 7>;
void ShowGuide(const GuideArrow& lines, bool visible);

// Makes a reference picture: the picture box placed in twips on the form
// and named, then what it holds, placed in twips within it.
class PictureMaker {
public:
    PictureMaker(Form& form, const char* name, double left, double top, double width, double height);

    PictureBox* picture() const { return picture_; }
    // A rectangle, white and opaque until told otherwise.
    ShapeFigure* shape(const char* name, double left, double top, double width, double height);
    // A dimension arrow of seven lines, each from (x1, y1) to (x2, y2),
    // named "Line1", "Line2", ... in the order the picture makes them and
    // hidden until its box has the focus.
    GuideArrow arrow(const std::array<std::array<double, 4>, 7>& lines);
    // The caption: Courier New 9.75 bold, centred, in the given colour.
    QLabel* caption(const char* name, const QString& text, double left, double top, double width,
                    std::uint32_t bgr);

private:
    Form& form_;
    PictureBox* picture_;
    int lines_ = 0;
};

}  // namespace trevano
