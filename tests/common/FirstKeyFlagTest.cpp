// The first-key flag: only the first key into a filled box empties it, and
// leaving a box does what the program's policy says.

#include "common/FirstKeyFlag.h"

#include <gtest/gtest.h>

namespace trevano {
namespace {

using Left = FirstKeyFlag::WhenABoxIsLeft;

TEST(FirstKeyRule, OnlyTheFirstKeyIntoAFilledBoxEmptiesIt) {
    FirstKeyFlag flag{Left::SpendTheRule};
    EXPECT_FALSE(flag.spent());
    EXPECT_TRUE(flag.keyPressed(/*boxIsEmpty=*/false));
    EXPECT_TRUE(flag.spent());
    EXPECT_FALSE(flag.keyPressed(false));
    EXPECT_TRUE(flag.spent());

    FirstKeyFlag fresh{Left::SpendTheRule};
    EXPECT_FALSE(fresh.keyPressed(/*boxIsEmpty=*/true));
    EXPECT_TRUE(fresh.spent());
    EXPECT_FALSE(fresh.keyPressed(false));
}

TEST(FirstKeyRule, LeavingABoxSpendsOrArmsTheRuleByTheProgramsPolicy) {
    for (const Left policy : {Left::SpendTheRule, Left::ArmTheRule}) {
        const bool spendsOnLeaving = policy == Left::SpendTheRule;
        SCOPED_TRACE(spendsOnLeaving ? "spends" : "arms");
        // From armed and from spent alike.
        FirstKeyFlag flag{policy};
        flag.boxLeft();
        EXPECT_EQ(flag.spent(), spendsOnLeaving);
        flag.spend();
        flag.boxLeft();
        EXPECT_EQ(flag.spent(), spendsOnLeaving);
        // The next key into a filled box empties it only when armed.
        EXPECT_EQ(flag.keyPressed(false), !spendsOnLeaving);
        // Armed again, as at the start of a run, whatever the policy.
        flag.rearm();
        EXPECT_FALSE(flag.spent());
        EXPECT_TRUE(flag.keyPressed(false));
    }
}

}  // namespace
}  // namespace trevano
