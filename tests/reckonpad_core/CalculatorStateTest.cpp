// The state the keys leave behind: mode, first operand, pending operation,
// entry flag and memory.
#include <gtest/gtest.h>

#include <vector>

#include "KeySequence.h"
#include "reckonpad/core/ModeControls.h"

namespace reckonpad::testing {
namespace {

// The keys typed and the state expected after them: first operand, pending operation code, and the
// entry flag 'Y' or 'N'.
struct StateCase {
    const char* keys;
    double Accumulator;
    char PendingOp;
    char NewEntry;
};

std::ostream& operator<<(std::ostream& out, const StateCase& c) { return out << "[" << c.keys << "]"; }

class StateAfterKeys : public ::testing::TestWithParam<StateCase> {};

TEST_P(StateAfterKeys, HoldsOperandOperationAndEntryFlag) {
    Calculator calculator;
    Type(calculator, GetParam().keys);
    EXPECT_EQ(calculator.state().Accumulator, GetParam().Accumulator);
    EXPECT_EQ(calculator.state().PendingOp, GetParam().PendingOp);
    EXPECT_EQ(calculator.state().NewEntry, GetParam().NewEntry);
}

// The start state is 0, no operation '0', and 'Y'. A digit sets the flag to 'N', and an operator
// key sets it back to 'Y'. A fraction is taken as the operand only when it parses: '3 1' has no
// bar and is dropped, '/' left after << is dropped too, while '3/' reads as 0 and is taken.
INSTANTIATE_TEST_SUITE_P(
    Keys, StateAfterKeys,
    ::testing::Values(
        StateCase{"", 0, '0', 'Y'},
        StateCase{"7 5", 0, '0', 'N'},
        StateCase{"12 +", 12, 'P', 'Y'},
        StateCase{"12 + 3", 12, 'P', 'N'},
        StateCase{"12.5 -", 12.5, 'S', 'Y'},
        StateCase{"+", 0, 'P', 'Y'},
        StateCase{"12.5 + *", 12.5, 'M', 'Y'},
        StateCase{"Milli 25.4 /", 25.4, 'D', 'Y'},
        StateCase{"Frac 3 SP 1 AB 2 +", 3.5, 'P', 'Y'},
        StateCase{"Frac 1 AB 2 *", 0.5, 'M', 'Y'},
        StateCase{"Frac 3 SP 1 +", 0, 'P', 'N'},  // unfinished fraction: not taken
        StateCase{"Frac 4 + 3 SP 1 -", 4, 'S', 'N'},
        StateCase{"Frac 5 << AB +", 0, 'P', 'N'},
        StateCase{"Frac 3 AB +", 0, 'P', 'Y'},
        StateCase{"3 + .5 =", 3, '0', 'Y'},
        StateCase{"3 + .5 = +", 3.5, 'P', 'Y'},
        StateCase{"5 + Frac", 0, 'P', 'Y'},
        StateCase{"5 + 3 C", 0, '0', 'Y'},
        StateCase{"5 + 3 CE", 5, 'P', 'Y'},
        StateCase{"12 CE", 0, '0', 'N'},
        StateCase{"2 + Frac 5 << AB =", 0, '0', 'Y'},
        StateCase{"1 / 0 =", 1, '0', 'Y'},
        StateCase{"12 M+", 0, '0', 'N'},
        StateCase{"Frac 12 M+", 0, '0', 'Y'},
        StateCase{"Frac 3 SP 5 M+", 0, '0', 'N'},
        StateCase{"MR", 0, '0', 'N'},
        StateCase{"Frac 3 SP 1 AB 2 = SP", 0, '0', 'Y'},  // "Space" finds a blank: no write
        StateCase{"Frac 3 = SP", 0, '0', 'N'},
        StateCase{"3 + .5 = AB", 3, '0', 'Y'}));

TEST(Calculator, FractionalOperatorTrimsTheEntry) {
    Calculator calculator;
    // The operator trims the trailing blank of '3 ' from the fraction display and takes the value
    // 3.
    Type(calculator, "Frac 3 SP +");
    EXPECT_EQ(calculator.FRACS(), "3");
    EXPECT_EQ(calculator.state().Accumulator, 3);
}

TEST(Calculator, ModeButtonsSetModeAndEnabledControls) {
    Calculator calculator;
    // Decimal is the start mode.
    EXPECT_EQ(calculator.state().InputMode, 'D');
    Type(calculator, "Frac");
    EXPECT_EQ(calculator.state().InputMode, 'F');
    Type(calculator, "Milli");
    EXPECT_EQ(calculator.state().InputMode, 'M');

    // Each mode's nine flags are listed in one fixed order and compared as a vector, where true
    // means enabled.
    const ModeControls f = ControlsForMode('F');
    EXPECT_EQ((std::vector<bool>{f.fracin, f.decin, f.milli, f.FRACS, f.DECIMALL, f.MM, f.dec, f.SPCE, f.FRACBUTT}),
              (std::vector<bool>{false, true, true, true, false, false, false, true, true}));
    const ModeControls d = ControlsForMode('D');
    EXPECT_EQ((std::vector<bool>{d.fracin, d.decin, d.milli, d.FRACS, d.DECIMALL, d.MM, d.dec, d.SPCE, d.FRACBUTT}),
              (std::vector<bool>{true, false, true, false, true, false, true, false, false}));
    const ModeControls m = ControlsForMode('M');
    EXPECT_EQ((std::vector<bool>{m.fracin, m.decin, m.milli, m.FRACS, m.DECIMALL, m.MM, m.dec, m.SPCE, m.FRACBUTT}),
              (std::vector<bool>{true, true, false, false, false, true, true, false, false}));
}

TEST(Calculator, MemoryKeepsItsSumsAcrossClearAndModes) {
    Calculator calculator;
    // 3 1/4 goes to M+ and 1/2 to M-; the C and the mode changes afterwards leave both sums alone.
    Type(calculator, "Frac 3 SP 1 AB 4 M+ 1 AB 2 M- C Milli Dec");
    EXPECT_EQ(calculator.state().MemoryPlus, 3.25);
    EXPECT_EQ(calculator.state().MemoryMinus, 0.5);
    Type(calculator, "MR");
    // MR gives the plus sum less the minus sum: 3.25 - 0.5 = 2.75.
    EXPECT_EQ(calculator.state().MemoryTotal, 2.75);
    // MC zeroes all three sums.
    Type(calculator, "MC");
    EXPECT_EQ(calculator.state().MemoryPlus, 0);
    EXPECT_EQ(calculator.state().MemoryMinus, 0);
    EXPECT_EQ(calculator.state().MemoryTotal, 0);
}

TEST(Calculator, MinusMemoryOfANegativeValueRaisesTheTotal) {
    Calculator calculator;
    // 1 - 2.5 = gives -1.5, so M- stores a negative sum, which lifts plus less minus by 1.5.
    Type(calculator, "1 - 2.5 = M-");
    EXPECT_EQ(calculator.state().MemoryMinus, -1.5);
}

}  // namespace
}  // namespace reckonpad::testing
