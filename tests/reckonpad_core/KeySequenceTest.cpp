// Key sequences typed from start, and the three displays they leave:
// FRACS (fractional inches), DECIMALL (decimal inches), MM (millimetres).
#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "KeySequence.h"

namespace reckonpad::testing {
namespace {

class KeySequences : public ::testing::TestWithParam<SequenceCase> {};

// Each case types its key sequence into a fresh Calculator, so no memory, pending operator or mode
// carries over from another case.
TEST_P(KeySequences, LeaveTheDisplays) {
    Calculator calculator;
    // Type throws std::invalid_argument on a token it cannot map, which fails the case rather than
    // skipping keys.
    Type(calculator, GetParam().keys);
    // All three displays are compared in one check, and a failure prints both sides through the
    // operator<< of KeySequence.h.
    EXPECT_EQ(Show(calculator), GetParam().expected);
}

// A mode button changes which display takes digits and leaves the others as they are, so "12 Frac"
// keeps "12" in DECIMALL. C drops the pending operation: "5 + 3 C 7 =" ends at 7 in, shown as
// 177.8 mm (7 × 25.4). CE drops only the entry: "5 + 3 CE 4 =" gives 5 + 4 = 9 in and 228.6 mm.
INSTANTIATE_TEST_SUITE_P(
    StartModesAndClearing, KeySequences,
    ::testing::Values(
        SequenceCase{"", {"0", "0", "0"}},
        SequenceCase{"7", {"0", "7", "0"}},
        SequenceCase{"12 Frac", {"0", "12", "0"}},
        SequenceCase{"12 Frac 5", {"5", "12", "0"}},
        SequenceCase{"Milli 3 Dec 4", {"0", "4", "3"}},
        // an operator before a mode switch stays pending with 0 as first operand
        SequenceCase{"5 + Milli 10 =", {" 25/64", " .390625", " 10"}},
        SequenceCase{"5 + 3 C", {"0", "0", "0"}},
        SequenceCase{"5 + 3 C 7 =", {" 7", "7", " 177.8"}},
        SequenceCase{"12 M+ C MR", {"0", " 12", "0"}},
        SequenceCase{"5 + 3 CE", {"0", "0", "0"}},
        SequenceCase{"5 + 3 CE 7", {"0", "7", "0"}},
        SequenceCase{"5 + 3 CE 4 =", {" 9", " 9", " 228.6"}},
        // no positive first operand: the next digit is appended to the "0"
        SequenceCase{"12 CE 5", {"0", "05", "0"}},
        SequenceCase{"+ 7 CE 5", {"0", "05", "0"}}));

// Digits are appended as text with no length limit, as the 25-digit case shows. After "=" the next
// digit starts a new DECIMALL entry: "2.5 = 7" shows "7" while FRACS and MM keep the result of
// 2.5.
INSTANTIATE_TEST_SUITE_P(
    Digits, KeySequences,
    ::testing::Values(
        SequenceCase{"7 5", {"0", "75", "0"}},
        SequenceCase{"0 5", {"0", "05", "0"}},
        SequenceCase{"Frac 3 SP 1 AB 2", {"3 1/2", "0", "0"}},
        SequenceCase{"Milli 25", {"0", "0", "25"}},
        SequenceCase{"12 + 3", {"0", "3", "0"}},
        // the operator refuses the unfinished fraction, so the digit continues it
        SequenceCase{"Frac 3 SP 1 + 2", {"3 12", "0", "0"}},
        SequenceCase{"2.5 = 7", {" 2 1/2", "7", " 63.5"}},
        SequenceCase{"1234567890123456789012345", {"0", "1234567890123456789012345", "0"}}));

// A second "." in one entry, and any "." in fraction mode, is ignored. "<<" removes the last
// character of whatever is shown, even a result. In "3 + .5 = << 7" the result " 3.5" becomes "
// 3.", and the 7 makes " 3.7", while FRACS and MM keep 3 1/2 and 88.9. Backspace on an empty entry
// leaves it empty.
INSTANTIATE_TEST_SUITE_P(
    EntryEditing, KeySequences,
    ::testing::Values(
        SequenceCase{".", {"0", ".", "0"}},
        SequenceCase{". 5", {"0", ".5", "0"}},
        SequenceCase{"12 . .", {"0", "12.", "0"}},
        SequenceCase{"0 .", {"0", "0.", "0"}},
        SequenceCase{"3 + .5 = .", {" 3 1/2", ".", " 88.9"}},
        SequenceCase{"Milli 12 . .", {"0", "0", "12."}},
        SequenceCase{"Frac 3 .", {"3", "0", "0"}},
        SequenceCase{"Frac 3 SP", {"3 ", "0", "0"}},
        SequenceCase{"Frac 3 SP SP", {"3  ", "0", "0"}},
        SequenceCase{"Frac 3 SP 1 SP", {"3 1", "0", "0"}},
        SequenceCase{"Frac 5 << SP", {" ", "0", "0"}},
        SequenceCase{"Frac 3 SP 1 AB 2 = SP", {" 3 1/2", " 3.5", " 88.9"}},
        SequenceCase{"Frac 3 = SP 1 AB 2", {" 3 1/2", " 3", " 76.2"}},
        SequenceCase{"5 SP AB", {"0", "5", "0"}},
        SequenceCase{"Milli 5 SP AB", {"0", "0", "5"}},
        SequenceCase{"Frac 3 SP 1 AB", {"3 1/", "0", "0"}},
        SequenceCase{"Frac 3 SP 1 AB AB", {"3 1//", "0", "0"}},
        SequenceCase{"Frac 3 SP AB", {"3 ", "0", "0"}},
        SequenceCase{"Frac AB", {"0", "0", "0"}},
        SequenceCase{"Frac 3 = AB", {" 3", " 3", " 76.2"}},
        SequenceCase{"Frac 5 << AB", {"/", "0", "0"}},
        SequenceCase{"12.5 <<", {"0", "12.", "0"}},
        SequenceCase{"Frac 3 SP 1 AB 2 = <<", {" 3 1/", " 3.5", " 88.9"}},
        SequenceCase{"Frac 3 SP <<", {"3", "0", "0"}},
        SequenceCase{"5 <<", {"0", "", "0"}},
        SequenceCase{"5 << <<", {"0", "", "0"}},
        SequenceCase{"3 + .5 = << 7", {" 3 1/2", " 3.7", " 88.9"}}));

// Results get a leading blank in place of a plus sign. Millimetres are converted to inches and
// shown in 64ths: 100 mm is 3.937 in, shown as 3 15/16 and " 3.9375". A second operator replaces
// the first: "12.5 + * 2" multiplies, giving 25 in and 635 mm. A repeated "=" after "3 + .5"
// leaves the displays unchanged. In fraction mode a second "=" recomputes from the shown 21/64,
// giving .328125 and 8.334375 mm. "3 SP 1" with no slash reads as 31.
INSTANTIATE_TEST_SUITE_P(
    OperatorsAndEquals, KeySequences,
    ::testing::Values(
        SequenceCase{"2.5 =", {" 2 1/2", "2.5", " 63.5"}},
        SequenceCase{"2.50 =", {" 2 1/2", "2.50", " 63.5"}},
        SequenceCase{"3 + .5 =", {" 3 1/2", " 3.5", " 88.9"}},
        SequenceCase{"1 - 1.25 =", {"-1 3/4 ", "-.25", "-6.35"}},
        SequenceCase{".999 =", {" 127/128", ".999", " 25.3746"}},
        SequenceCase{"2.99 =", {" 2 63/64", "2.99", " 75.946"}},
        SequenceCase{"5 =", {" 5", "5", " 127"}},
        SequenceCase{"0 =", {" 0", "0", " 0"}},
        SequenceCase{"1 / 3 =", {" 21/64", " .333333333333333", " 8.46666666666666"}},
        SequenceCase{"2 + 3 + 4 =", {" 7", " 7", " 177.8"}},
        SequenceCase{"12.5 + * 2 =", {" 25", " 25", " 635"}},
        SequenceCase{"3 + .5 = + 1 =", {" 4 1/2", " 4.5", " 114.3"}},
        SequenceCase{"3 + .5 = =", {" 3 1/2", " 3.5", " 88.9"}},
        SequenceCase{"Milli 10 =", {" 25/64", " .390625", "10"}},
        SequenceCase{"Milli 100 =", {" 3 15/16 ", " 3.9375", "100"}},
        SequenceCase{"Milli 25.39 =", {" 1", " 1", "25.39"}},
        // Exactly half of a 128th stays unrounded, neither up nor down: 2 1/2,
        // 7 1/2 and 130 1/2 128ths; the fraction then truncates.
        SequenceCase{"Milli .49609375 =", {" 1/64", " .01953125", ".49609375"}},
        SequenceCase{"Milli 1.48828125 =", {" 7/128", " .05859375", "1.48828125"}},
        SequenceCase{"Milli 25.89609375 =", {" 1 1/64", " 1.01953125", "25.89609375"}},
        SequenceCase{"Milli 10 - 20 =", {"-1 39/64", "-.390625", "-10"}},
        SequenceCase{"Milli 25.4 + 0 =", {" 1", " 1", " 25.4"}},
        SequenceCase{"Frac 3 SP 1 AB 2 =", {" 3 1/2", " 3.5", " 88.9"}},
        SequenceCase{"Frac 5 =", {" 5", " 5", " 127"}},
        SequenceCase{"Frac 1 SP 1 AB 2 + 3 AB 4 =", {" 2 1/4 ", " 2.25", " 57.15"}},
        SequenceCase{"Frac 1 AB 3 =", {" 21/64", " .333333333333333", " 8.46666666666667"}},
        SequenceCase{"Frac 1 AB 3 = =", {" 21/64", " .328125", " 8.334375"}},
        SequenceCase{"Frac 3 SP 1 =", {" 31", " 31", " 787.4"}},
        SequenceCase{"Frac 3 AB =", {" 0", " 0", " 0"}},
        SequenceCase{"Frac 2 SP 3 AB 0 =", {" 2", " 2", " 50.8"}},
        SequenceCase{"Frac 4 + 3 SP 1 AB 2 =", {" 7 1/2", " 7.5", " 190.5"}},
        SequenceCase{"2 + Frac 5 << AB =", {"/", "2", "0"}},
        // -0 is written as " 0"
        SequenceCase{"1 - 2 = * 0 =", {" 0", " 0", " 0"}},
        SequenceCase{"Milli 1 - 2 = * 0 =", {" 0", " 0", " 0"}}));

// MR writes the total into the current mode's display with a sign column, as " 12" or "-1.5".
// Memory holds plain numbers, so 2.99 stored in decimal mode and recalled in fraction mode shows 2
// 63/64. Neither M+ nor MR ends the entry: "12 M+ 3" continues to "123", and "MR 5" appends to the
// recalled " 0".
INSTANTIATE_TEST_SUITE_P(
    Memory, KeySequences,
    ::testing::Values(
        SequenceCase{"MR", {"0", " 0", "0"}},
        SequenceCase{"5 M+ MC", {"0", "5", "0"}},
        SequenceCase{"5 M+ MC MR", {"0", " 0", "0"}},
        SequenceCase{"Frac 3 SP 1 AB 4 M+ 1 AB 2 M- MR", {" 2 3/4 ", "0", "0"}},
        SequenceCase{"Frac 3 M+ 3 AB 4 M+ 0 M+ MR", {" 3 3/4 ", "0", "0"}},
        SequenceCase{"Frac 3 SP 5 M+ MR", {" 0", "0", "0"}},
        SequenceCase{"Frac 3 SP 5 M+", {"3 5", "0", "0"}},
        SequenceCase{"Frac 5 << AB M+ MR", {" 0", "0", "0"}},
        SequenceCase{" 3 SP M+", {"0", "3", "0"}},
        SequenceCase{"Frac 3 SP M+", {"3", "0", "0"}},
        // memory across modes: values go in and come out unconverted
        SequenceCase{"2.99 M+ Frac MR", {" 2 63/64 ", "2.99", "0"}},
        SequenceCase{"2.9996 M+ Frac MR", {" 3", "2.9996", "0"}},
        SequenceCase{".3 M+ Frac MR", {" 19/64 ", ".3", "0"}},
        SequenceCase{"7.35 M+ Frac MR", {" 7 11/32 ", "7.35", "0"}},
        SequenceCase{"2.25 M- Frac MR", {"-3 3/4 ", "2.25", "0"}},
        SequenceCase{"3 M- Frac MR", {"-3", "3", "0"}},
        SequenceCase{".0004 M- Frac MR", {" 0", ".0004", "0"}},
        SequenceCase{".0006 M- Frac MR", {"-1 63/64 ", ".0006", "0"}},
        SequenceCase{"2.75 M+ MR", {"0", " 2.75", "0"}},
        SequenceCase{"1.5 M- MR", {"0", "-1.5", "0"}},
        SequenceCase{"Milli 2.75 M+ MR", {"0", "0", " 2.75"}},
        SequenceCase{"Milli 25.4 M+ Dec MR", {"0", " 25.4", "25.4"}},
        SequenceCase{"1 - 2.5 = M- MR", {"-2 1/2", " 1.5", "-38.1"}},
        SequenceCase{"2.25 M- Frac MR + 1 =", {"-2 3/4 ", "-1.25", "-31.75"}},
        SequenceCase{"2 M+ C 5 + MR =", {" 7", " 7", " 177.8"}},
        SequenceCase{"12 M+ 3", {"0", "123", "0"}},
        SequenceCase{"Frac 12 M+ 3", {"3", "0", "0"}},
        SequenceCase{"MR 5", {"0", " 05", "0"}}));

// A result that is not finite never reaches a display: "=" only ends the
// pending operation and the next digit starts a new entry.
const std::string kHuge(400, '9');

// Division by zero, in any mode, leaves every display at "0". A digit after it starts a fresh
// entry in the mode's own display, as "Frac 1 / 0 = 2" shows "2" in FRACS.
INSTANTIATE_TEST_SUITE_P(
    NothingNotFiniteIsShown, KeySequences,
    ::testing::Values(
        SequenceCase{"1 / 0 =", {"0", "0", "0"}},
        SequenceCase{"1 / 0 = 7", {"0", "7", "0"}},
        SequenceCase{"0 / 0 =", {"0", "0", "0"}},
        SequenceCase{"Milli 1 / 0 =", {"0", "0", "0"}},
        SequenceCase{"Frac 1 / 0 =", {"0", "0", "0"}},
        SequenceCase{"Frac 1 / 0 = 2", {"2", "0", "0"}}));

TEST(KeySequences, OverflowWritesNoDisplay) {
    Calculator calculator;
    // kHuge reads as DBL_MAX, so doubling it is not finite. The displays keep the last entry "2",
    // and the state shows the operation ended with a new entry expected.
    Type(calculator, kHuge + " * 2 =");
    EXPECT_EQ(Show(calculator), (Displays{"0", "2", "0"}));
    EXPECT_EQ(calculator.state().PendingOp, '0');
    EXPECT_EQ(calculator.state().NewEntry, 'Y');

    // The entry itself is within range, but its millimetres are not.
    Calculator converted;
    // DBL_MAX inches times 25.4 exceeds the double range, so "=" writes no display and DECIMALL
    // keeps the 400 typed nines.
    Type(converted, kHuge + " =");
    EXPECT_EQ(Show(converted), (Displays{"0", kHuge, "0"}));
}

TEST(KeySequences, AnEntryBeyondTheRangeSaturates) {
    Calculator calculator;
    // The millimetre entry saturates to DBL_MAX, which MM shows in exponent form. DBL_MAX / 25.4
    // is about 7.0775E+306 inches, and FRACS writes that same decimal text as DECIMALL.
    Type(calculator, "Milli " + kHuge + " + 0 =");
    EXPECT_EQ(Show(calculator),
              (Displays{" 7.07753202701699E+306", " 7.07753202701699E+306", " 1.79769313486232E+308"}));
}

TEST(KeySequences, TinyNegativeResultShowsWholeZero) {
    Calculator calculator;
    // -1E-17 in is -2.54E-16 mm. It is far below a 128th, so FRACS shows " 0" with no minus sign.
    Type(calculator, "0 - .00000000000000001 =");
    EXPECT_EQ(Show(calculator), (Displays{" 0", "-1E-17", "-2.54E-16"}));
}

TEST(KeySequences, MemorySumThatWouldOverflowStays) {
    Calculator calculator;
    // The first M+ already puts DBL_MAX in memory. The second would overflow, so the total stays
    // at DBL_MAX and MR writes it in exponent form.
    Type(calculator, kHuge + " M+ M+ MR");
    EXPECT_EQ(calculator.DECIMALL(), " 1.79769313486232E+308");
}

TEST(KeySequences, MemoryRecallOfAnInfiniteTotalWritesNothing) {
    Calculator calculator;
    // "0 - kHuge =" gives -DBL_MAX, which M- takes, and M+ then adds kHuge read as DBL_MAX. The
    // memory fields end at DBL_MAX and -DBL_MAX, and MR leaves MM showing the typed nines.
    Type(calculator, "Milli 0 - " + kHuge + " = M- " + kHuge + " M+ MR");
    EXPECT_EQ(calculator.state().MemoryPlus, DBL_MAX);
    EXPECT_EQ(calculator.state().MemoryMinus, -DBL_MAX);
    EXPECT_EQ(calculator.MM(), kHuge);
}

}  // namespace
}  // namespace reckonpad::testing
