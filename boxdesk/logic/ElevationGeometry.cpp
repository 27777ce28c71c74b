#include "ElevationGeometry.h"

#include <cmath>
#include <string>
#include <string_view>

namespace trevano {

namespace {

template <class AnyStroke>
bool EveryEndFinite(const AnyStroke& s) {
    return std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2);
}

}  // namespace

bool HasPlace(const Stroke& s) { return EveryEndFinite(s); }
bool HasPlace(const ExactStroke& s) { return EveryEndFinite(s); }

Stroke InSingle(const ExactStroke& s) {
    return {static_cast<float>(s.x1), static_cast<float>(s.y1), static_cast<float>(s.x2), static_cast<float>(s.y2),
            s.colour};
}

bool IsMetric(const CabinetRecord& cabinet) { return cabinet.Units[0] == 'M'; }

float DrawnHeight(const CabinetRecord& cabinet, InputScreenKind kind) {
    return kind == InputScreenKind::Overhead ? cabinet.OHCabinetHeight : cabinet.CabinetHeight;
}

float MiddleDrawerOpening(const CabinetRecord& cabinet) {
    return static_cast<float>(static_cast<double>(cabinet.MiddleFrontHeight) - cabinet.FrontOverlayBottom -
                              cabinet.FrontOverlayTop);
}

ElevationOutline OutlineOf(const CabinetRecord& cabinet, InputScreenKind kind, const ElevationFrame& frame) {
    const double L = frame.scale * cabinet.CabinetLength;
    const double H = frame.scale * DrawnHeight(cabinet, kind);
    ElevationOutline o;
    o.x0 = frame.centreX - L / 2;
    o.y0 = frame.centreY - H / 2;
    o.x1 = o.x0 + L;
    o.y1 = o.y0 + H;
    return o;
}

double ScreenElevationScale(const CabinetRecord& cabinet, InputScreenKind kind) {
    const float height = DrawnHeight(cabinet, kind);
    const float length = cabinet.CabinetLength;
    if (IsMetric(cabinet)) {
        const bool large = height > 1524.0f || length > 2438.4f;
        return (large ? 3.0 : 6.0) / 25.4;
    }
    return height > 60.0f || length > 96.0f ? 3.0 : 6.0;
}

ElevationFrame ScreenElevationFrame(const CabinetRecord& cabinet, InputScreenKind kind) {
    return {ScreenElevationScale(cabinet, kind), 300.0, 187.0};
}

