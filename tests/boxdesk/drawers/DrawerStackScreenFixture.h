#pragma once
// The stack-of-drawers screen shown on a test application.

#include "boxdesk/drawers/SDSCRN.h"
#include "tests/boxdesk/InputScreenFixture.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

namespace trevano::testing {

struct DrawerStackScreen : InputScreenFixture<SDSCRN> {
    // The screen on a stack of drawers of the given units and kick height,
    // as after ACCEPT (the boxes are left as they are).
    void open(const char* units = "D", float kickHeight = 4) {
        CabinetRecord& c = cabinet();
        SetText(c.Orientation, "B");
        SetText(c.CabinetType, "SD");
        SetText(c.Units, units);
        c.KickHeight = kickHeight;
        show(t.app.sdscrn());
    }

    // The reference stack of drawers on the screen, its boxes filled as
    // loading fills them.
    void openExample(const char* units = "F") {
        cabinet() = ExampleDrawerStack({.units = units});
        open(units, cabinet().KickHeight);
        screen->fillFromCabinet();
    }
};

}  // namespace trevano::testing
