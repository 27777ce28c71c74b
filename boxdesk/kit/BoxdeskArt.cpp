/*
 * Paints Boxdesk's cabinet art with QPainter. PaintCabinetFront draws a front view of a cabinet
 * type code from wood panels, drawer pulls and knobs. CabinetTypePicture reuses it for a pixmap
 * and PaintKitchenArt for a six-box kitchen scene. PaintTypicalBox draws a labelled oblique view
 * of a typical box, built from the cuboids and labels that DrawingOf returns. TypicalBoxParts
 * reads the same labels, so the names it lists match the arrows drawn. PaintCabinetFront,
 * PaintKitchenArt and PaintTypicalBox each save and restore the painter's state around their work.
 */
#include "BoxdeskArt.h"

#include "BoxdeskLook.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>
#include <cmath>
#include <vector>

namespace trevano {

namespace {

const QColor kWood(226, 190, 132);
const QColor kWoodLight(240, 214, 165);
const QColor kWoodDark(190, 146, 88);
const QColor kEdge(92, 58, 26);
const QColor kShadow(60, 40, 22);

// Fills r with a diagonal gradient from light to base wood and an edge. When the inset (14% of the
// shorter side) is at least 2.5, it adds a darker inner field with a light highlight. For example,
// a 40 by 100 panel gets an inset of 5.6, but one 17 wide (inset 2.38) stays flat.
void WoodPanel(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, kWoodLight);
    g.setColorAt(1, kWood);
    p.setBrush(g);
    p.setPen(QPen(kEdge, 1));
    p.drawRect(r);
    // A raised inner field, as on a shaker door.
    const double inset = std::min(r.width(), r.height()) * 0.14;
    if (inset >= 2.5) {
        const QRectF field = r.adjusted(inset, inset, -inset, -inset);
        p.setPen(QPen(kWoodDark, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(field);
        p.setPen(QPen(QColor(255, 240, 210), 1));
        // The highlight lines run one unit inside the field's top and left edges and stop one unit
        // short of the corners.
        p.drawLine(field.topLeft() + QPointF(1, 1), field.topRight() + QPointF(-1, 1));
        p.drawLine(field.topLeft() + QPointF(1, 1), field.bottomLeft() + QPointF(1, -1));
    }
}

void Knob(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(170, 170, 175));
    p.drawEllipse(c, r, r);
}

// A grey bar 2 times halfWidth long and thick high, centred on c. Its corner radius is half the
// thickness, so the ends are fully round.
void Pull(QPainter& p, QPointF c, double halfWidth, double thick) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(QColor(170, 170, 175));
    p.drawRoundedRect(QRectF(c.x() - halfWidth, c.y() - thick / 2, 2 * halfWidth, thick), thick / 2, thick / 2);
}

// Doors side by side in r; knobs near the meeting edges.
void Doors(QPainter& p, const QRectF& r, int count, bool knobsAtBottom, double gap) {
    // The width left after count minus 1 gaps is shared equally among the doors. For example, 100
    // wide with two doors and a gap of 2.5 gives 48.75 each.
    const double w = (r.width() - gap * (count - 1)) / count;
    for (int i = 0; i < count; ++i) {
        const QRectF d(r.left() + i * (w + gap), r.top(), w, r.height());
        WoodPanel(p, d);
        // A single door, and the left door of a pair, take the knob 12% in from their right edge.
        // Every later door takes it 12% in from its left edge, so a pair's knobs face the meeting
        // edges.
        const double kx = count == 1 ? d.right() - w * 0.12 : (i == 0 ? d.right() - w * 0.12 : d.left() + w * 0.12);
        const double ky = knobsAtBottom ? d.bottom() - d.height() * 0.12 : d.top() + d.height() * 0.12;
        // The knob radius follows the whole row's width: 2.5% of it, never under 1.6.
        Knob(p, QPointF(kx, ky), std::max(1.6, r.width() * 0.025));
    }
}

void Drawers(QPainter& p, const QRectF& r, int across, double gap) {
    const double w = (r.width() - gap * (across - 1)) / across;
    for (int i = 0; i < across; ++i) {
        const QRectF d(r.left() + i * (w + gap), r.top(), w, r.height());
        p.setBrush(kWoodLight);
        p.setPen(QPen(kEdge, 1));
        p.drawRect(d);
        // The pull is 36% of the drawer's width long and 16% of its height thick, at least 2.
        Pull(p, d.center(), d.width() * 0.18, std::max(2.0, d.height() * 0.16));
    }
}

}  // namespace