namespace {

class StrokeList {
public:
    explicit StrokeList(std::vector<ExactStroke>& out) : out_(out) {}
    void colour(StrokeColour c) { colour_ = c; }
    void add(double x1, double y1, double x2, double y2) { out_.push_back({x1, y1, x2, y2, colour_}); }

private:
    std::vector<ExactStroke>& out_;
    StrokeColour colour_ = StrokeColour::Black;
};

enum class KickSide { None, Left, Right };

// An extension counts when its length is over 0; it lies on the left for
// side "L" and on the right for any other side, blank included.
KickSide KickSideOf(const CabinetRecord& cabinet) {
    if (!(cabinet.KickExtension > 0)) return KickSide::None;
    return cabinet.KickExtensionSide[0] == 'L' ? KickSide::Left : KickSide::Right;
}

// The box of a cabinet standing on a toe kick (base cabinets and stacks of
// drawers): the outline, the inner faces of the ends down to the kick, the
// top of the kick and the top of the floor. With an extension, the outer edge
// on its side stops at the top of the kick, the floor line and the kick top
// run on past that end, and a short vertical closes them there.
void AddKickedCarcase(StrokeList& s, const CabinetRecord& c, const ElevationOutline& o, double scale) {
    const double E = scale * c.EndThickness;
    const double K = scale * c.KickHeight;
    const double F = scale * c.FloorThickness;
    const double X = scale * c.KickExtension;
    const KickSide side = KickSideOf(c);
    const double kickLeft = side == KickSide::Left ? o.x0 - X : o.x0;
    const double kickRight = side == KickSide::Right ? o.x1 + X : o.x1;
    s.add(o.x0, o.y0, o.x1, o.y0);
    s.add(o.x0, o.y0, o.x0, side == KickSide::Left ? o.y1 - K : o.y1);
    s.add(o.x1, o.y0, o.x1, side == KickSide::Right ? o.y1 - K : o.y1);
    s.add(kickLeft, o.y1, kickRight, o.y1);
    s.add(o.x0 + E, o.y0, o.x0 + E, o.y1 - K);
    s.add(o.x1 - E, o.y0, o.x1 - E, o.y1 - K);
    s.add(kickLeft, o.y1 - K, kickRight, o.y1 - K);
    s.add(o.x0 + E, o.y1 - K - F, o.x1 - E, o.y1 - K - F);
    if (side == KickSide::Left) s.add(o.x0 - X, o.y1 - K, o.x0 - X, o.y1);
    if (side == KickSide::Right) s.add(o.x1 + X, o.y1 - K, o.x1 + X, o.y1);
}

// A line across the inside of the box, between the inner faces of the ends.
void AddAcross(StrokeList& s, const ElevationOutline& o, double E, double y) { s.add(o.x0 + E, y, o.x1 - E, y); }

void AddBaseFront(StrokeList& s, const CabinetRecord& c, const ElevationOutline& o, const ElevationFrame& f) {
    const double E = f.scale * c.EndThickness;
    const double TR = f.scale * c.TopRailHeight;
    const double DO = f.scale * c.DrawerOpeningHeight;
    const double R = f.scale * c.RailHeight;
    const double P = f.scale * c.PartitionThickness;
    const std::string type = Trimmed(c.CabinetType);
    const bool twoDrawers = type == "B2D2D";
    const bool drawer = twoDrawers || type == "B1D1D" || type == "B2D1D";
    if (c.SinkBox[0] != 'N') {
        // A sink's front rail takes the place of the top rail, the drawer
        // opening and the rail: only its bottom edge is drawn.
        if (drawer) AddAcross(s, o, E, o.y0 + TR + DO + R);
        return;
    }
    AddAcross(s, o, E, o.y0 + TR);
    if (!drawer) return;
    AddAcross(s, o, E, o.y0 + TR + DO);
    AddAcross(s, o, E, o.y0 + TR + DO + R);
    if (!twoDrawers) return;
    // The short partition between the two drawers, centred on the cabinet.
    s.add(f.centreX - P / 2, o.y0 + TR, f.centreX - P / 2, o.y0 + TR + DO);
    s.add(f.centreX + P / 2, o.y0 + TR, f.centreX + P / 2, o.y0 + TR + DO);
}

void AddBase(StrokeList& s, const CabinetRecord& c, const ElevationFrame& f) {
    const ElevationOutline o = OutlineOf(c, InputScreenKind::Base, f);
    AddKickedCarcase(s, c, o, f.scale);
    AddBaseFront(s, c, o, f);
}

// The rails between the drawer openings: a run of equal middle openings,
// each followed by its rail, then the rail under a top opening and the rail
// over a bottom opening when the stack has them. Each line is placed by its
// own formula; the computation decides whether they meet.
void AddDrawerRails(StrokeList& s, const CabinetRecord& c, const ElevationOutline& o, double scale) {
    const double E = scale * c.EndThickness;
    const double TR = scale * c.TopRailHeight;
    const double R = scale * c.RailHeight;
    const double K = scale * c.KickHeight;
    const double DO = scale * c.DrawerOpeningHeight;
    const double F = scale * c.FloorThickness;
    const double M = scale * MiddleDrawerOpening(c);
    const double B = scale * c.BottomOpeningHeight;
    const float top = c.DrawerOpeningHeight;
    const float bottom = c.BottomOpeningHeight;
    const bool topOpening = top > 0;
    const bool bottomOpening = bottom > 0;
    // A negative (or unreadable) opening height draws no rail at all.
    if (!(top == 0 || topOpening) || !(bottom == 0 || bottomOpening)) return;
    double y = topOpening ? o.y0 + TR + DO + R : o.y0 + TR;
    for (int i = 1; i < c.RemainingDrawers; ++i) {
        y += M;
        AddAcross(s, o, E, y);
        y += R;
        AddAcross(s, o, E, y);
    }
    if (topOpening) {
        AddAcross(s, o, E, o.y0 + TR + DO);
        AddAcross(s, o, E, o.y0 + TR + DO + R);
    }
    if (bottomOpening) {
        AddAcross(s, o, E, o.y1 - (K + F + B + R));
        AddAcross(s, o, E, o.y1 - (K + F + B));
    }
}

void AddStackOfDrawers(StrokeList& s, const CabinetRecord& c, const ElevationFrame& f) {
    const ElevationOutline o = OutlineOf(c, InputScreenKind::Drawers, f);
    s.colour(StrokeColour::Foreground);
    AddAcross(s, o, f.scale * c.EndThickness, o.y0 + f.scale * c.TopRailHeight);
    s.colour(StrokeColour::Black);
    AddKickedCarcase(s, c, o, f.scale);
    s.colour(StrokeColour::Foreground);
    AddDrawerRails(s, c, o, f.scale);
}

// The overhead box: ends full height, the top and the bottom between them;
// a microwave cabinet adds its fixed shelf, as thick as the bottom, standing
// on the microwave opening.
void AddOverhead(StrokeList& s, const CabinetRecord& c, const ElevationFrame& f) {
    const ElevationOutline o = OutlineOf(c, InputScreenKind::Overhead, f);
    const double E = f.scale * c.OHEndThickness;
    const double T = f.scale * c.OHTopThickness;
    const double B = f.scale * c.OHBottomThickness;
    const double M = f.scale * c.MicrowaveOpening;
    s.add(o.x0, o.y0, o.x1, o.y0);
    s.add(o.x0, o.y0, o.x0, o.y1);
    s.add(o.x1, o.y0, o.x1, o.y1);
    s.add(o.x0, o.y1, o.x1, o.y1);
    s.add(o.x0 + E, o.y0, o.x0 + E, o.y1);
    s.add(o.x1 - E, o.y0, o.x1 - E, o.y1);
    AddAcross(s, o, E, o.y1 - B);
    AddAcross(s, o, E, o.y0 + T);
    if (Trimmed(c.CabinetType) != "OHM") return;
    AddAcross(s, o, E, o.y1 - B - M);
    AddAcross(s, o, E, o.y1 - 2 * B - M);
}

}  // namespace

std::vector<ExactStroke> ExactElevationStrokes(const CabinetRecord& cabinet, InputScreenKind kind,
                                               const ElevationFrame& frame) {
    std::vector<ExactStroke> strokes;
    StrokeList list(strokes);
    switch (kind) {
    case InputScreenKind::Base:
        AddBase(list, cabinet, frame);
        break;
    case InputScreenKind::Drawers:
        AddStackOfDrawers(list, cabinet, frame);
        break;
    case InputScreenKind::Overhead:
        AddOverhead(list, cabinet, frame);
        break;
    }
    return strokes;
}

std::vector<Stroke> ElevationStrokes(const CabinetRecord& cabinet, InputScreenKind kind, const ElevationFrame& frame) {
    const std::vector<ExactStroke> exact = ExactElevationStrokes(cabinet, kind, frame);
    std::vector<Stroke> strokes;
    strokes.reserve(exact.size());
    for (const ExactStroke& s : exact) strokes.push_back(InSingle(s));
    return strokes;
}

}  // namespace trevano
