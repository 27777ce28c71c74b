#pragma once
// The focus mark as a user sees it: the pixels that the keyboard focus adds
// to a control's picture, where they lie, and how they stand out (WCAG
// contrast ratio) against the faces under them: the control at rest, under
// the mouse and pressed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QRadioButton>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FocusMark.h"
#include "tests/support/WindowSteps.h"

namespace trevano::testsupport {

// The faces of a button: at rest, under the mouse, pressed.
enum class Face { Rest, Hover, Pressed };
inline constexpr Face kEveryFace[] = {Face::Rest, Face::Hover, Face::Pressed};

inline const char* NameOf(Face face) {
    switch (face) {
    case Face::Hover:
        return "under the mouse";
    case Face::Pressed:
        return "pressed";
    default:
        return "at rest";
    }
}

// Shows the control with one of its faces while it lives: the mouse moved
// over it (then near a corner of its window outside it), or the control
// held down. The mouse moves are sent to the control's own window, whatever
// other window lies over it.
class ShownFace {
public:
    ShownFace(QAbstractButton& control, Face face) : control_(control), face_(face) {
        if (face_ == Face::Hover) moveMouseTo(control_.rect().center());
        if (face_ == Face::Pressed) control_.setDown(true);
    }
    ~ShownFace() {
        if (face_ == Face::Hover) moveMouseOff();
        if (face_ == Face::Pressed) control_.setDown(false);
    }
    ShownFace(const ShownFace&) = delete;
    ShownFace& operator=(const ShownFace&) = delete;

private:
    // By way of a corner of the window: the first move into a window only
    // brings the mouse into the window.
    void moveMouseTo(QPoint inControl) {
        QWidget* window = control_.window();
        moveMouseOff();
        QTest::mouseMove(window->windowHandle(), control_.mapTo(window, inControl));
    }
    void moveMouseOff() {
        QWidget* window = control_.window();
        const QRect control(control_.mapTo(window, QPoint(0, 0)), control_.size());
        // (Not 0,0: QTest moves to the window's middle for that point.)
        for (QPoint corner : {QPoint(1, 1), QPoint(window->width() - 2, 1), QPoint(1, window->height() - 2),
                              QPoint(window->width() - 2, window->height() - 2)})
            if (!control.contains(corner)) {
                QTest::mouseMove(window->windowHandle(), corner);
                return;
            }
    }

    QAbstractButton& control_;
    Face face_;
};

// The part of a control's window around the control (4 pixels on each
// side, as far as the window reaches), as the screen shows it, and where
// the control lies in that picture.
struct PictureAround {
    QImage image;
    QRect control;
    bool shown = true;  // false: the face asked for could not be shown

    static PictureAround Of(QWidget& control) {
        QWidget& window = *control.window();
        const QRect inWindow(control.mapTo(&window, QPoint(0, 0)), control.size());
        const QRect area = inWindow.adjusted(-4, -4, 4, 4) & window.rect();
        return {window.grab(area).toImage().convertToFormat(QImage::Format_RGB32),
                inWindow.translated(-area.topLeft())};
    }
    static PictureAround Of(QAbstractButton& control, Face face) {
        const ShownFace shown(control, face);
        PictureAround picture = Of(static_cast<QWidget&>(control));
        picture.shown = face != Face::Hover || control.underMouse();
        return picture;
    }
    // The face alone: the control pictured without its caption and its
    // picture, which it gets back.
    static PictureAround FaceOf(QAbstractButton& control, Face face) {
        const QString caption = control.text();
        const QIcon picture = control.icon();
        control.setText(QString());
        control.setIcon(QIcon());
        PictureAround shown = Of(control, face);
        control.setText(caption);
        control.setIcon(picture);
        return shown;
    }
};

// The relative luminance of a colour and the contrast ratio of two colours,
// (lighter + 0.05) / (darker + 0.05), as WCAG defines them.
inline double RelativeLuminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

inline double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline std::string Describe(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")";
    return s.str();
}

// The pixels in which two pictures differ that are of the mark's colour in
// the second: the mark that the focus adds, when the first is the control
// without the focus and the second with it.
struct MarkPixels {
    std::vector<QPoint> points;
    QRect bounds;
    // Pixels that differ in another colour than the mark's.
    int otherChanges = 0;

