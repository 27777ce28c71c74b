// The first-key rule on every screen of Boxdesk that has it (the three input
// screens and the standards editor), one box each: a navigation key or a
// click keeps the value to be edited at the cursor; a modifier alone, Esc or
// a copy does nothing; every other key, Enter too, empties the filled box
// first.

#include <gtest/gtest.h>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/FirstKeyCases.h"

namespace trevano {
namespace {

TEST(FirstKeyRule, NavigationKeysAndAClickKeepTheValueOtherKeysEmptyIt) {
    BoxdeskTestApp t;
    FirstKeyFlag& flag = t.app.state.FirstKeyFlag;
    SetText(t.app.state.CurrentCabinet.Units, "D");
    t.app.basestds().STDS->setCurrentIndex(1);
    // Enter from an emptied box stores what an empty box stores: an empty
    // id, 0 shown with its leading blank, an empty box in the editor.
    const testsupport::FirstKeyBox boxes[] = {
        {"base id", t.app.basescrn().CABID, flag, ""},
        {"overhead height", t.app.ovhdscrn().CABHGT, flag, " 0"},
        {"drawers remaining", t.app.sdscrn().NUMOPENS, flag, " 0"},
        {"standards editor", t.app.basestds().box("EDITOHCABHEIGHT"), flag, ""},
    };
    for (const testsupport::FirstKeyBox& box : boxes) testsupport::CheckFirstKeyCases(box);
    // After Enter the value stored is the empty box's.
    EXPECT_EQ(t.app.state.CurrentCabinet.OHCabinetHeight, 0.0f);
    EXPECT_EQ(t.app.state.CurrentCabinet.RemainingDrawers, 0);
}

}  // namespace
}  // namespace trevano