void PaintCabinetFront(QPainter& p, const QRectF& area, const QString& typeCode) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Codes are matched after trimming and upper-casing, so " oh2d " draws as OH2D. Any code
    // starting with OH gets overhead proportions. A code that matches none of the branches below
    // draws only the carcass, plus the kick and counter top if it is not an overhead.
    const QString code = typeCode.trimmed().toUpper();
    const bool overhead = code.startsWith(QStringLiteral("OH"));
    // Proportions: a base box is about as high as wide plus its kick, an
    // overhead box taller than wide.
    const double aspect = overhead ? 1.3 : 1.15;
    // The box takes the full height, with width height/aspect, unless that is too wide; then it
    // takes the full width. For example, in a 100 by 200 area a base box (1.15) would be 173.9
    // wide, so it becomes 100 wide and 115 high, centred.
    double h = area.height(), w = h / aspect;
    if (w > area.width()) w = area.width(), h = w * aspect;
    const QRectF box(area.center().x() - w / 2, area.center().y() - h / 2, w, h);
    // The gap between fronts, and around them inside the carcass, is 2.5% of the box width, at
    // least 1.5.
    const double gap = std::max(1.5, w * 0.025);

    QRectF body = box;
    if (!overhead) {
        // The kick takes the bottom 11% of the box height, and the fronts stand above it.
        const double kick = h * 0.11;
        body.setBottom(box.bottom() - kick);
        // The recessed kick in shadow, and a counter top over the box.
        p.setPen(Qt::NoPen);
        p.setBrush(kShadow);
        // The kick is drawn 6% in from each side. The counter top overhangs by 5% of the width on
        // each side and is 5% of the height tall, sitting above box.top().
        p.drawRect(QRectF(box.left() + w * 0.06, body.bottom(), w * 0.88, kick));
        p.setBrush(QColor(120, 120, 128));
        p.setPen(QPen(QColor(50, 50, 60), 1));
        p.drawRect(QRectF(box.left() - w * 0.05, box.top() - h * 0.05, w * 1.1, h * 0.05));
    }
    // The carcass edge around the fronts.
    p.setBrush(kWoodDark);
    p.setPen(QPen(kEdge, 1));
    p.drawRect(body);
    const QRectF inner = body.adjusted(gap, gap, -gap, -gap);

    if (code == QLatin1String("B1D")) {
        Doors(p, inner, 1, false, gap);
    } else if (code == QLatin1String("B2D")) {
        Doors(p, inner, 2, false, gap);
    } else if (code == QLatin1String("B1D1D") || code == QLatin1String("B2D1D") || code == QLatin1String("B2D2D")) {
        // The drawer row takes 22% of the inner height, and the doors fill the rest below one gap.
        // B2D2D puts two drawers across and the other two codes one. B1D1D has one door below and
        // the others two.
        const double dh = inner.height() * 0.22;
        Drawers(p, QRectF(inner.left(), inner.top(), inner.width(), dh), code == QLatin1String("B2D2D") ? 2 : 1, gap);
        Doors(p, QRectF(inner.left(), inner.top() + dh + gap, inner.width(), inner.height() - dh - gap),
              code == QLatin1String("B1D1D") ? 1 : 2, false, gap);
    } else if (code == QLatin1String("SD")) {
        // Four drawers that grow taller down the stack. The fractions sum to 1 and are taken of
        // the inner height less three gaps, so the fourth drawer ends at the inner bottom.
        const double heights[] = {0.2, 0.24, 0.27, 0.29};
        double y = inner.top();
        for (double f : heights) {
            const double dh = (inner.height() - 3 * gap) * f;
            Drawers(p, QRectF(inner.left(), y, inner.width(), dh), 1, gap);
            y += dh + gap;
        }
    } else if (code == QLatin1String("OH1D")) {
        Doors(p, inner, 1, true, gap);
    } else if (code == QLatin1String("OH2D")) {
        Doors(p, inner, 2, true, gap);
    } else if (code == QLatin1String("OHM")) {
        // Two doors fill the top 42% of the inner height, with knobs low as on the other
        // overheads. The open space below holds the oven.
        const double dh = inner.height() * 0.42;
        Doors(p, QRectF(inner.left(), inner.top(), inner.width(), dh), 2, true, gap);
        // The open microwave space with the oven in it.
        const QRectF open(inner.left(), inner.top() + dh + gap, inner.width(), inner.height() - dh - gap);
        p.setBrush(kShadow);
        p.setPen(QPen(kEdge, 1));
        p.drawRect(open);
        // The oven is inset 6% at each side and 16% at the top, and stops one unit above the open
        // space's bottom. Its window leaves 32% of the oven's width on the right for the green
        // display and the three control lines.
        const QRectF oven = open.adjusted(open.width() * 0.06, open.height() * 0.16, -open.width() * 0.06, -1);
        p.setBrush(QColor(225, 225, 230));
        p.setPen(QPen(QColor(60, 60, 70), 1));
        p.drawRoundedRect(oven, 2, 2);
        const QRectF window = oven.adjusted(oven.width() * 0.07, oven.height() * 0.15, -oven.width() * 0.32,
                                            -oven.height() * 0.15);
        p.setBrush(QColor(30, 40, 50));
        p.drawRoundedRect(window, 2, 2);
        p.setBrush(QColor(80, 160, 90));
        p.setPen(Qt::NoPen);
        // The display is 16% of the oven's width wide and 12% of its height high, placed 6% of the
        // oven's width to the right of the window.
        p.drawRect(QRectF(window.right() + oven.width() * 0.06, window.top(), oven.width() * 0.16,
                          oven.height() * 0.12));
        p.setPen(QPen(QColor(90, 90, 100), 1));
        for (int i = 0; i < 3; ++i) {
            const double y = window.top() + oven.height() * (0.26 + 0.12 * i);
            p.drawLine(QPointF(window.right() + oven.width() * 0.06, y), QPointF(oven.right() - oven.width() * 0.08, y));
        }
    }
    p.restore();
}

