// The input screen a cabinet returns to, and what its boxes show again.

#include "boxdesk/standards/InputScreenRefill.h"

#include <gtest/gtest.h>

#include <map>

namespace trevano {
namespace {

// Collects the name and text pairs from RefillTexts into a map for lookup by box name. Its size
// counts distinct names, which the tests read as the number of boxes refilled.
std::map<std::string_view, std::string> TextsOf(InputScreen screen, const CabinetRecord& c) {
    std::map<std::string_view, std::string> texts;
    for (auto& [name, text] : RefillTexts(screen, c)) texts[name] = text;
    return texts;
}

CabinetRecord Cabinet(const char* orientation, const char* type, const char* units) {
    CabinetRecord c{};
    SetText(c.Orientation, orientation);
    SetText(c.CabinetType, type);
    SetText(c.Units, units);
    // The ID is padded with blanks so the tests can see it refilled trimmed to 'SINK'.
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

TEST(InputScreenRefill, ChoosesTheScreenFromTheCabinet) {
    EXPECT_EQ(ReturnScreenFor(Cabinet("B", "B2D1D", "F")), InputScreen::Base);
    EXPECT_EQ(ReturnScreenFor(Cabinet("B", "SD", "F")), InputScreen::StackOfDrawers);
    EXPECT_EQ(ReturnScreenFor(Cabinet("O", "OHM", "F")), InputScreen::Overhead);
    // Any orientation other than 'B' returns to the overhead screen, even with a base type such as
    // B1D.
    EXPECT_EQ(ReturnScreenFor(Cabinet(" ", "B1D", "F")), InputScreen::Overhead);
}

TEST(InputScreenRefill, BaseScreen) {
    auto t = TextsOf(InputScreen::Base, Cabinet("B", "B1D", "F"));
    EXPECT_EQ(t["CABID"], "SINK");
    EXPECT_EQ(t["CABLGTH"], " 24");
    EXPECT_EQ(t["CABHGT"], " 34 1/2 ");
    EXPECT_EQ(t["EndThickness"], " 3/4 ");
    EXPECT_EQ(t["ENDOVLY"], " 5/8 ");
    EXPECT_EQ(t["txtCabNotes"], "left of the range");
    t = TextsOf(InputScreen::Base, Cabinet("B", "B1D", "D"));
    EXPECT_EQ(t["CABLGTH"], "24");  // no leading blank
    EXPECT_EQ(t["CABHGT"], " 34.5");
    EXPECT_EQ(t["EndThickness"], " .75");
    // The base screen refills 10 boxes, the stack-of-drawers screen 12, and the overhead screen 7.
    EXPECT_EQ(t.size(), 10u);
}

TEST(InputScreenRefill, StackOfDrawersScreen) {
    auto t = TextsOf(InputScreen::StackOfDrawers, Cabinet("B", "SD", "M"));
    EXPECT_EQ(t["CABLGTH"], " 24");  // with its blank here
    EXPECT_EQ(t["NUMOPENS"], " 3");
    EXPECT_EQ(t["CABHGT"], " 34.5");
    t = TextsOf(InputScreen::StackOfDrawers, Cabinet("B", "SD", "F"));
    EXPECT_EQ(t["NUMOPENS"], " 3");
    EXPECT_EQ(t.size(), 12u);
}

TEST(InputScreenRefill, OverheadScreen) {
    auto t = TextsOf(InputScreen::Overhead, Cabinet("O", "OH1D", "D"));
    // Under decimal units the overhead length shows as '24' with no leading blank, and 0.625 shows
    // as ' .625'.
    EXPECT_EQ(t["CABLGTH"], "24");
    EXPECT_EQ(t["CABHGT"], " 30");
    EXPECT_EQ(t["BMATTHCK"], " .625");
    EXPECT_EQ(t.size(), 7u);
}

}  // namespace
}  // namespace trevano
