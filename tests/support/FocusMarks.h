#pragma once
// The focus mark as a user sees it: the pixels that the keyboard focus adds
// to a control's picture, where they lie, and how they stand out (WCAG
// contrast ratio) against the faces under them: the control at rest, under
// the mouse and pressed.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRect>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FocusMark.h"
#include "tests/support/WindowSteps.h"

namespace trevano::testsupport {

// The kinds of control a user meets on a Tab walk, as their focus shows:
// each but a text box (which shows its caret) by a mark of its own.
enum class StopKind { Button, OptionOrCheckBox, List, ComboBox, TabBar, TextBox, Other };

inline StopKind KindOf(const QWidget& stop) {
    if (qobject_cast<const QCheckBox*>(&stop) || qobject_cast<const QRadioButton*>(&stop))
        return StopKind::OptionOrCheckBox;
    if (qobject_cast<const QAbstractButton*>(&stop)) return StopKind::Button;
    if (qobject_cast<const QAbstractItemView*>(&stop)) return StopKind::List;
    if (qobject_cast<const QComboBox*>(&stop)) return StopKind::ComboBox;
    if (qobject_cast<const QTabBar*>(&stop)) return StopKind::TabBar;
    if (qobject_cast<const QLineEdit*>(&stop) || qobject_cast<const QPlainTextEdit*>(&stop) ||
        qobject_cast<const QTextEdit*>(&stop))
        return StopKind::TextBox;
    return StopKind::Other;
}

// The colours of a control's mark: black; over a list's rows also white,
// where black would not stand out.
inline std::vector<QRgb> MarkColours(const QWidget& stop) {
    if (KindOf(stop) == StopKind::List) return {FocusMarkColour().rgb(), FocusMarkColourOnDark().rgb()};
    return {FocusMarkColour().rgb()};
}

// The faces of a control: at rest, under the mouse, pressed.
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

// The faces a control shows: a button, option or check box all three; a
// combo box and a tab bar at rest and under the mouse (pressing a combo box
// opens its list); a list its rows as they are.
inline std::vector<Face> FacesOf(const QWidget& stop) {
    switch (KindOf(stop)) {
    case StopKind::Button:
    case StopKind::OptionOrCheckBox:
        return {Face::Rest, Face::Hover, Face::Pressed};
    case StopKind::ComboBox:
    case StopKind::TabBar:
        return {Face::Rest, Face::Hover};
    default:
        return {Face::Rest};
    }
}

// The point of a control that the mouse points at or clicks without
// changing what is chosen: a tab bar's current tab, a list's current row,
// another control's middle.
inline QPoint ChosenPointOf(const QWidget& control) {
    if (const auto* bar = qobject_cast<const QTabBar*>(&control); bar && bar->currentIndex() >= 0)
        return bar->tabRect(bar->currentIndex()).center();
    if (const auto* list = qobject_cast<const QAbstractItemView*>(&control); list && list->currentIndex().isValid())
        return list->visualRect(list->currentIndex()).center() + list->viewport()->pos();
    return control.rect().center();
}

// Shows the control with one of its faces while it lives: the mouse moved
// over it (then near a corner of its window outside it), or the button
// held down. The mouse moves are sent to the control's own window, whatever
// other window lies over it, and whatever window and place an earlier step
// or test left the mouse at.
class ShownFace {
public:
    ShownFace(QWidget& control, Face face) : control_(control), face_(face) {
        if (face_ == Face::Hover) moveMouseTo(ChosenPointOf(control_));
        if (auto* button = qobject_cast<QAbstractButton*>(&control_); button && face_ == Face::Pressed)
            button->setDown(true);
    }
    ~ShownFace() {
        if (face_ == Face::Hover) moveMouseOff();
        if (auto* button = qobject_cast<QAbstractButton*>(&control_); button && face_ == Face::Pressed)
            button->setDown(false);
    }
    ShownFace(const ShownFace&) = delete;
    ShownFace& operator=(const ShownFace&) = delete;

    // Whether the control shows the face asked for.
    bool shown() const {
        if (face_ == Face::Hover) return control_.underMouse();
        if (face_ == Face::Pressed) {
            const auto* button = qobject_cast<const QAbstractButton*>(&control_);
            return button && button->isDown();
        }
        return true;
    }

private:
    // By way of two corners of the window outside the control: the first
    // move into a window only brings the mouse into the window, and a move
    // to where the mouse already is (where an earlier test left it, over a
    // window since closed) is no move at all; of two moves to two places,
    // one brings the mouse in.
    void moveMouseTo(QPoint inControl) {
        QWidget* window = control_.window();
        const std::vector<QPoint> corners = cornersOff();
        for (std::size_t i = 0; i < std::min<std::size_t>(corners.size(), 2); ++i)
            QTest::mouseMove(window->windowHandle(), corners[i]);
        QTest::mouseMove(window->windowHandle(), control_.mapTo(window, inControl));
    }
    void moveMouseOff() {
        const std::vector<QPoint> corners = cornersOff();
        if (!corners.empty()) QTest::mouseMove(control_.window()->windowHandle(), corners.front());
    }
    // The corners of the window (a pixel in) that lie outside the control.
    // (Not 0,0: QTest moves to the window's middle for that point.)
    std::vector<QPoint> cornersOff() const {
        QWidget* window = control_.window();
        const QRect control(control_.mapTo(window, QPoint(0, 0)), control_.size());
        std::vector<QPoint> off;
        for (QPoint corner : {QPoint(1, 1), QPoint(window->width() - 2, 1), QPoint(1, window->height() - 2),
                              QPoint(window->width() - 2, window->height() - 2)})
            if (!control.contains(corner)) off.push_back(corner);
        return off;
    }

