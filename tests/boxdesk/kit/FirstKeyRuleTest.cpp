// The first-key rule on every screen of Boxdesk that has it (the three input
// screens and the standards editor), one box each: a navigation key or a
// click keeps the value to be edited at the cursor, and Enter keeps it and
// moves on; a modifier alone, Esc or a copy does nothing; every other key
// empties the filled box first.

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
    // Enter leaves the box with its value, shown again by its leave rule.
    const testsupport::FirstKeyBox boxes[] = {
        {"base id", t.app.basescrn().CABID, flag, "30"},
        {"overhead height", t.app.ovhdscrn().CABHGT, flag, " 30"},
        {"drawers remaining", t.app.sdscrn().NUMOPENS, flag, " 30"},
        {"standards editor", t.app.basestds().box("EDITOHCABHEIGHT"), flag, "30"},
    };
    for (const testsupport::FirstKeyBox& box : boxes) testsupport::CheckFirstKeyCases(box);
    // After Enter the value stored is the box's.
    EXPECT_EQ(Trimmed(t.app.state.CurrentCabinet.CabinetID), "30");
    EXPECT_EQ(t.app.state.CurrentCabinet.OHCabinetHeight, 30.0f);
    EXPECT_EQ(t.app.state.CurrentCabinet.RemainingDrawers, 30);
}

TEST(FirstKeyRule, AClickFromAnotherBoxPutsTheCursorWhereItLands) {
    BoxdeskTestApp t;
    FirstKeyFlag* flag = &t.app.state.FirstKeyFlag;
    SetText(t.app.state.CurrentCabinet.Units, "D");
    t.app.basestds().STDS->setCurrentIndex(1);
    testsupport::CheckClickFromAnotherBox("base depth", t.app.basescrn().CABHGT, t.app.basescrn().CABDPTH, flag);
    testsupport::CheckClickFromAnotherBox("overhead height", t.app.ovhdscrn().CABLGTH, t.app.ovhdscrn().CABHGT, flag);
    testsupport::CheckClickFromAnotherBox("drawers remaining", t.app.sdscrn().CABLGTH, t.app.sdscrn().NUMOPENS, flag);
    testsupport::CheckClickFromAnotherBox("standards editor", t.app.basestds().box("EDITOHCABHEIGHT"),
                                          t.app.basestds().box("EDITOHENDMATTHCK"), flag);
}

// A box clicked once, left, and reached again by Enter from the box before
// it selects its value: the digits typed replace it.
TEST(FirstKeyRule, EnterIntoABoxClickedBeforeSelectsItsValue) {
    BoxdeskTestApp t;
    SetText(t.app.state.CurrentCabinet.Units, "D");
    t.app.basestds().STDS->setCurrentIndex(1);
    const struct {
        const char* screen;
        QLineEdit* before;
        QLineEdit* box;
    } boxes[] = {
        {"base depth", t.app.basescrn().CABHGT, t.app.basescrn().CABDPTH},
        {"overhead depth", t.app.ovhdscrn().CABHGT, t.app.ovhdscrn().CABDPTH},
        {"drawers remaining", t.app.sdscrn().CABLGTH, t.app.sdscrn().NUMOPENS},
        {"standards editor", t.app.basestds().box("EDITOHCABDEPTH"), t.app.basestds().box("EDITOHENDMATTHCK")},
    };
    for (const auto& b : boxes)
        testsupport::CheckKeyboardFocusAfterAClickSelects(b.screen, b.before, b.box, testsupport::EnterFrom(b.before));
}

}  // namespace
}  // namespace trevano
