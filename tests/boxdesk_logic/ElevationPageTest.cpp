// The printed elevation page as data: heading, listing lines and columns for
// each kind of cabinet, the scale with its reductions, and the strokes.

#include "boxdesk/logic/ElevationPage.h"
#include "tests/boxdesk_logic/ElevationCabinets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace trevano {
namespace {

using Lines = std::vector<std::string>;
using testing::ElevationBase;
using testing::ElevationOverhead;
using testing::ElevationStack;

// A page of 4800 by 6300 printer units with lines 100 high.
constexpr PrintArea kArea{4800, 6300, 100};
constexpr double kInch = 4800 / 8.125 / 12;  // printer units per inch of cabinet

// A line as it stands on paper: each text from its column on.
std::string Rendered(const PageTextLine& line) {
    std::string text;
    for (const TabText& item : line.items) {
        if (text.size() < std::size_t(item.column - 1)) text.resize(item.column - 1, ' ');
        text += item.text;
    }
    return text;
}

Lines ListingOf(const CabinetRecord& c) {
    Lines lines;
    for (const PageTextLine& line : ElevationListing(c, InputScreenFor(c))) lines.push_back(Rendered(line));
    return lines;
}

std::vector<Stroke> PageStrokes(const std::vector<PageOp>& page) {
    std::vector<Stroke> strokes;
    for (const PageOp& op : page)
        if (const Stroke* s = std::get_if<Stroke>(&op)) strokes.push_back(*s);
    return strokes;
}

const std::string kAt10(9, ' ');

TEST(ElevationPage, KindByTrimmedOrientationAndType) {
    struct Case {
        const char* orientation;
        const char* type;
        InputScreenKind kind;
    } const cases[] = {
        {"B", "SD", InputScreenKind::Drawers},  {"B", "SD   ", InputScreenKind::Drawers},
        {"B", "B2D2D", InputScreenKind::Base},  {"B", "", InputScreenKind::Base},
        {"B", "OHM", InputScreenKind::Base},    {"O", "OHM", InputScreenKind::Overhead},
        {"O", "SD", InputScreenKind::Overhead}, {"", "B1D", InputScreenKind::Overhead},
        {"b", "SD", InputScreenKind::Overhead},
    };
    for (const Case& c : cases) {
        CabinetRecord r{};
        SetText(r.Orientation, c.orientation);
        SetText(r.CabinetType, c.type);
        EXPECT_EQ(InputScreenFor(r), c.kind) << c.orientation << "/" << c.type;
    }
    CabinetRecord zeroFilled{};
    EXPECT_EQ(InputScreenFor(zeroFilled), InputScreenKind::Overhead);
}

TEST(ElevationPage, HeadingThenListingFromTwoThirdsDown) {
    CabinetRecord c = ElevationBase();
    SetText(c.JobName, "  SMITH KITCHEN");
    const std::vector<PageOp> page = ElevationPage(c, "12/12/2026", "Courier New", kArea);
    const PageFont plain{"Courier New", 12, true, false};
    PageFont underlined = plain;
    underlined.underline = true;
    const std::vector<PageOp> head = {
        plain,
        PageTextLine{},
        PageTextLine{},
        PageTextLine{},
        underlined,
        PageTextLine{{{36, "SMITH KITCHEN"}}},
        plain,
        // The id as stored, its padding kept, so the date stands at 61.
        PageTextLine{{{10, "Cabinet: B1          "}, {61, "Date: 12/12/2026"}}},
        PageStrokeWidth{14.4},
        PageMove{0, 4200},
    };
    ASSERT_GT(page.size(), head.size());
    EXPECT_EQ(std::vector<PageOp>(page.begin(), page.begin() + head.size()), head);
    // The listing lines follow, then the strokes, all black.
    EXPECT_EQ(std::get<PageTextLine>(page[head.size()]).items.at(0).text, "Cabinet Length--------------:  30");
    for (const Stroke& s : PageStrokes(page)) EXPECT_EQ(s.colour, StrokeColour::Black);

    // An empty job name: an empty underlined text at column 42; a 25-character one at 30.
    SetText(c.JobName, "");
    EXPECT_EQ(std::get<PageTextLine>(ElevationPage(c, "d", "Courier New", kArea).at(5)), (PageTextLine{{{42, ""}}}));
    SetText(c.JobName, std::string(25, 'J'));
    EXPECT_EQ(std::get<PageTextLine>(ElevationPage(c, "d", "Courier New", kArea).at(5)).items.at(0).column, 30);
    // A record never written holds zero bytes: they print as blanks.
    CabinetRecord zeros{};
    EXPECT_EQ(std::get<PageTextLine>(ElevationPage(zeros, "d", "Arial", kArea).at(7)).items.at(0).text,
              "Cabinet: " + std::string(12, ' '));
}

TEST(ElevationListing, BaseCabinet) {
    CabinetRecord c = ElevationBase("B2D2D");
    c.KickExtension = 3;
    SetText(c.KickExtensionSide, "L");
    SetText(c.CabinetNotes, "   Left end against wall  ");
    const Lines expected = {
        kAt10 + "Cabinet Length--------------:  30",       kAt10 + "Cabinet Height--------------:  34 1/2 ",
        kAt10 + "Cabinet Depth---------------:  24",       kAt10 + "Toe Kick Height-------------:  4",
        kAt10 + "Drawer Opening Height-------:  6",        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Top Rail Height-------------:  1 1/2 ",   kAt10 + "Door Overlay - Ends---------:  1/2 ",
        kAt10 + "Sink Box? (Y/N)-------------:  N",        "",
        kAt10 + "Kick Extension on Left Side of Cabinet.", "",
        kAt10 + "Cabinet Notes: Left end against wall",
    };
    EXPECT_EQ(ListingOf(c), expected);

    // The kick line and its empty line only for an extension over 0; any
    // side but "L" is the right side. Notes of blanks print the label alone.
    struct Case {
        float extension;
        const char* side;
        const char* kickLine;
    } const cases[] = {{3, "R", "Kick Extension on Right Side of Cabinet."},
                       {3, " ", "Kick Extension on Right Side of Cabinet."},
                       {0, "L", nullptr},
                       {-2, "R", nullptr}};
    for (const Case& k : cases) {
        CabinetRecord r = ElevationBase("B1D", "Y");
        r.KickExtension = k.extension;
        SetText(r.KickExtensionSide, k.side);
        Lines want(expected.begin(), expected.begin() + 10);
        want[8] = kAt10 + "Sink Box? (Y/N)-------------:  Y";
        if (k.kickLine) want.insert(want.end(), {kAt10 + k.kickLine, ""});
        want.push_back(kAt10 + "Cabinet Notes: ");
        EXPECT_EQ(ListingOf(r), want) << k.extension << " '" << k.side << "'";
    }
}

TEST(ElevationListing, StackOfDrawers) {
    CabinetRecord c = ElevationStack(3, 6, 10);
    c.KickExtension = 2;
    SetText(c.KickExtensionSide, "R");
    const Lines expected = {
        kAt10 + "Cabinet ID------------------:  SD1         ",
        kAt10 + "Cabinet Length--------------:  30",
        kAt10 + "Top Opening Height----------:  6",
        kAt10 + "Number of Remaining Drawers-:  3",
        kAt10 + "Bottom Drawer Height--------:  10",
        kAt10 + "Cabinet Height--------------:  34 1/2 ",
        kAt10 + "Cabinet Depth---------------:  24",
        kAt10 + "Toe Kick Height-------------:  4",
        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Top Rail Height-------------:  1 1/2 ",
        kAt10 + "Rail Height-----------------:  1",
        kAt10 + "Drawer Front Overlay-Ends---:  1/2 ",
        "",
        std::string(16, ' ') + "Additional Information:",
        "",
        kAt10 + "Remaining Drawer Opening(s) Height---:  7.125",
        kAt10 + "Kick Extension on Right Side of Cabinet.",
        kAt10 + "Cabinet Notes: ",
    };
    EXPECT_EQ(ListingOf(c), expected);

    // No extension: no kick line and no empty line in its place; the middle
    // opening is listed whatever the count, from whatever the record holds.
    c.KickExtension = 0;
    c.RemainingDrawers = -1;
    c.MiddleFrontHeight = 0;
    Lines without = expected;
    without.erase(without.begin() + 16);
    without[3] = kAt10 + "Number of Remaining Drawers-: -1";
    without[15] = kAt10 + "Remaining Drawer Opening(s) Height---: -.875";
    EXPECT_EQ(ListingOf(c), without);
}

TEST(ElevationListing, Overhead) {
    const Lines doors = {
        kAt10 + "Cabinet Length--------------:  30",
        kAt10 + "Cabinet Height--------------:  30",
        kAt10 + "Cabinet Depth---------------:  12",
        kAt10 + "End Material Thickness------:  3/4 ",
        kAt10 + "Door Overlay - Sides--------:  1/2 ",
        "",
        kAt10 + "Cabinet Notes: ",
    };
    Lines microwave = doors;
    microwave.insert(microwave.begin() + 5, kAt10 + "Number of Doors-------------:  1 ");
    struct Case {
        const char* type;
        const Lines& lines;
    } const cases[] = {{"OH1D", doors}, {"OH2D", doors}, {"", doors}, {"ohm", doors}, {"OHM", microwave}};
    for (const Case& k : cases) {
        CabinetRecord c = ElevationOverhead(k.type);
        c.OHDoorCount = 1;
        c.CabinetHeight = 99;  // the base height is not the overhead's
        EXPECT_EQ(ListingOf(c), k.lines) << k.type;
    }
}

TEST(ElevationListing, LabelsLineUpAndMetricValuesAreListedAsStored) {
    // Every label ends in its colon at column 38, so the values line up.
    for (const CabinetRecord& c : {ElevationBase(), ElevationStack(), ElevationOverhead("OHM")})
        for (const std::string& line : ListingOf(c)) {
            const bool label = line.find("--:") != std::string::npos && line.find("(s)") == std::string::npos;
            if (label) {
                EXPECT_EQ(line.find(':'), 37u) << line;
            }
        }

    CabinetRecord mm = ElevationOverhead();
    SetText(mm.Units, "M");
    mm.OHCabinetDepth = 305;
    mm.OHEndThickness = 19.05f;
    EXPECT_EQ(ListingOf(mm)[2], kAt10 + "Cabinet Depth---------------:  305");
    EXPECT_EQ(ListingOf(mm)[3], kAt10 + "End Material Thickness------:  19 3/64 ");
}

TEST(ElevationPageScale, WorkedPlacements) {
    // A stack of drawers 24 x 34.5: s = 4800 / 8.125 / 12.
    CabinetRecord sd = ElevationStack(1);
    sd.CabinetLength = 24;
    sd.TopRailHeight = 1.25f;
    const ElevationFrame f = PrintedElevationFrame(sd, InputScreenKind::Drawers, kArea);
    EXPECT_NEAR(f.scale, 49.23, 0.005);
    const ElevationOutline o = OutlineOf(sd, InputScreenKind::Drawers, f);
    EXPECT_NEAR(o.x0, 1809.23, 0.005);
    EXPECT_NEAR(o.y0, 1250.77, 0.005);
    EXPECT_NEAR(o.x1, 2990.77, 0.005);
    EXPECT_NEAR(o.y1, 2949.23, 0.005);
    const Stroke topRail = PageStrokes(ElevationPage(sd, "d", "Courier New", kArea)).at(0);
    EXPECT_NEAR(topRail.x1, 1846.15, 0.005);
    EXPECT_NEAR(topRail.y1, 1312.31, 0.005);
    EXPECT_NEAR(topRail.x2, 2953.85, 0.005);
    EXPECT_NEAR(topRail.y2, 1312.31, 0.005);

    // The microwave cabinet: its inside lines from y1 up.
    const CabinetRecord ohm = ElevationOverhead("OHM");
    const std::vector<Stroke> s = PageStrokes(ElevationPage(ohm, "d", "Courier New", kArea));
    ASSERT_EQ(s.size(), 10u);
    const double y0 = s[0].y1, y1 = s[3].y1;
    EXPECT_NEAR(y1 - y0, 1476.92, 0.01);
    EXPECT_NEAR(s[7].y1 - y0, 36.92, 0.01);   // underside of the top
    EXPECT_NEAR(y1 - s[6].y1, 36.92, 0.01);   // top face of the bottom
    EXPECT_NEAR(y1 - s[8].y1, 775.38, 0.01);  // top of the microwave opening
    EXPECT_NEAR(y1 - s[9].y1, 812.31, 0.01);  // top face of the fixed shelf
    EXPECT_NEAR(s[9].x1 - s[1].x1, 36.92, 0.01);
}

TEST(ElevationPageScale, PartitionOnThePageCentreLine) {
    // Two drawers side by side, 30 x 34.5: the partition's faces stand a
    // half of 1/4 inch either side of the page's centre line (2400), from
    // the top rail's bottom (1250.77 + 73.85) to the opening's (+ 295.38).
    const std::vector<Stroke> s = PageStrokes(ElevationPage(ElevationBase("B2D2D"), "d", "Courier New", kArea));
    ASSERT_EQ(s.size(), 13u);
    const double halfPartition = 0.125 * kInch;
    for (const auto& [stroke, x] : {std::pair{s[11], 2400 - halfPartition}, std::pair{s[12], 2400 + halfPartition}}) {
        EXPECT_NEAR(stroke.x1, x, 0.01);
        EXPECT_NEAR(stroke.x2, x, 0.01);
        EXPECT_NEAR(stroke.y1, 1324.62, 0.01);
        EXPECT_NEAR(stroke.y2, 1620.00, 0.01);
    }
}

TEST(ElevationPageScale, ThreeQuartersAboveSeventyTwo) {
    struct Case {
        InputScreenKind kind;
        char units;
        float length, height, ohHeight;
        double scale;
    } const cases[] = {
        {InputScreenKind::Base, 'F', 72, 34.5f, 0, kInch},
        {InputScreenKind::Base, 'F', 72.1f, 34.5f, 0, kInch * 0.75},
        {InputScreenKind::Drawers, 'D', 30, 72.5f, 0, kInch * 0.75},
        {InputScreenKind::Overhead, 'F', 30, 99, 30, kInch},
        {InputScreenKind::Overhead, 'F', 30, 0, 73, kInch * 0.75},
        {InputScreenKind::Base, 'M', 1828.8f, 876, 0, kInch / 25.4},
        {InputScreenKind::Base, 'M', 1829, 876, 0, kInch / 25.4 * 0.75},
        {InputScreenKind::Overhead, 'M', 762, 0, 1900, kInch / 25.4 * 0.75},
    };
    // A page tall enough that nothing else reduces the scale.
    const PrintArea tall{4800, 30000, 100};
    for (const Case& c : cases) {
        CabinetRecord r = c.kind == InputScreenKind::Overhead ? ElevationOverhead() : ElevationBase();
        r.Units[0] = c.units;
        r.CabinetLength = c.length;
        r.CabinetHeight = c.height;
        r.OHCabinetHeight = c.ohHeight;
        r.EndThickness = r.OHEndThickness = 0;
        EXPECT_NEAR(PrintedElevationFrame(r, c.kind, tall).scale, c.scale, 1e-9) << c.length << " " << c.height;
    }
}

TEST(ElevationPageScale, TooLargeForThePageIsReducedToFit) {
    // 70 inches high does not fit between the heading (six lines, to 600)
    // and as far below the centre (2100): drawn 3000 high from 600 down.
    CabinetRecord tall = ElevationBase();
    tall.CabinetHeight = 70;
    const ElevationFrame f = PrintedElevationFrame(tall, InputScreenKind::Base, kArea);
    EXPECT_NEAR(f.scale, 3000.0 / 70, 1e-4);
    const ElevationOutline o = OutlineOf(tall, InputScreenKind::Base, f);
    EXPECT_NEAR(o.y0, 600, 0.01);
    EXPECT_NEAR(o.y1, 3600, 0.01);
    EXPECT_NEAR((o.x0 + o.x1) / 2, 2400, 1e-9);

    // A kick extension counts across: 60 long with 30 more on the left
    // reaches exactly to the left edge of the paper.
    CabinetRecord wide = ElevationBase();
    wide.CabinetLength = 60;
    wide.KickExtension = 30;
    SetText(wide.KickExtensionSide, "L");
    const std::vector<Stroke> s = PageStrokes(ElevationPage(wide, "d", "Courier New", kArea));
    ASSERT_EQ(s.size(), 10u);
    EXPECT_NEAR(s[3].x1, 0, 0.01);
    EXPECT_NEAR(s[8].x1, 0, 0.01);

    // A cabinet that fits keeps its scale; a page with no room left, or
    // none at all, gives up fitting without failing.
    EXPECT_DOUBLE_EQ(PrintedElevationFrame(ElevationBase(), InputScreenKind::Base, kArea).scale, kInch);
    EXPECT_DOUBLE_EQ(PrintedElevationFrame(tall, InputScreenKind::Base, {4800, 1000, 500}).scale, kInch);
    EXPECT_NO_THROW(ElevationPage(tall, "d", "Courier New", {0, 0, 0}));
}

TEST(ElevationPage, StrokeCountsForEachKind) {
    struct Case {
        CabinetRecord cabinet;
        float extension;
        std::size_t strokes;
    } const cases[] = {
        {ElevationStack(3, 0, 0), 0, 13},  {ElevationStack(3, 0, 0), 2, 14},     {ElevationStack(3, 6, 10), 0, 17},
        {ElevationStack(3, 6, 10), 2, 18}, {ElevationStack(5, 0, 10), 0, 19},    {ElevationStack(1, 6, 0), 0, 11},
        {ElevationStack(1, 0, 0), 0, 9},   {ElevationStack(4, -1, 10), 0, 9},    {ElevationStack(4, 6, -1), 2, 10},
        {ElevationBase("B2D2D"), 0, 13},   {ElevationBase("B2D2D", "Y"), 2, 10}, {ElevationBase("B1D", "Y"), 0, 8},
        {ElevationBase("XX"), 0, 9},       {ElevationOverhead("OH2D"), 0, 8},    {ElevationOverhead("OHM  "), 0, 10},
    };
    for (const Case& c : cases) {
        CabinetRecord r = c.cabinet;
        r.KickExtension = c.extension;
        EXPECT_EQ(PageStrokes(ElevationPage(r, "d", "Courier New", kArea)).size(), c.strokes)
            << Trimmed(r.CabinetType) << " " << r.RemainingDrawers;
    }
}

TEST(ElevationPage, MetricOutlineOnPaperAsInInches) {
    CabinetRecord mm = ElevationOverhead("OHM");
    SetText(mm.Units, "M");
    mm.CabinetLength = 762;
    mm.OHCabinetHeight = 762;
    mm.OHEndThickness = mm.OHTopThickness = mm.OHBottomThickness = 19.05f;
    mm.MicrowaveOpening = 381;
    const std::vector<Stroke> metric = PageStrokes(ElevationPage(mm, "d", "Courier New", kArea));
    const std::vector<Stroke> inches = PageStrokes(ElevationPage(ElevationOverhead("OHM"), "d", "Courier New", kArea));
    ASSERT_EQ(metric.size(), inches.size());
    for (std::size_t i = 0; i < metric.size(); ++i) {
        EXPECT_NEAR(metric[i].x1, inches[i].x1, 0.01) << i;
        EXPECT_NEAR(metric[i].y2, inches[i].y2, 0.01) << i;
    }
}

// A page is printed whole or not at all: a listing value that is no number
// or too large for an inch fraction, or a stroke with no finite place (a
// damaged field that is drawn but not listed), refuses the whole page.
TEST(ElevationPage, APageThatCannotBePrintedWholeIsRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        CabinetRecord cabinet;
    };
    std::vector<Case> cases;
    const auto with = [&](const char* name, CabinetRecord c, auto change) {
        change(c);
        cases.push_back({name, c});
    };
    with("listed length no number", ElevationBase(), [&](CabinetRecord& c) { c.CabinetLength = nan; });
    with("listed height 1E+30", ElevationBase(), [](CabinetRecord& c) { c.CabinetHeight = 1e30f; });
    with("listed overhead depth 1E+19", ElevationOverhead(), [](CabinetRecord& c) { c.OHCabinetDepth = 1e19f; });
    with("floor drawn, not listed", ElevationBase(), [&](CabinetRecord& c) { c.FloorThickness = inf; });
    with("microwave opening drawn", ElevationOverhead("OHM"), [&](CabinetRecord& c) { c.MicrowaveOpening = nan; });
    with("drawer opening beyond a single", ElevationStack(3), [](CabinetRecord& c) {
        c.MiddleFrontHeight = 3e38f;
        c.FrontOverlayBottom = c.FrontOverlayTop = -3e38f;
    });
    for (const Case& c : cases)
        EXPECT_THROW(ElevationPage(c.cabinet, "d", "Courier New", kArea), UnprintableElevation) << c.name;