    QWidget& control_;
    Face face_;
};

// The part of a control's window around the control (4 pixels on each
// side, as far as the window reaches), as the window paints it, and where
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
    static PictureAround Of(QWidget& control, Face face) {
        const ShownFace shown(control, face);
        PictureAround picture = Of(control);
        picture.shown = shown.shown();
        return picture;
    }
    // The face alone, which the control gets back: a button pictured
    // without its caption and picture, a combo box without its chosen
    // entry, a tab bar without the caption of its current tab; a list as
    // it is.
    static PictureAround FaceOf(QWidget& control, Face face) {
        if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
            const QString caption = button->text();
            const QIcon picture = button->icon();
            button->setText(QString());
            button->setIcon(QIcon());
            PictureAround shown = Of(control, face);
            button->setText(caption);
            button->setIcon(picture);
            return shown;
        }
        if (auto* combo = qobject_cast<QComboBox*>(&control)) {
            const QSignalBlocker quiet(combo);
            const int chosen = combo->currentIndex();
            combo->setCurrentIndex(-1);
            PictureAround shown = Of(control, face);
            combo->setCurrentIndex(chosen);
            return shown;
        }
        if (auto* bar = qobject_cast<QTabBar*>(&control); bar && bar->currentIndex() >= 0) {
            const int current = bar->currentIndex();
            const QColor colour = bar->tabTextColor(current);
            bar->setTabTextColor(current, Qt::transparent);
            PictureAround shown = Of(control, face);
            bar->setTabTextColor(current, colour);
            return shown;
        }
        return Of(control, face);
    }
};

// The contrast ratio of two colours, (lighter + 0.05) / (darker + 0.05), of
// their relative luminances, as WCAG defines it.
inline double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline std::string Describe(const QRect& r) {
    std::ostringstream s;
    s << "(" << r.left() << "," << r.top() << ")-(" << r.right() << "," << r.bottom() << ")";
    return s.str();
}

