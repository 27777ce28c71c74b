// The rules for a typed text: the name a dialog or a print proposes from it.
#include "platform/TypedText.h"

#include <gtest/gtest.h>

using namespace trevano;

TEST(ProposedFileName, IsTheTrimmedTextWithEverySlashMadeADash) {
    const struct {
        const char* typed;
        const char* proposed;
    } cases[] = {{"K1", "K1"},         {"  B/12/A  ", "B-12-A"}, {"SMITH 12/5", "SMITH 12-5"},
                 {"   ", ""},          {"/", "-"},               {"JONES\\ATTIC", "JONES\\ATTIC"}};
    for (const auto& c : cases) EXPECT_EQ(ProposedFileName(QString::fromUtf8(c.typed)), c.proposed) << c.typed;
}
