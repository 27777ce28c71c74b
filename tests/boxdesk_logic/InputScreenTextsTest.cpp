// The input screen a cabinet belongs to, and what its boxes show: as filled,
// and as the standards editor's return puts them back.

#include "boxdesk/logic/InputScreenBoxes.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <map>

namespace trevano {
namespace {

// Collects the Plain-form pairs by box name. A repeated name keeps its last text, so the map's
// size counts distinct names.
std::map<std::string_view, std::string> TextsOf(InputScreenKind screen, const CabinetRecord& c) {
    std::map<std::string_view, std::string> texts;
    for (auto& [name, text] : InputScreenTexts(screen, c, LengthForm::Plain)) texts[name] = text;
    return texts;
}

// Builds the example cabinet with fixed sizes. The id is padded with blanks so that the shown
// "SINK" proves trimming.
CabinetRecord Cabinet(const char* orientation, const char* type, const char* units) {
    CabinetRecord c = testing::ExampleBaseCabinet({.type = type, .units = units, .orientation = orientation});
    SetText(c.CabinetID, "  SINK  ");
    SetText(c.CabinetNotes, "left of the range");
    c.CabinetLength = 24;
    c.CabinetHeight = 34.5f;
    c.EndThickness = 0.75f;
    c.DoorOverlayEnds = 0.625f;
    c.RemainingDrawers = 3;
    c.OHCabinetHeight = 30;
    c.OHEndThickness = 0.625f;
    return c;
}

// Orientation "B" gives Drawers for type "SD" and Base otherwise. Any other orientation, blank
// included, gives Overhead even for a base type code.
TEST(InputScreenTexts, ChoosesTheScreenFromTheCabinet) {
    EXPECT_EQ(InputScreenFor(Cabinet("B", "B2D1D", "F")), InputScreenKind::Base);
    EXPECT_EQ(InputScreenFor(Cabinet("B", "SD", "F")), InputScreenKind::Drawers);
    EXPECT_EQ(InputScreenFor(Cabinet("O", "OHM", "F")), InputScreenKind::Overhead);
    EXPECT_EQ(InputScreenFor(Cabinet(" ", "B1D", "F")), InputScreenKind::Overhead);
}

TEST(InputScreenTexts, BaseScreen) {
    auto t = TextsOf(InputScreenKind::Base, Cabinet("B", "B1D", "F"));
    EXPECT_EQ(t["CABID"], "SINK");
    EXPECT_EQ(t["CABLGTH"], " 24");
    EXPECT_EQ(t["CABHGT"], " 34 1/2 ");
    EXPECT_EQ(t["EndThickness"], " 3/4 ");
    EXPECT_EQ(t["ENDOVLY"], " 5/8 ");
    EXPECT_EQ(t["txtCabNotes"], "left of the range");
    t = TextsOf(InputScreenKind::Base, Cabinet("B", "B1D", "D"));
    // The Plain form drops the length's leading blank under "D". The two-argument call below uses
    // the default form, and its second pair, the length, keeps the blank.
    EXPECT_EQ(t["CABLGTH"], "24");  // no leading blank
    // As accepted or loaded, the length is a dimension like the others.
    EXPECT_EQ(InputScreenTexts(InputScreenKind::Base, Cabinet("B", "B1D", "D"))[1].second, " 24");
    EXPECT_EQ(t["CABHGT"], " 34.5");
    EXPECT_EQ(t["EndThickness"], " .75");
    EXPECT_EQ(t.size(), 10u);
}

// On the drawers screen the length keeps its blank even in Plain form. The drawer count shows " 3"
// in every unit.
TEST(InputScreenTexts, StackOfDrawersScreen) {
    auto t = TextsOf(InputScreenKind::Drawers, Cabinet("B", "SD", "M"));
    EXPECT_EQ(t["CABLGTH"], " 24");  // with its blank here
    EXPECT_EQ(t["NUMOPENS"], " 3");
    EXPECT_EQ(t["CABHGT"], " 34.5");
    t = TextsOf(InputScreenKind::Drawers, Cabinet("B", "SD", "F"));
    EXPECT_EQ(t["NUMOPENS"], " 3");
    EXPECT_EQ(t.size(), 12u);
}

// The height and material boxes show the overhead fields: OHCabinetHeight 30 and OHEndThickness
// 0.625. They do not show CabinetHeight or EndThickness.
TEST(InputScreenTexts, OverheadScreen) {
    auto t = TextsOf(InputScreenKind::Overhead, Cabinet("O", "OH1D", "D"));
    EXPECT_EQ(t["CABLGTH"], "24");
    EXPECT_EQ(t["CABHGT"], " 30");
    EXPECT_EQ(t["BMATTHCK"], " .625");
    EXPECT_EQ(t.size(), 7u);
}

}  // namespace
}  // namespace trevano
