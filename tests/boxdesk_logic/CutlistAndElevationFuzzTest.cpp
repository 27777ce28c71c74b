// Fuzz-style check of Boxdesk's cut lists and printed elevation: random
// cabinets (their fields now and then any bit pattern, a huge value or no
// number) computed as their input screen computes them. No cut list line
// shows a value that is not finite; an elevation page is either refused
// whole or prints only finite texts and strokes that lie on the page.

#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/ElevationPage.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"
#include "tests/support/RandomValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace trevano {
namespace {

using testing::RandomCabinet;
using testing::ShowsNonFiniteValue;

// The recording printer's page: letter, quarter-inch margins, in twips.
constexpr PrintArea kPage{8.5 * 1440 - 720, 11 * 1440 - 720, 288};

std::vector<std::string> CutlistOf(CabinetRecord cabinet) {
    PartSizes sizes;
    switch (InputScreenFor(cabinet)) {
    case InputScreenKind::Base:
        BaseComputations(cabinet, sizes);
        return BaseCutlistLines(cabinet, sizes);
    case InputScreenKind::Drawers:
        SDComputations(cabinet, sizes);
        return SDCutlistLines(cabinet, sizes);
    case InputScreenKind::Overhead:
        OHComputations(cabinet, sizes);
        return OHCutlistLines(cabinet, sizes);
    }
    return {};
}

TEST(CutlistFuzz, NoLineShowsAValueThatIsNotFinite) {
    std::mt19937 rng(53u);
    for (int round = 0; round < 4000; ++round) {
        const CabinetRecord cabinet = RandomCabinet(rng);
        for (const std::string& line : CutlistOf(cabinet)) ASSERT_FALSE(ShowsNonFiniteValue(line)) << round << ": " << line;
    }
}

TEST(ElevationFuzz, APageIsRefusedWholeOrPrintsOnlyFiniteValuesOnThePage) {
    std::mt19937 rng(59u);
    int printed = 0, refused = 0;
    for (int round = 0; round < 2000; ++round) {
        CabinetRecord cabinet = RandomCabinet(rng);
        if (testing::OneIn(rng, 2)) {
            // The stack of drawers' middle fronts as its computation leaves them.
            PartSizes sizes;
            if (InputScreenFor(cabinet) == InputScreenKind::Drawers) SDComputations(cabinet, sizes);
        }
        std::vector<PageOp> page;
        try {
            page = ElevationPage(cabinet, "12/12/2026", "Courier New", kPage);
        } catch (const UnprintableElevation&) {
            ++refused;
            continue;
        }
        ++printed;
        for (const PageOp& op : page) {
            if (const PageTextLine* line = std::get_if<PageTextLine>(&op)) {
                for (const TabText& item : line->items)
                    ASSERT_FALSE(ShowsNonFiniteValue(item.text)) << round << ": " << item.text;
            } else if (const Stroke* s = std::get_if<Stroke>(&op)) {
                for (float x : {s->x1, s->x2}) ASSERT_TRUE(x >= -0.5f && x <= kPage.width + 0.5) << round << " x " << x;
                for (float y : {s->y1, s->y2}) ASSERT_TRUE(y >= -0.5f && y <= kPage.height + 0.5) << round << " y " << y;
            }
        }
    }
    EXPECT_GT(printed, 200);
    EXPECT_GT(refused, 200);
}

}  // namespace
}  // namespace trevano
