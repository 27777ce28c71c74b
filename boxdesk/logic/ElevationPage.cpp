#include "ElevationPage.h"

#include "PrintedHeading.h"
#include "common/CodePage.h"

#include <algorithm>
#include <cmath>

namespace trevano {

namespace {

// The heading takes five lines (three empty ones, the job name, the cabinet
// and date line); the drawing keeps one more empty line clear below it.
constexpr int kHeadingLines = 6;
// 72 inches, and its millimetres compared as a float as the window's limits are.
constexpr float kLargeInches = 72;
constexpr float kLargeMillimetres = 1828.8f;
// Strokes are three printer pixels wide, pixels of a 300-dot printer: 14.4
// twips, a quarter of a millimetre.
constexpr double kStrokeTwips = 3 * 1440.0 / 300;

// How far the strokes reach from the centre, across and up or down.
struct Reach {
    double across = 0;
    double upDown = 0;
};

Reach ReachOf(const std::vector<ExactStroke>& strokes, const ElevationFrame& frame) {
    Reach reach;
    auto take = [&](double x, double y) {
        const double across = std::fabs(x - frame.centreX);
        const double upDown = std::fabs(y - frame.centreY);
        if (std::isfinite(across)) reach.across = std::max(reach.across, across);
        if (std::isfinite(upDown)) reach.upDown = std::max(reach.upDown, upDown);
    };
    for (const ExactStroke& s : strokes) {
        take(s.x1, s.y1);
        take(s.x2, s.y2);
    }
    return reach;
}

}  // namespace

// The scale of the page, in printer units per unit of the cabinet:
// 1. The printable width is 8.125 inches of paper, and one inch of paper
//    shows twelve inches of cabinet: s = width / 8.125 / 12, divided by 25.4
//    more for a cabinet in millimetres.
// 2. When the cabinet's length or its drawn height (the overhead box height
//    for an overhead cabinet) exceeds 72 inches (1828.8 millimetres), s is
//    taken at three quarters.
// 3. When the drawing at that scale would still leave its room, s is reduced
//    once more, by the one factor that brings its farthest point onto the
//    room's edge. The room is centred where the outline is: across, the
//    printable width (a kick extension counts, as it sticks out past one
//    end); up and down, from one empty line below the heading to as far
//    below the centre, which keeps the drawing clear of the listing as well.
//    The drawing stays centred; a cabinet that fits keeps the scale of 1
//    and 2.
ElevationFrame PrintedElevationFrame(const CabinetRecord& cabinet, InputScreenKind kind, const PrintArea& area) {
    const bool metric = IsMetric(cabinet);
    ElevationFrame frame;
    frame.scale = area.width / 8.125 / 12 / (metric ? 25.4 : 1.0);
    const float large = metric ? kLargeMillimetres : kLargeInches;
    if (cabinet.CabinetLength > large || DrawnHeight(cabinet, kind) > large) frame.scale *= 0.75;
    frame.centreX = area.width / 2;
    frame.centreY = area.height * 2 / 3 / 2;

    const double roomAcross = area.width / 2;
    const double roomUpDown = frame.centreY - kHeadingLines * area.lineHeight;
    if (!(roomAcross > 0) || !(roomUpDown > 0)) return frame;
    const Reach reach = ReachOf(ExactElevationStrokes(cabinet, kind, frame), frame);
    double factor = 1;
    if (reach.across > roomAcross) factor = std::min(factor, roomAcross / reach.across);
    if (reach.upDown > roomUpDown) factor = std::min(factor, roomUpDown / reach.upDown);
    frame.scale *= factor;
    return frame;
}

std::vector<PageOp> ElevationPage(const CabinetRecord& cabinet, std::string_view date, std::string_view fontName,
                                  const PrintArea& area) {
    std::vector<PageOp> page;
    PageFont font{std::string(fontName), 12, true, false};
    page.emplace_back(font);

    // The heading: three empty lines, the job name centred and underlined,
    // then the cabinet id as stored (padding and all) and the date.
    for (int i = 0; i < 3; ++i) page.emplace_back(PageTextLine{});
    const std::string jobName = Trimmed(cabinet.JobName);
    font.underline = true;
    page.emplace_back(font);
    page.emplace_back(
        PageTextLine{{{CentredJobNameColumn(static_cast<int>(jobName.size())), Windows1252ToUtf8(jobName)}}});
    font.underline = false;
    page.emplace_back(font);
    page.emplace_back(
        PageTextLine{{{10, "Cabinet: " + PrintedField(cabinet.CabinetID)}, {61, "Date: " + std::string(date)}}});
    page.emplace_back(PageStrokeWidth{kStrokeTwips});

    const InputScreenKind kind = InputScreenFor(cabinet);
    const ElevationFrame frame = PrintedElevationFrame(cabinet, kind, area);
    page.emplace_back(PageMove{0, area.height * 2 / 3});
    for (PageTextLine& line : ElevationListing(cabinet, kind)) page.emplace_back(std::move(line));
    // Every stroke needs a finite place: one without (a damaged record) is
    // no page at all rather than a page with a part missing.
    for (const ExactStroke& exact : ExactElevationStrokes(cabinet, kind, frame)) {
        Stroke stroke = InSingle(exact);
        if (!HasPlace(exact) || !HasPlace(stroke)) throw UnprintableElevation("stroke without a finite place");
        stroke.colour = StrokeColour::Black;
        page.emplace_back(stroke);
    }
    return page;
}

}  // namespace trevano
