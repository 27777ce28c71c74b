// The calculator's key that holds the focus shows the suite's focus mark: a
// dotted rectangle just inside its edge that stands out at least 3:1
// against the key's face at rest, under the mouse and pressed; in each mode,
// so that every key is seen enabled ("." only in the decimal modes, "Space"
// and "A b/c" only in the fractional one, each mode's button in the others).
#include <gtest/gtest.h>

#include <QPushButton>
#include <set>
#include <string>

#include "tests/reckonpad/ReckonpadFixture.h"
#include "tests/support/FocusMarks.h"

namespace reckonpad::testing {
namespace {

TEST_F(ReckonpadWindow, EveryKeyShowsTheFocusMarkInEveryMode) {
    std::set<std::string> marked;
    for (const char* mode : {"fracin", "decin", "milli"}) {
        SCOPED_TRACE(mode);
        clickAll(mode);
        trevano::testsupport::ActivateWindow(window());
        for (QPushButton* key : window().findChildren<QPushButton*>()) {
            if (!key->isEnabled()) continue;
            EXPECT_EQ(trevano::testsupport::FocusMarkFault(*key), "") << key->objectName().toStdString();
            marked.insert(key->objectName().toStdString());
        }
    }
    EXPECT_EQ(marked.size(), window().findChildren<QPushButton*>().size());
}

}  // namespace
}  // namespace reckonpad::testing
