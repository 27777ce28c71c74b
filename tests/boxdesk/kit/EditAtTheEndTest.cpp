// A fraction shown with its trailing blank is edited at its last digit seen:
// End, or a click past the text, never puts the cursor behind an invisible
// blank, on the input screens and in the standards editor. The blank is the
// program's; a blank the user typed into the cabinet id or the notes stays.

#include <gtest/gtest.h>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "tests/boxdesk/BoxdeskTestApp.h"
#include "tests/support/FirstKeyCases.h"

namespace trevano {
namespace {

TEST(EditAtTheEnd, EndBackspaceAndADigitChangeTheLastDigitOfAFraction) {
    BoxdeskTestApp t;
    CabinetRecord& cabinet = t.app.state.CurrentCabinet;
    SetText(cabinet.Units, "F");
    SetText(t.app.state.StandardsDefaults.Units, "F");
    BASESCRN& base = t.app.basescrn();
    testsupport::CheckEditAtTheEndOfAFraction("base height", base.CABDPTH, base.CABHGT, [&] {
        EXPECT_EQ(cabinet.CabinetHeight, 34.25f);
        EXPECT_EQ(base.CABHGT->text(), QStringLiteral(" 34 1/4 "));
    });
    OVHDSCRN& overhead = t.app.ovhdscrn();
    testsupport::CheckEditAtTheEndOfAFraction("overhead height", overhead.CABDPTH, overhead.CABHGT, [&] {
        EXPECT_EQ(cabinet.OHCabinetHeight, 34.25f);
        EXPECT_EQ(overhead.CABHGT->text(), QStringLiteral(" 34 1/4 "));
    });
    SDSCRN& drawers = t.app.sdscrn();
    testsupport::CheckEditAtTheEndOfAFraction("stack height", drawers.CABDPTH, drawers.CABHGT, [&] {
        EXPECT_EQ(cabinet.CabinetHeight, 34.25f);
        EXPECT_EQ(drawers.CABHGT->text(), QStringLiteral(" 34 1/4 "));
    });
    BASESTDS& editor = t.app.basestds();
    editor.STDS->setCurrentIndex(1);
    QLineEdit* height = editor.box("EDITOHCABHEIGHT");
    // The editor shows a fraction typed in fractional units as typed.
    testsupport::CheckEditAtTheEndOfAFraction("standards editor", editor.box("EDITOHENDMATTHCK"), height,
                                              [height] { EXPECT_EQ(height->text(), QStringLiteral("34 1/4")); });
}

// "see note " in the notes and "K1 " in the cabinet id keep their blank
// when they are entered again, on the three input screens; leaving them
// stores the text trimmed ("see note A", "K1 A").
TEST(EditAtTheEnd, ACabinetIdAndNotesKeepTheBlanksTyped) {
    BoxdeskTestApp t;
    CabinetRecord& cabinet = t.app.state.CurrentCabinet;
    SetText(cabinet.Units, "F");
    const auto check = [&cabinet](const char* screen, QLineEdit* id, QLineEdit* notes, QLineEdit* other) {
        testsupport::CheckTypedBlanksKept(screen, notes, QStringLiteral("see note "));
        testsupport::CheckTypedBlanksKept(screen, id, QStringLiteral("K1 "));
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(TextOf(cabinet.CabinetNotes).substr(0, 12), "see note A  ") << screen;
        EXPECT_EQ(TextOf(cabinet.CabinetID), "K1 A        ") << screen;
    };
    BASESCRN& base = t.app.basescrn();
    check("base", base.CABID, base.txtCabNotes, base.CABHGT);
    OVHDSCRN& overhead = t.app.ovhdscrn();
    check("overhead", overhead.CABID, overhead.txtCabNotes, overhead.CABHGT);
    SDSCRN& drawers = t.app.sdscrn();
    check("stack of drawers", drawers.CABID, drawers.txtCabNotes, drawers.CABHGT);
}

}  // namespace
}  // namespace trevano
