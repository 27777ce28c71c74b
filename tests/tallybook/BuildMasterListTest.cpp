// The rule of a kind of list that PRODUCE CUTLIST hands the processing: a
// value that is none of the three kinds is a fault of the program, which
// ends there rather than leave cabinets out by some other list's rule.

#include <gtest/gtest.h>

#include "tallybook/kit/BuildMasterList.h"

namespace trevano::tallybook {
namespace {

TEST(BuildMasterList, AValueThatIsNoKindOfListEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(LeftOutOfListRule(static_cast<ListKind>(3)), "no list of kind 3");
}

}  // namespace
}  // namespace trevano::tallybook