QPixmap CabinetTypePicture(const QString& typeCode, int width, int height) {
    QPixmap pix(width, height);
    // The pixmap starts transparent so that only the box shows. The front is painted with a margin
    // of 2 pixels at the sides and bottom and 4 at the top.
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    PaintCabinetFront(p, QRectF(2, 4, width - 4, height - 6), typeCode);
    return pix;
}

void PaintKitchenArt(QPainter& p, const QRectF& area) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Wall and floor.
    QLinearGradient wall(area.topLeft(), area.bottomLeft());
    wall.setColorAt(0, QColor(238, 242, 248));
    wall.setColorAt(1, QColor(214, 222, 234));
    p.fillRect(area, wall);
    const double floorY = area.top() + area.height() * 0.86;
    p.fillRect(QRectF(area.left(), floorY, area.width(), area.bottom() - floorY), QColor(168, 140, 110));
    // Overheads over bases, with a microwave cabinet in the middle.
    const double w = area.width() / 3.2;
    const double x0 = area.left() + (area.width() - 3 * w) / 2;
    const char* upper[] = {"OH2D", "OHM", "OH1D"};
    const char* lower[] = {"B2D1D", "SD", "B1D1D"};
    for (int i = 0; i < 3; ++i) {
        // Upper boxes take 36% of the height, starting 5% down. Lower boxes run from half-way down
        // to the floor line at 86%, so they stand on the floor.
        PaintCabinetFront(p, QRectF(x0 + i * w, area.top() + area.height() * 0.05, w, area.height() * 0.36),
                          QString::fromLatin1(upper[i]));
        PaintCabinetFront(p, QRectF(x0 + i * w, area.top() + area.height() * 0.5, w, floorY - area.top() - area.height() * 0.5),
                          QString::fromLatin1(lower[i]));
    }
    p.setPen(QPen(QColor(120, 130, 150), 1));
    p.setBrush(Qt::NoBrush);
    // The border is pulled in by one pixel on the right and bottom so that it stays inside the
    // area.
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.restore();
}

// ---------------------------------------------------------------------------
// The typical boxes: thin cuboids in an oblique projection, labelled.