// The bounds of the pixels in which two pictures differ.
inline QRect DifferenceBetween(const QImage& a, const QImage& b) {
    QRect bounds;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The pixels in which two pictures differ that are of one of the mark's
// colours in the second: the mark that the focus adds, when the first is
// the control without the focus and the second with it.
struct MarkPixels {
    std::vector<QPoint> points;
    std::vector<QRgb> colours;  // of each point, in the second picture
    QRect bounds;
    // Pixels that differ in another colour than the mark's.
    int otherChanges = 0;

    static MarkPixels Between(const QImage& without, const QImage& with, const std::vector<QRgb>& markColours) {
        MarkPixels mark;
        for (int y = 0; y < std::min(without.height(), with.height()); ++y)
            for (int x = 0; x < std::min(without.width(), with.width()); ++x) {
                const QRgb colour = with.pixel(x, y);
                if (colour == without.pixel(x, y)) continue;
                if (std::find(markColours.begin(), markColours.end(), colour) == markColours.end()) {
                    ++mark.otherChanges;
                    continue;
                }
                mark.points.emplace_back(x, y);
                mark.colours.push_back(colour);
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

    // The lowest contrast of the mark's pixels against the pixels of a
    // picture under them.
    double lowestContrastOn(const QImage& face) const {
        double lowest = 21;
        for (std::size_t i = 0; i < points.size(); ++i)
            lowest = std::min(lowest, ContrastRatio(colours[i], face.pixel(points[i])));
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

// The control in its shown and active window, pictured at rest without
// and with the focus, and its face alone (FaceOf) in each of its faces,
// without the focus. The focus goes back where it was.
struct FocusPictures {
    PictureAround without, with;
    std::vector<Face> faceKinds;
    std::vector<PictureAround> faces;  // in the order of faceKinds
    bool focused = false;

    static FocusPictures Of(QWidget& control) {
        QWidget* before = QApplication::focusWidget();
        if (before) before->clearFocus();
        FocusPictures pictures;
        pictures.without = PictureAround::Of(control);
        pictures.faceKinds = FacesOf(control);
        for (Face face : pictures.faceKinds) pictures.faces.push_back(PictureAround::FaceOf(control, face));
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
    MarkPixels mark(const QWidget& control) const {
        return MarkPixels::Between(without.image, with.image, MarkColours(control));
    }
};

// Where the mark of a control must lie, judged in its pictures: just inside
// a button's or combo box's edge (2 to 4 pixels in); around an option's or
// check box's caption, clear of its circle or box; around the circle or
// box, clear of it, when it has no caption of its own; on the outermost
// pixels of a list's rows, inside its frame; around the caption of a tab
// bar's current tab, clear of it and within the tab. Empty when it does.
inline std::string MarkPlaceFault(const QWidget& control, const FocusPictures& pictures, const QRect& mark) {
    const PictureAround& without = pictures.without;
    switch (KindOf(control)) {
    case StopKind::Button:
    case StopKind::ComboBox: {
        const QRect outer = without.control.adjusted(2, 2, -2, -2), inner = without.control.adjusted(4, 4, -4, -4);
        if (outer.contains(mark) && mark.contains(inner)) return {};
        return "the mark " + Describe(mark) + " is not just inside the edge of " + Describe(without.control);
    }
    case StopKind::OptionOrCheckBox: {
        const OptionInk ink = OptionInk::Of(without);
        if (static_cast<const QAbstractButton&>(control).text().isEmpty()) {
            if (mark.adjusted(1, 1, -1, -1).contains(ink.indicator)) return {};
            return "the mark " + Describe(mark) + " is not around the circle or box " + Describe(ink.indicator);
        }
        if (mark.contains(ink.caption) && !mark.intersects(ink.indicator)) return {};
        return "the mark " + Describe(mark) + " is not around the caption " + Describe(ink.caption) +
               " clear of the circle or box " + Describe(ink.indicator);
    }
    case StopKind::List: {
        const QRect rows =
            static_cast<const QAbstractItemView&>(control).viewport()->geometry().translated(without.control.topLeft());
        if (mark == rows) return {};
        return "the mark " + Describe(mark) + " is not on the edge of the rows " + Describe(rows);
    }
    case StopKind::TabBar: {
        const auto& bar = static_cast<const QTabBar&>(control);
        const QRect tab = bar.tabRect(bar.currentIndex()).translated(without.control.topLeft());
        const QRect caption = DifferenceBetween(without.image, pictures.faces.front().image);
        if (tab.contains(mark) && mark.adjusted(1, 1, -1, -1).contains(caption)) return {};
        return "the mark " + Describe(mark) + " is not around the caption " + Describe(caption) + " within the tab " +
               Describe(tab);
    }
    default:
        return "no mark is known for it";
    }
}

// What is wrong with the mark that the focus adds to the control, in its
// shown and active window: none, not dotted, out of place, or standing out
// less than 3:1 against a face under it (the face alone, in each face the
// control shows, without the focus). Empty when nothing is.
inline std::string FocusMarkFault(QWidget& control) {
    if (KindOf(control) == StopKind::Other || KindOf(control) == StopKind::TextBox)
        return "a control of a kind that shows no focus mark";
    const FocusPictures pictures = FocusPictures::Of(control);
    if (!pictures.focused) return "it takes no focus";
    const MarkPixels mark = pictures.mark(control);
    if (std::string fault = mark.dottedRectangleFault(); !fault.empty()) return fault;
    if (std::string fault = MarkPlaceFault(control, pictures, mark.bounds); !fault.empty()) return fault;
    for (std::size_t i = 0; i < pictures.faces.size(); ++i) {
        if (!pictures.faces[i].shown) return std::string("no face ") + NameOf(pictures.faceKinds[i]);
        const double contrast = mark.lowestContrastOn(pictures.faces[i].image);
        if (contrast < 3) {
            std::ostringstream s;
            s << "the mark stands out only " << contrast << ":1 against the face " << NameOf(pictures.faceKinds[i]);
            return s.str();
        }
    }
    return {};
}

// Every Tab stop of a shown window that can take the focus now shows the
// mark while it has it: each button, picture button, option, check box,
// list, combo box and tab bar; a text box shows its caret instead, and a
// stop of another kind is a fault. The window is made the active one for
// it (only the active window's control has the focus), the one active
// before is made so again.
inline void ExpectFocusMarkOnEveryStop(QWidget& window, const std::vector<QWidget*>& stops) {
    QWidget* active = QApplication::activeWindow();
    ActivateWindow(window);
    for (QWidget* stop : stops) {
        if (!stop->isEnabled() || KindOf(*stop) == StopKind::TextBox) continue;
        EXPECT_EQ(FocusMarkFault(*stop), "") << window.objectName().toStdString() << " "
                                               << stop->objectName().toStdString() << " ("
                                               << stop->metaObject()->className() << ")";
    }
    if (active && active != &window) ActivateWindow(*active);
}

}  // namespace trevano::testsupport