    static MarkPixels Between(const QImage& without, const QImage& with, QColor colour) {
        MarkPixels mark;
        const QRgb rgb = colour.rgb();
        for (int y = 0; y < std::min(without.height(), with.height()); ++y)
            for (int x = 0; x < std::min(without.width(), with.width()); ++x) {
                if (with.pixel(x, y) == without.pixel(x, y)) continue;
                if (with.pixel(x, y) != rgb) {
                    ++mark.otherChanges;
                    continue;
                }
                mark.points.emplace_back(x, y);
                mark.bounds |= QRect(x, y, 1, 1);
            }
        return mark;
    }
    bool has(int x, int y) const { return std::find(points.begin(), points.end(), QPoint(x, y)) != points.end(); }

    // What keeps the pixels from being a dotted rectangle: a pixel off the
    // edge of their bounds, two neighbours marked on an edge (a line, not
    // dots), or a side of which less than a third is marked. Empty when
    // they are one.
    std::string dottedRectangleFault() const {
        if (points.empty()) return "no mark";
        if (bounds.width() < 3 || bounds.height() < 3) return "a mark too small to be a rectangle";
        for (const QPoint& p : points)
            if (p.x() != bounds.left() && p.x() != bounds.right() && p.y() != bounds.top() && p.y() != bounds.bottom())
                return "a mark pixel inside the rectangle";
        for (const QPoint& p : points)
            if (((p.y() == bounds.top() || p.y() == bounds.bottom()) && has(p.x() + 1, p.y())) ||
                ((p.x() == bounds.left() || p.x() == bounds.right()) && has(p.x(), p.y() + 1)))
                return "a solid line, not dots";
        const auto count = [this](bool column, int at) {
            return static_cast<int>(
                std::count_if(points.begin(), points.end(), [&](const QPoint& p) { return (column ? p.x() : p.y()) == at; }));
        };
        if (count(false, bounds.top()) * 3 < bounds.width() || count(false, bounds.bottom()) * 3 < bounds.width() ||
            count(true, bounds.left()) * 3 < bounds.height() || count(true, bounds.right()) * 3 < bounds.height())
            return "a side of the rectangle hardly marked";
        return {};
    }

    // The lowest contrast of the mark's colour against the pixels of a
    // picture under the mark.
    double lowestContrastOn(const QImage& face, QColor colour) const {
        double lowest = 21;
        for (const QPoint& p : points) lowest = std::min(lowest, ContrastRatio(colour.rgb(), face.pixel(p)));
        return lowest;
    }
};

// What an option or check box shows of itself in a picture: the pixels of
// another colour than its background (the commonest colour of its outer
// edge), as the circle or box and, past the first column free of them, the
// caption; in the picture's coordinates.
struct OptionInk {
    QRect indicator, caption;