namespace {

struct Vec3 {
    double x, y, z;  // inches: x to the right, y up, z into the box
};

struct Cuboid {
    Vec3 a, b;  // opposite corners, a the smaller
    QColor colour;
};

struct Label {
    QString name;
    Vec3 anchor;      // the point the arrow points to
    QPointF textAt;   // in drawing units: fractions of the area
};

// The overall width, height and depth in inches set the projection's span. Parts are drawn in
// order, so later cuboids cover earlier ones.
struct Drawing {
    double width = 0, height = 0, depth = 0;
    std::vector<Cuboid> parts;  // in drawing order, back to front
    std::vector<Label> labels;
    QString title;
};

const QColor kEndColour(231, 196, 140);
const QColor kBackColour(205, 170, 118);
const QColor kFloorColour(222, 186, 128);
const QColor kRailColour(240, 210, 160);
const QColor kKickColour(150, 112, 70);

// A 24 by 34.5 by 23.25 inch box of 0.75-inch panels. The floor sits on a 4-inch kick set back 3
// inches, and the ends run full height and depth. The sink box has one 4-inch rail at the top
// front. The plain box has a 1.5-inch top rail, a second 1.5-inch rail 6 inches below it, and a
// 6-inch partition at the centre between them.
Drawing BaseDrawing(bool sink) {
    Drawing d;
    d.width = 24, d.height = 34.5, d.depth = 23.25;
    const double t = 0.75, kick = 4, kickSet = 3;
    const double W = d.width, H = d.height, D = d.depth;
    d.parts.push_back({{t, kick + t, D - t}, {W - t, H, D}, kBackColour});                  // back
    d.parts.push_back({{0, 0, 0}, {t, H, D}, kEndColour});                                   // left end
    d.parts.push_back({{t, kick, 0}, {W - t, kick + t, D - t}, kFloorColour});               // floor
    d.parts.push_back({{t, 0, kickSet}, {W - t, kick, kickSet + t}, kKickColour});           // kick
    d.parts.push_back({{t, H - 4 - t, D - 2 * t}, {W - t, H - t, D - t}, kRailColour});      // nailer
    d.parts.push_back({{t, H - t, 0}, {W - t, H, 4}, kRailColour});                          // top support
    if (sink) {
        d.parts.push_back({{t, H - t - 4, 0}, {W - t, H - t, t}, kRailColour});              // rail
    } else {
        const double railY = H - t - 1.5 - 6;
        d.parts.push_back({{t, H - t - 1.5, 0}, {W - t, H - t, t}, kRailColour});            // top rail
        d.parts.push_back({{W / 2 - t / 2, railY + 1.5, 0}, {W / 2 + t / 2, H - t - 1.5, 8}, kEndColour});  // short partition
        d.parts.push_back({{t, railY, 0}, {W - t, railY + 1.5, t}, kRailColour});            // rail
    }
    // The right end comes last, so it is drawn over the parts whose sides reach it.
    d.parts.push_back({{W - t, 0, 0}, {W, H, D}, kEndColour});                               // right end
    if (sink) {
        // Anchors are in the box's inches and go through the projection. Text positions are
        // fractions of the paint area, so labels keep their place in the area as the box scales.
        d.labels = {{QStringLiteral("Top Support"), {W * 0.3, H, 2}, {0.05, 0.08}},
                    {QStringLiteral("Nailer"), {W * 0.6, H - 2, D - t}, {0.78, 0.05}},
                    {QStringLiteral("Rail"), {W * 0.35, H - 3, 0}, {0.02, 0.30}},
                    {QStringLiteral("Back"), {W * 0.55, H * 0.45, D - t}, {0.80, 0.30}},
                    {QStringLiteral("End"), {W, H * 0.4, D * 0.5}, {0.86, 0.55}},
                    {QStringLiteral("Floor"), {W * 0.45, kick + t, D * 0.4}, {0.02, 0.62}},
                    {QStringLiteral("Kick"), {W * 0.4, kick * 0.5, kickSet}, {0.02, 0.80}}};
        d.title = QStringLiteral("Typical European Sink Box");
    } else {
        d.labels = {{QStringLiteral("Short Partition"), {W / 2, H - 5, 4}, {0.01, 0.20}},
                    {QStringLiteral("Nailer"), {W * 0.7, H - 2, D - t}, {0.80, 0.05}},
                    {QStringLiteral("Top Support"), {W * 0.25, H, 2}, {0.02, 0.05}},
                    {QStringLiteral("Top Rail"), {W * 0.8, H - 1.5, 0}, {0.82, 0.15}},
                    {QStringLiteral("Rail"), {W * 0.2, H - t - 1.5 - 6 + 0.75, 0}, {0.02, 0.36}},
                    {QStringLiteral("Back"), {W * 0.6, H * 0.4, D - t}, {0.80, 0.30}},
                    {QStringLiteral("End"), {W, H * 0.4, D * 0.5}, {0.86, 0.55}},
                    {QStringLiteral("Floor"), {W * 0.45, kick + t, D * 0.4}, {0.02, 0.62}},
                    {QStringLiteral("Kick"), {W * 0.4, kick * 0.5, kickSet}, {0.02, 0.80}}};
        d.title = QStringLiteral("Typical European Box");
    }
    return d;
}

// A 24 by 30 by 12 inch box with no kick. It has a bottom, a back, two ends, a 3-inch nailer low
// and high at the back, and a top drawn at alpha 120 of 255.
Drawing OverheadDrawing() {
    Drawing d;
    d.width = 24, d.height = 30, d.depth = 12;
    const double t = 0.75, W = d.width, H = d.height, D = d.depth;
    d.parts.push_back({{t, t, D - t}, {W - t, H - t, D}, kBackColour});                      // back
    d.parts.push_back({{0, 0, 0}, {t, H, D}, kEndColour});                                   // left end
    d.parts.push_back({{t, 0, 0}, {W - t, t, D - t}, kFloorColour});                         // bottom
    d.parts.push_back({{t, t, D - 2 * t}, {W - t, t + 3, D - t}, kRailColour});              // lower nailer
    d.parts.push_back({{t, H - t - 3, D - 2 * t}, {W - t, H - t, D - t}, kRailColour});      // upper nailer
    QColor topColour = kFloorColour;
    topColour.setAlpha(120);  // drawn see-through, so the upper nailer shows
    d.parts.push_back({{t, H - t, 0}, {W - t, H, D - t}, topColour});                        // top
    d.parts.push_back({{W - t, 0, 0}, {W, H, D}, kEndColour});                               // right end
    d.labels = {{QStringLiteral("Top"), {W * 0.35, H, D * 0.4}, {0.05, 0.06}},
                {QStringLiteral("Upper Nailer"), {W * 0.6, H - t - 1.5, D - 2 * t}, {0.72, 0.06}},
                {QStringLiteral("End"), {W, H * 0.55, D * 0.5}, {0.86, 0.38}},
                {QStringLiteral("Back"), {W * 0.45, H * 0.5, D - t}, {0.02, 0.42}},
                {QStringLiteral("Lower Nailer"), {W * 0.6, t + 1.5, D - 2 * t}, {0.70, 0.72}},
                {QStringLiteral("Bottom"), {W * 0.3, t, D * 0.3}, {0.04, 0.78}}};
    d.title = QStringLiteral("Typical European Overhead Box");
    return d;
}

// Base is handled after the switch, so Base and any value outside the listed ones get the plain
// base box.
Drawing DrawingOf(TypicalBox kind) {
    switch (kind) {
    case TypicalBox::Sink:
        return BaseDrawing(true);
    case TypicalBox::Overhead:
        return OverheadDrawing();
    case TypicalBox::Base:
        break;
    }
    return BaseDrawing(false);
}

// Oblique projection: depth goes up and to the right at 35 degrees, half
// scale.
struct Projection {
    double scale = 1, ox = 0, oy = 0;
    QPointF operator()(const Vec3& v) const {
        // A point moves right by x plus 0.55 times z times cos 35, and up by y plus 0.55 times z
        // times sin 35, all times scale. Up is subtracted from oy because widget y grows downward.
        // With scale 1, the base box's far corner projects to about (34.5, -41.8).
        const double k = 0.55, c = std::cos(35 * M_PI / 180), s = std::sin(35 * M_PI / 180);
        return {ox + (v.x + v.z * k * c) * scale, oy - (v.y + v.z * k * s) * scale};
    }
};

// Draws the right side darkened, then the top lightened, then the front in the base colour, so the
// front covers the other two where they overlap. The left, back and bottom faces are not drawn.
void DrawCuboid(QPainter& p, const Projection& P, const Cuboid& c) {
    const Vec3 a = c.a, b = c.b;
    const QPolygonF front({P({a.x, a.y, a.z}), P({b.x, a.y, a.z}), P({b.x, b.y, a.z}), P({a.x, b.y, a.z})});
    const QPolygonF top({P({a.x, b.y, a.z}), P({b.x, b.y, a.z}), P({b.x, b.y, b.z}), P({a.x, b.y, b.z})});
    const QPolygonF side({P({b.x, a.y, a.z}), P({b.x, a.y, b.z}), P({b.x, b.y, b.z}), P({b.x, b.y, a.z})});
    p.setPen(QPen(QColor(70, 45, 20), 1.0));
    p.setBrush(c.colour.darker(118));
    p.drawPolygon(side);
    p.setBrush(c.colour.lighter(108));
    p.drawPolygon(top);
    p.setBrush(c.colour);
    p.drawPolygon(front);
}

// Draws the shaft, then, unless it is shorter than one unit, a filled head at the target 7 units
// long and 5.6 wide, in the pen's colour.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1) return;
    const QPointF u = d / len, n(-u.y(), u.x());
    const double size = 7;
    const QPolygonF head({to, to - u * size + n * size * 0.4, to - u * size - n * size * 0.4});
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
}

}  // namespace

