#pragma once
// The reference picture of the base cabinet screen: a schematic cabinet
// face of white filled shapes (stiles, top rail, drawer rail, centre stile,
// bottom rail, toe kick) on dark grey, with the yellow guide lines of the
// height (Line1 to Line7) and of the length (Line8 to Line14), hidden until
// their box has the focus.

#include <QColor>
#include <QWidget>
#include <array>

namespace trevano {

class Form;

// A filled rectangle of the picture.
class ShapeFigure final : public QWidget {
    Q_OBJECT
public:
    explicit ShapeFigure(QWidget* parent);
    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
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

struct BaseFacePicture {
    QWidget* Picture2 = nullptr;
    ShapeFigure* LSTILE = nullptr;
    ShapeFigure* RSTILE = nullptr;
    ShapeFigure* APRON = nullptr;
    ShapeFigure* LRAIL = nullptr;
    ShapeFigure* CSTILE = nullptr;
    ShapeFigure* RBRAIL = nullptr;
    ShapeFigure* KICK = nullptr;
    std::array<LineFigure*, 7> heightGuide{};  // Line1 to Line7
    std::array<LineFigure*, 7> lengthGuide{};  // Line8 to Line14
};

// Places the picture on the form at the given place, in twips.
BaseFacePicture MakeBaseFacePicture(Form& form, double left, double top, double width, double height);

void ShowGuide(const std::array<LineFigure*, 7>& lines, bool visible);

}  // namespace trevano
