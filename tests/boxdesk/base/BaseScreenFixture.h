#pragma once
// The base cabinet screen shown on a test application.

#include "boxdesk/base/BASESCRN.h"
#include "common/TextRules.h"
#include "tests/boxdesk/InputScreenFixture.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

namespace trevano::testing {

struct BaseScreen : InputScreenFixture<BASESCRN> {
    // The screen on a cabinet of the given type and units, as after ACCEPT
    // (the boxes other screens fill are left empty).
    void open(const char* type = "B2D1D", const char* units = "D", float kickHeight = 4) {
        CabinetRecord& c = cabinet();
        SetText(c.Orientation, "B");
        SetText(c.CabinetType, type);
        SetText(c.Units, units);
        c.KickHeight = kickHeight;
        show(t.app.basescrn());
    }

    // The worked example on the screen, its id and length typed in.
    void openExample(const char* units = "F") {
        cabinet() = ExampleBaseCabinet({.units = units});
        const CabinetRecord example = cabinet();
        open("B2D1D", units, example.KickHeight);
        screen->CABID->setText(QStringLiteral("SINK LEFT"));
        screen->CABLGTH->setText(QString::fromStdString(DimensionText(example.CabinetLength, units[0])));
    }
};

}  // namespace trevano::testing