QStringList TypicalBoxParts(TypicalBox kind) {
    QStringList out;
    for (const Label& l : DrawingOf(kind).labels) out << l.name;
    return out;
}

void PaintTypicalBox(QPainter& p, const QRectF& area, TypicalBox kind) {
    const Drawing d = DrawingOf(kind);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(area, Qt::white);

    // Fit the projected box into the middle of the area, leaving room for
    // the labels either side and the title below.
    const QRectF frame = area.adjusted(area.width() * 0.2, area.height() * 0.1, -area.width() * 0.2,
                                       -area.height() * 0.18);
    Projection unit;
    // Projecting the far corner with scale 1 and origin 0 gives the box's span on screen, since
    // the near corner is the origin. For example, the base box in a 500 by 480 area has a 300 by
    // 345.6 frame, so scale = min(300/34.5, 345.6/41.8) ≈ 8.26, set by the height.
    const QPointF far = unit({d.width, d.height, d.depth});
    const double spanX = far.x(), spanY = -far.y();
    Projection P;
    P.scale = std::min(frame.width() / spanX, frame.height() / spanY);
    P.ox = frame.left() + (frame.width() - spanX * P.scale) / 2;
    // oy is the frame's bottom, moved up by half the unused height, because projected y grows
    // upward from it.
    P.oy = frame.bottom() - (frame.height() - spanY * P.scale) / 2;
    for (const Cuboid& c : d.parts) DrawCuboid(p, P, c);

    QFont f = MsSansSerifFont(9, true);
    // Label text is 1/38 of the area's height in pixels, never under 9.
    f.setPixelSize(std::max(9, int(area.height() / 38)));
    p.setFont(f);
    const QFontMetricsF fm(f);
    for (const Label& l : d.labels) {
        const QPointF at(area.left() + l.textAt.x() * area.width(), area.top() + l.textAt.y() * area.height());
        // The text box is as wide as the name plus 4 pixels, so the arrow starts just beside the
        // words.
        const QRectF textBox(at, QSizeF(fm.horizontalAdvance(l.name) + 4, fm.height()));
        p.setPen(QColor(0, 0, 128));
        p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, l.name);
        const QPointF target = P(l.anchor);
        // The arrow leaves from the side of the label that faces the target.
        const QPointF from(target.x() < textBox.center().x() ? textBox.left() - 2 : textBox.right() + 2,
                           textBox.center().y());
        p.setPen(QPen(QColor(180, 0, 0), 1.2));
        Arrow(p, from, target);
    }

    QFont tf = TimesNewRomanFont(14, true, true);
    // The title is 1/24 of the area's height in pixels, never under 12.
    tf.setPixelSize(std::max(12, int(area.height() / 24)));
    p.setFont(tf);
    p.setPen(QColor(0, 0, 0));
    // The title is centred in a band 10% of the height tall, whose top is 12% of the height above
    // the bottom.
    p.drawText(QRectF(area.left(), area.bottom() - area.height() * 0.12, area.width(), area.height() * 0.1),
               Qt::AlignCenter, d.title);
    p.restore();
}

}  // namespace trevano
