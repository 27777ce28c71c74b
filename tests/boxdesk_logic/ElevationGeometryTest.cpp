// The front elevations as strokes: which lines each kind of cabinet gets,
// where they stand, and the scale and centring of the elevation window.

#include "boxdesk/logic/ElevationGeometry.h"
#include "tests/boxdesk_logic/ElevationCabinets.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace trevano {

// Google Test finds this overload through the namespace of Stroke and uses it to print a failing
// stroke as its two end points, with " fg" added for a foreground stroke.
void PrintTo(const Stroke& s, std::ostream* os) {
    *os << "(" << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ")"
        << (s.colour == StrokeColour::Foreground ? " fg" : "");
}

namespace {

using Strokes = std::vector<Stroke>;
using testing::ElevationBase;
using testing::ElevationOverhead;
using testing::ElevationStack;

constexpr auto kFg = StrokeColour::Foreground;

// Draws a cabinet in the screen frame that ScreenElevationFrame gives for the same cabinet and
// kind, so the frame and the strokes always agree.
Strokes OnScreen(const CabinetRecord& c, InputScreenKind kind) {
    return ElevationStrokes(c, kind, ScreenElevationFrame(c, kind));
}

// Returns up to count strokes starting at index from. A start past the end gives an empty list,
// and the end is clamped to the size, so Slice(s, 8, 99) means every stroke from the ninth on.
Strokes Slice(const Strokes& s, std::size_t from, std::size_t count) {
    if (from >= s.size()) return {};
    return Strokes(s.begin() + from, s.begin() + std::min(s.size(), from + count));
}

// Across the inside of the example box (inner faces of the ends at 214.5
// and 385.5) at height y.
Stroke Across(float y, StrokeColour colour = StrokeColour::Black) { return {214.5f, y, 385.5f, y, colour}; }

// With 'D', 'F' or a blank unit, the screen draws 6 units to the inch while the length is at most
// 96 and the drawn height at most 60, and 3 once either is exceeded. 'M' divides by 25.4, so
// 2438.4 mm counts as 96 inches. Overhead cases test OHCabinetHeight, and base and drawer cases
// test CabinetHeight.
TEST(ScreenElevation, ScaleByUnitsLengthAndDrawnHeight) {
    struct Case {
        char units;
        float length, height, ohHeight;
        InputScreenKind kind;
        double scale;
    } const cases[] = {
        {'D', 96, 60, 0, InputScreenKind::Base, 6},
        {'F', 96, 60, 0, InputScreenKind::Drawers, 6},
        {'F', 96, 60.01f, 0, InputScreenKind::Base, 3},
        {'D', 96.5f, 60, 0, InputScreenKind::Base, 3},
        {'M', 2438.4f, 1524, 0, InputScreenKind::Base, 6 / 25.4},
        {'M', 2438.5f, 1524, 0, InputScreenKind::Base, 3 / 25.4},
        {'M', 2438.4f, 1524.1f, 0, InputScreenKind::Drawers, 3 / 25.4},
        // An overhead cabinet tests its own box height, not the base one.
        {'F', 96, 100, 60, InputScreenKind::Overhead, 6},
        {'F', 30, 0, 61, InputScreenKind::Overhead, 3},
        {'F', 97, 0, 30, InputScreenKind::Overhead, 3},
        {'F', 30, 30, 100, InputScreenKind::Base, 6},
        {'M', 2438.4f, 0, 1524, InputScreenKind::Overhead, 6 / 25.4},
        {' ', 30, 30, 0, InputScreenKind::Base, 6},
    };
    for (const Case& c : cases) {
        // Value-initialised, so every field but the four set below is zero.
        CabinetRecord r{};
        r.Units[0] = c.units;
        r.CabinetLength = c.length;
        r.CabinetHeight = c.height;
        r.OHCabinetHeight = c.ohHeight;
        EXPECT_DOUBLE_EQ(ScreenElevationScale(r, c.kind), c.scale) << c.units << " " << c.length << " " << c.height;
    }
}

// 48 by 36 inches at 6 units is 288 by 216. Centred on x 300 this gives 156 to 444, and centred on
// y 187 it gives 79 to 295.
TEST(ScreenElevation, OutlineCentredOnThePicture) {
    CabinetRecord r = ElevationBase();
    r.CabinetLength = 48;
    r.CabinetHeight = 36;
    const ElevationOutline o = OutlineOf(r, InputScreenKind::Base, ScreenElevationFrame(r, InputScreenKind::Base));
    EXPECT_EQ(o.x0, 156);
    EXPECT_EQ(o.x1, 444);
    EXPECT_EQ(o.y0, 79);
    EXPECT_EQ(o.y1, 295);

    // 96 by 60 inches nearly fills the picture; in millimetres the same.
    CabinetRecord big = ElevationOverhead();
    big.CabinetLength = 96;
    big.OHCabinetHeight = 60;
    const Strokes inches = OnScreen(big, InputScreenKind::Overhead);
    // 96 inches at 6 units is 576 wide, so 12 to 588. 60 inches is 360 high, so 7 to 367 about the
    // same centre. Stroke 0 is the top edge and stroke 3 the bottom edge.
    EXPECT_EQ(inches[0], (Stroke{12, 7, 588, 7}));
    EXPECT_EQ(inches[3], (Stroke{12, 367, 588, 367}));
    SetText(big.Units, "M");
    big.CabinetLength = 2438.4f;
    big.OHCabinetHeight = 1524;
    const Strokes mm = OnScreen(big, InputScreenKind::Overhead);
    // Millimetres pass through a division by 25.4, so they match only to a tolerance.
    EXPECT_NEAR(mm[0].x1, 12, 1e-3);
    EXPECT_NEAR(mm[3].x2, 588, 1e-3);
    EXPECT_NEAR(mm[3].y1, 367, 1e-3);
}

TEST(BaseElevation, CarcaseByKickExtension) {
    // 30 x 34.5 at six units to the inch: x0 210, x1 390, y0 83.5, y1 290.5;
    // ends 4.5, kick 24, floor 4.5.
    const Strokes none = {
        {210, 83.5f, 390, 83.5f},   {210, 83.5f, 210, 290.5f},       {390, 83.5f, 390, 290.5f},
        {210, 290.5f, 390, 290.5f}, {214.5f, 83.5f, 214.5f, 266.5f}, {385.5f, 83.5f, 385.5f, 266.5f},
        {210, 266.5f, 390, 266.5f}, {214.5f, 262, 385.5f, 262},
    };
    const Strokes left = {
        {210, 83.5f, 390, 83.5f},   {210, 83.5f, 210, 266.5f},       {390, 83.5f, 390, 290.5f},
        {192, 290.5f, 390, 290.5f}, {214.5f, 83.5f, 214.5f, 266.5f}, {385.5f, 83.5f, 385.5f, 266.5f},
        {192, 266.5f, 390, 266.5f}, {214.5f, 262, 385.5f, 262},      {192, 266.5f, 192, 290.5f},
    };
    const Strokes right = {
        {210, 83.5f, 390, 83.5f},   {210, 83.5f, 210, 290.5f},       {390, 83.5f, 390, 266.5f},
        {210, 290.5f, 408, 290.5f}, {214.5f, 83.5f, 214.5f, 266.5f}, {385.5f, 83.5f, 385.5f, 266.5f},
        {210, 266.5f, 408, 266.5f}, {214.5f, 262, 385.5f, 262},      {408, 266.5f, 408, 290.5f},
    };
    // Each case refers to one of the stroke lists above, and those lists outlive the array.
    struct Case {
        float extension;
        const char* side;
        const Strokes& carcase;
    } const cases[] = {
        {0, "", none},  {0, "L", none},  {-3, "L", none}, {-3, "R", none},
        {3, "L", left}, {3, "R", right}, {3, " ", right}, {3, "l", right},
    };
    for (const Case& c : cases) {
        CabinetRecord r = ElevationBase("B1D");
        r.KickExtension = c.extension;
        SetText(r.KickExtensionSide, c.side);
        const Strokes s = OnScreen(r, InputScreenKind::Base);
        EXPECT_EQ(Slice(s, 0, c.carcase.size()), c.carcase) << c.extension << " '" << c.side << "'";
        EXPECT_EQ(s.size(), c.carcase.size() + 1) << "carcase and the top rail line";
    }
}

// Each unit becomes 6 units, so 83.5 + 9 = 92.5, 92.5 + 36 = 128.5 and 128.5 + 6 = 134.5.
TEST(BaseElevation, FrontLinesByTypeAndSink) {
    // Top rail 9, drawer opening 36, rail 6 at six units to the inch.
    const Stroke topRail = Across(92.5f), openingBottom = Across(128.5f), railBottom = Across(134.5f);
    // The partition is 1.5 units wide (a quarter inch) and centred on x 300, the middle of 210 to
    // 390.
    const Stroke partitionLeft{299.25f, 92.5f, 299.25f, 128.5f}, partitionRight{300.75f, 92.5f, 300.75f, 128.5f};
    struct Case {
        const char* type;
        const char* sink;
        Strokes front;
    } const cases[] = {
        {"B1D", "N", {topRail}},
        {"B2D", "N", {topRail}},
        {"B1D1D", "N", {topRail, openingBottom, railBottom}},
        {"B2D1D", "N", {topRail, openingBottom, railBottom}},
        {"B2D2D", "N", {topRail, openingBottom, railBottom, partitionLeft, partitionRight}},
        {"B2D2D", "Y", {railBottom}},
        {"B2D1D", "Y", {railBottom}},
        {"B1D1D", "Y", {railBottom}},
        {"B1D", "Y", {}},
        {"B2D", "Y", {}},
        // Any letter but "N" is a sink; a code outside the five is door-only.
        {"B1D1D", " ", {railBottom}},
        {"X", "N", {topRail}},
        {"", "N", {topRail}},
        {"X", "Y", {}},
    };
    for (const Case& c : cases) {
        const Strokes s = OnScreen(ElevationBase(c.type, c.sink), InputScreenKind::Base);
        // The default base has no kick extension, so the front lines start after its eight carcase
        // strokes.
        EXPECT_EQ(Slice(s, 8, 99), c.front) << c.type << " sink " << c.sink;
    }
}

// With a kick extension the carcase has nine strokes. Then come the top rail, the opening bottom
// and the rail bottom, so the two partition faces are strokes 12 and 13, and at zero thickness
// both lie on x 300.
TEST(BaseElevation, PartitionOfZeroThicknessOnTheCentreLine) {
    CabinetRecord r = ElevationBase("B2D2D");
    r.PartitionThickness = 0;
    r.KickExtension = 2;
    const Strokes s = OnScreen(r, InputScreenKind::Base);
    ASSERT_EQ(s.size(), 14u);
    EXPECT_EQ(s[12], (Stroke{300, 92.5f, 300, 128.5f}));
    EXPECT_EQ(s[13], (Stroke{300, 92.5f, 300, 128.5f}));
}

// Every metric field is the inch value times 25.4, for example 762 = 30 and 876.3 = 34.5. At
// 6/25.4 units to the millimetre the strokes must match the inch drawing.
TEST(BaseElevation, MetricDrawnAsTheSameCabinetInInches) {
    CabinetRecord r = ElevationBase("B1D1D");
    SetText(r.Units, "M");
    r.CabinetLength = 762;
    r.CabinetHeight = 876.3f;
    r.EndThickness = 19.05f;
    r.KickHeight = 101.6f;
    r.FloorThickness = 19.05f;
    r.TopRailHeight = 38.1f;
    r.DrawerOpeningHeight = 152.4f;
    r.RailHeight = 25.4f;
    const Strokes metric = OnScreen(r, InputScreenKind::Base);
    const Strokes inches = OnScreen(ElevationBase("B1D1D"), InputScreenKind::Base);
    ASSERT_EQ(metric.size(), inches.size());
    for (std::size_t i = 0; i < metric.size(); ++i) {
        EXPECT_NEAR(metric[i].x1, inches[i].x1, 1e-3) << i;
        EXPECT_NEAR(metric[i].y1, inches[i].y1, 1e-3) << i;
        EXPECT_NEAR(metric[i].x2, inches[i].x2, 1e-3) << i;
        EXPECT_NEAR(metric[i].y2, inches[i].y2, 1e-3) << i;
    }
}

// A stack of drawers draws its top rail first, in the foreground colour, and then the same carcase
// as a base cabinet.
TEST(StackOfDrawersElevation, TopRailThenCarcaseThenRails) {
    CabinetRecord r = ElevationStack(1);
    r.KickExtension = 2;
    SetText(r.KickExtensionSide, "L");
    // An extension of 2 inches on the left: 12 units past x0 = 210.
    const Strokes expected = {
        Across(92.5f, kFg),
        {210, 83.5f, 390, 83.5f},
        {210, 83.5f, 210, 266.5f},
        {390, 83.5f, 390, 290.5f},
        {198, 290.5f, 390, 290.5f},
        {214.5f, 83.5f, 214.5f, 266.5f},
        {385.5f, 83.5f, 385.5f, 266.5f},
        {198, 266.5f, 390, 266.5f},
        {214.5f, 262, 385.5f, 262},
        {198, 266.5f, 198, 290.5f},
    };
    EXPECT_EQ(OnScreen(r, InputScreenKind::Drawers), expected);
}

TEST(StackOfDrawersElevation, RailsByOpeningsAndCount) {
    // Middle opening 7.125 -> 42.75 units, rail 6; the top rail ends at
    // 92.5; a top opening of 6 ends at 128.5 and its rail at 134.5; a bottom
    // opening of 10 sits on the floor top (262), its rail from 196 to 202.
    struct Case {
        short count;
        float top, bottom;
        std::vector<float> rails;
    } const cases[] = {
        {1, 0, 0, {}},
        {3, 0, 0, {135.25f, 141.25f, 184, 190}},
        {1, 6, 0, {128.5f, 134.5f}},
        {2, 6, 0, {177.25f, 183.25f, 128.5f, 134.5f}},
        {1, 0, 10, {196, 202}},
        {2, 0, 10, {135.25f, 141.25f, 196, 202}},
        {2, 6, 10, {177.25f, 183.25f, 128.5f, 134.5f, 196, 202}},
        {3, -1, 0, {}},
        {3, 0, -1, {}},
        {3, 6, -1, {}},
        // A count of 0 or less draws no middle opening.
        {0, 0, 0, {}},
        {-4, 6, 0, {128.5f, 134.5f}},
    };
    for (const Case& c : cases) {
        const Strokes s = OnScreen(ElevationStack(c.count, c.top, c.bottom), InputScreenKind::Drawers);
        Strokes expected;
        for (float y : c.rails) expected.push_back(Across(y, kFg));
        // Rails begin after the top rail and the eight carcase strokes.
        EXPECT_EQ(Slice(s, 9, 999), expected) << c.count << " top " << c.top << " bottom " << c.bottom;
    }
}

TEST(StackOfDrawersElevation, MiddleOpeningFollowsTheComputedFront) {
    CabinetRecord r = ElevationStack(2);
    r.MiddleFrontHeight = 10;
    // A middle front of 10 gives an opening of 9.125. Its rail therefore starts at 92.5 + 6 ×
    // 9.125 = 147.25, and s[9] and s[10] are that one rail's two faces.
    EXPECT_FLOAT_EQ(MiddleDrawerOpening(r), 9.125f);
    const Strokes s = OnScreen(r, InputScreenKind::Drawers);
    ASSERT_EQ(s.size(), 11u);
    EXPECT_EQ(s[9], Across(92.5f + 6 * 9.125f, kFg));
}

// At 0.75 inch, or 4.5 units, the inside lines are the top face of the bottom (277 - 4.5) and the
// underside of the top (97 + 4.5). "OHM" adds the opening top, 90 above the bottom (182.5), and
// the shelf's top face 4.5 higher (178).
TEST(OverheadElevation, MicrowaveCabinetExample) {
    // 30 x 30, thicknesses 0.75, opening 15: x0 210, x1 390, y0 97, y1 277.
    const Strokes carcase = {
        {210, 97, 390, 97},        {210, 97, 210, 277},       {390, 97, 390, 277}, {210, 277, 390, 277},
        {214.5f, 97, 214.5f, 277}, {385.5f, 97, 385.5f, 277}, Across(272.5f),      Across(101.5f),
    };
    Strokes microwave = carcase;
    microwave.push_back(Across(182.5f));
    microwave.push_back(Across(178));
    struct Case {
        const char* type;
        const Strokes& strokes;
    } const cases[] = {
        {"OHM", microwave}, {"OHM  ", microwave}, {"OH1D", carcase}, {"OH2D", carcase}, {"ohm", carcase}, {"", carcase},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OnScreen(ElevationOverhead(c.type), InputScreenKind::Overhead), c.strokes) << c.type;
}

// Ends 5/8, top 3/4 and bottom 1/2 apart: at 6 units an inch the ends are
// 3.75 thick (inner faces at 213.75 and 386.25), the top 4.5 (101.5), the
// bottom 3 (274); the fixed shelf is as thick as the bottom, so its
// underside stands 90 above the bottom (184) and its top face 3 higher (181).
TEST(OverheadElevation, FixedShelfAsThickAsTheBottom) {
    CabinetRecord r = ElevationOverhead("OHM");
    r.OHEndThickness = 0.625f;
    r.OHTopThickness = 0.75f;
    r.OHBottomThickness = 0.5f;
    // Inside lines of this cabinet span the inner faces of its thinner ends.
    const auto across = [](float y) { return Stroke{213.75f, y, 386.25f, y}; };
    const Strokes expected = {
        {210, 97, 390, 97},          {210, 97, 210, 277},         {390, 97, 390, 277}, {210, 277, 390, 277},
        {213.75f, 97, 213.75f, 277}, {386.25f, 97, 386.25f, 277}, across(274),         across(101.5f),
        across(184),                 across(181),
    };
    EXPECT_EQ(OnScreen(r, InputScreenKind::Overhead), expected);
}

// With every thickness zero, the inner faces fall on the outline. The opening and shelf lines then
// land on the bottom edge, and the count still stays at ten.
TEST(OverheadElevation, ZeroThicknessesAndOpening) {
    CabinetRecord r = ElevationOverhead("OHM");
    r.OHEndThickness = 0;
    r.OHTopThickness = 0;
    r.OHBottomThickness = 0;
    r.MicrowaveOpening = 0;
    r.CabinetHeight = 200;  // the base height plays no part
    const Strokes s = OnScreen(r, InputScreenKind::Overhead);
    ASSERT_EQ(s.size(), 10u);
    EXPECT_EQ(s[4], (Stroke{210, 97, 210, 277}));
    EXPECT_EQ(s[6], (Stroke{210, 277, 390, 277}));
    EXPECT_EQ(s[7], (Stroke{210, 97, 390, 97}));
    EXPECT_EQ(s[8], s[6]);
    EXPECT_EQ(s[9], s[6]);
}

}  // namespace
}  // namespace trevano
