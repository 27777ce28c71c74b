// A fraction shown with its trailing blank is edited at its last digit seen:
// End, or a click past the text, never puts the cursor behind an invisible
// blank, on the input screens and in the standards editor.

#include <gtest/gtest.h>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/FirstKeyCases.h"

namespace trevano {
namespace {

TEST(EditAtTheEnd, EndBackspaceAndADigitChangeTheLastDigitOfAFraction) {
    BoxdeskTestApp t;
    SetText(t.app.state.CurrentCabinet.Units, "F");
    SetText(t.app.state.StandardsDefaults.Units, "F");
    BASESCRN& base = t.app.basescrn();
    testsupport::CheckEditAtTheEndOfAFraction("base height", base.CABDPTH, base.CABHGT, [&] {
        EXPECT_EQ(t.app.state.CurrentCabinet.CabinetHeight, 34.25f);
        EXPECT_EQ(base.CABHGT->text(), QStringLiteral(" 34 1/4 "));
    });
    BASESTDS& editor = t.app.basestds();
    editor.STDS->setCurrentIndex(1);
    QLineEdit* height = editor.box("EDITOHCABHEIGHT");
    // The editor shows a fraction typed in fractional units as typed.
    testsupport::CheckEditAtTheEndOfAFraction("standards editor", editor.box("EDITOHENDMATTHCK"), height,
                                              [height] { EXPECT_EQ(height->text(), QStringLiteral("34 1/4")); });
}

}  // namespace
}  // namespace trevano