    static OptionInk Of(const PictureAround& around) {
        const QImage picture = around.image.copy(around.control);
        std::map<QRgb, int> edge;
        for (int x = 0; x < picture.width(); ++x) ++edge[picture.pixel(x, 0)], ++edge[picture.pixel(x, picture.height() - 1)];
        for (int y = 0; y < picture.height(); ++y) ++edge[picture.pixel(0, y)], ++edge[picture.pixel(picture.width() - 1, y)];
        const QRgb back =
            std::max_element(edge.begin(), edge.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
                ->first;
        OptionInk ink;
        bool pastIndicator = false;
        for (int x = 0; x < picture.width(); ++x) {
            bool inked = false;
            for (int y = 0; y < picture.height(); ++y) {
                if (picture.pixel(x, y) == back) continue;
                inked = true;
                (pastIndicator ? ink.caption : ink.indicator) |= QRect(x, y, 1, 1);
            }
            if (!inked && !ink.indicator.isNull()) pastIndicator = true;
        }
        ink.indicator.translate(around.control.topLeft());
        ink.caption.translate(around.control.topLeft());
        return ink;
    }
};

inline bool IsOptionOrCheckBox(const QAbstractButton& control) {
    return qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control);
}

// Where the mark of a control must lie, judged in its picture without the
// focus: just inside a button's edge (2 to 4 pixels in); around an
// option's or check box's caption, clear of its circle or box; around the
// circle or box, clear of it, when it has no caption of its own. Empty when
// it does.
inline std::string MarkPlaceFault(const QAbstractButton& control, const PictureAround& without, const QRect& mark) {
    if (!IsOptionOrCheckBox(control)) {
        const QRect outer = without.control.adjusted(2, 2, -2, -2), inner = without.control.adjusted(4, 4, -4, -4);
        if (outer.contains(mark) && mark.contains(inner)) return {};
        return "the mark " + Describe(mark) + " is not just inside the edge of " + Describe(without.control);
    }
    const OptionInk ink = OptionInk::Of(without);
    if (control.text().isEmpty()) {
        if (mark.adjusted(1, 1, -1, -1).contains(ink.indicator)) return {};
        return "the mark " + Describe(mark) + " is not around the circle or box " + Describe(ink.indicator);
    }
    if (mark.contains(ink.caption) && !mark.intersects(ink.indicator)) return {};
    return "the mark " + Describe(mark) + " is not around the caption " + Describe(ink.caption) +
           " clear of the circle or box " + Describe(ink.indicator);
}

// The control in its shown and active window, pictured at rest without
// and with the focus, and its face alone (without its caption and picture)
// at rest, under the mouse and pressed, without the focus. The focus goes
// back where it was.
struct FocusPictures {
    PictureAround without, with;
    std::vector<PictureAround> faces;  // in the order of kEveryFace
    bool focused = false;

    static FocusPictures Of(QAbstractButton& control) {
        QWidget* before = QApplication::focusWidget();
        if (before) before->clearFocus();
        FocusPictures pictures;
        pictures.without = PictureAround::Of(control);
        for (Face face : kEveryFace) pictures.faces.push_back(PictureAround::FaceOf(control, face));
        control.setFocus(Qt::TabFocusReason);
        pictures.focused = control.hasFocus();
        pictures.with = PictureAround::Of(control);
        if (before) {
            before->setFocus(Qt::OtherFocusReason);
        } else {
            control.clearFocus();
        }
        return pictures;
    }
    MarkPixels mark() const { return MarkPixels::Between(without.image, with.image, FocusMarkColour()); }
};

// What is wrong with the mark that the focus adds to the control, in its
// shown and active window: none, not dotted, out of place, or standing out
// less than 3:1 against a face under it (the face alone, at rest, under the
// mouse or pressed). Empty when nothing is.
inline std::string FocusMarkFault(QAbstractButton& control) {
    const FocusPictures pictures = FocusPictures::Of(control);
    if (!pictures.focused) return "it takes no focus";
    const MarkPixels mark = pictures.mark();
    if (std::string fault = mark.dottedRectangleFault(); !fault.empty()) return fault;
    if (std::string fault = MarkPlaceFault(control, pictures.without, mark.bounds); !fault.empty()) return fault;
    for (std::size_t i = 0; i < std::size(kEveryFace); ++i) {
        if (!pictures.faces[i].shown) return std::string("no face ") + NameOf(kEveryFace[i]);
        const double contrast = mark.lowestContrastOn(pictures.faces[i].image, FocusMarkColour());
        if (contrast < 3) {
            std::ostringstream s;
            s << "the mark stands out only " << contrast << ":1 against the face " << NameOf(kEveryFace[i]);
            return s.str();
        }
    }
    return {};
}

// Every button, picture button, option and check box among the Tab stops
// of a shown window that can take the focus now shows the mark while it has
// it. The window is made the active one for it (only the active window's
// control has the focus), the one active before is made so again.
inline void ExpectFocusMarkOnEveryButton(QWidget& window, const std::vector<QWidget*>& stops) {
    QWidget* active = QApplication::activeWindow();
    ActivateWindow(window);
    for (QWidget* stop : stops) {
        auto* control = qobject_cast<QAbstractButton*>(stop);
        if (!control || !control->isEnabled()) continue;
        EXPECT_EQ(FocusMarkFault(*control), "") << window.objectName().toStdString() << " "
                                                  << control->objectName().toStdString();
    }
    if (active && active != &window) ActivateWindow(*active);
}

}  // namespace trevano::testsupport