    // A print area with no room below the heading is not fitted: a kick
    // extension of 3E+38 (drawn, not listed) then lies at a place a double
    // holds but a single does not, and the line operation takes singles.
    CabinetRecord kick = ElevationBase();
    kick.KickExtension = 3e38f;
    const PrintArea noRoom{4800, 1000, 500};
    EXPECT_THROW(ElevationPage(kick, "d", "Courier New", noRoom), UnprintableElevation);
    kick.KickExtension = 2;
    EXPECT_NO_THROW(ElevationPage(kick, "d", "Courier New", noRoom));
}

// Whole parts beyond 16 bits are listed with all their digits, and a
// cabinet drawn beyond the range of a single (a kick extension of 3E+38,
// drawn but not listed) is measured in double precision and reduced onto
// the page: every stroke lies on the printable area.
TEST(ElevationPage, ValuesBeyondASingleStillHaveTheirPlaceOnThePage) {
    CabinetRecord c = ElevationBase("B2D2D");
    c.CabinetLength = 40000;
    c.KickExtension = 3e38f;
    const std::vector<PageOp> page = ElevationPage(c, "d", "Courier New", kArea);
    EXPECT_EQ(Rendered(std::get<PageTextLine>(page.at(10))), kAt10 + "Cabinet Length--------------:  40000");
    const std::vector<Stroke> strokes = PageStrokes(page);
    EXPECT_EQ(strokes.size(), 14u);
    for (const Stroke& s : strokes) {
        for (float x : {s.x1, s.x2}) {
            EXPECT_GE(x, -0.01f);
            EXPECT_LE(x, kArea.width + 0.01);
        }
        for (float y : {s.y1, s.y2}) {
            EXPECT_GE(y, -0.01f);
            EXPECT_LE(y, kArea.height + 0.01);
        }
    }
}

}  // namespace
}  // namespace trevano
