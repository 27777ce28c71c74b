#pragma once
// The overhead screen shown on a test application.

#include "boxdesk/overhead/OVHDSCRN.h"
#include "tests/boxdesk/InputScreenFixture.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

namespace trevano::testing {

struct OverheadScreen : InputScreenFixture<OVHDSCRN> {
    // The screen on the reference overhead cabinet of that type and units,
    // filled as after loading it.
    void open(const char* type = "OH2D", const char* units = "F") {
        cabinet() = ExampleOverheadCabinet({.type = type, .units = units});
        t.app.ovhdscrn().fillFromCabinet();
        show(t.app.ovhdscrn());
    }
    // Replaces the box's text by typing, then moves the focus on (to CABID,
    // or from CABID to CABLGTH), which runs the box's leave rule.
    void typeAndLeave(QLineEdit* box, const QString& text) {
        focus(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, text);
        focus(box == screen->CABID ? screen->CABLGTH : screen->CABID);
    }
    std::vector<RecordingMessageBox::Shown>& messages() { return t.doubles.messages.shown; }
};

}  // namespace trevano::testing
