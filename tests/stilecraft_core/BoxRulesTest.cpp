// What a box of the standards and extra doors screens stores and shows when
// it is left, in fractional and decimal units; the counts; the id; the
// rounding of a save.
#include <gtest/gtest.h>

#include "stilecraft/process/BoxRules.h"

using namespace trevano::stilecraft;

TEST(SizeRule, StoresWhatItShowsInEachUnits) {
    const struct {
        const char* typed;
        char units;
        float value;
        const char* shown;
    } cases[] = {
        // Fractional units: a fraction stays as typed, a plain number is shown as a fraction.
        {"1 1/2", 'F', 1.5f, "1 1/2"},
        {"1.5", 'F', 1.5f, " 1 1/2 "},
        {"3/6", 'F', 0.5f, "3/6"},
        {"", 'F', 0, " 0"},
        {"abc", 'F', 0, " 0"},
        {" 2 1/4in ", 'F', 2.25f, "2 1/4"},  // the letters are not shown, and not read either
        {"12abc", 'F', 12, " 12"},
        {"1e5", 'F', 15, " 15"},  // shown 15, so 15 is stored
        // Decimal inches, millimetres, or no units chosen yet.
        {"3/4", 'D', 0.75f, " .75"},
        {"1 1/2", 'M', 1.5f, " 1.5"},
        {"15 1/2", '\0', 15.5f, " 15.5"},
        {"2.5abc", 'D', 2.5f, "2.5"},
        {"abc", 'D', 0, ""},
        {"", 'M', 0, ""},
        {"-3.25", 'D', -3.25f, "-3.25"},  // no range or sign test
        {" 1 2", 'D', 12, "12"},
        // A fraction that cannot be read stores 0 and shows it.
        {"1/0", 'F', 0, " 0"},
        {"3/", 'D', 0, " 0"},
        {"1/2 3", 'D', 0, " 0"},
    };
    for (const auto& c : cases) {
        const LeftBox left = LeaveSizeBox(c.typed, c.units);
        EXPECT_EQ(left.value, c.value) << c.typed << " " << c.units;
        EXPECT_EQ(left.text, c.shown) << c.typed << " " << c.units;
    }
}

TEST(CountRules, RoundHalvesToEvenAndKeepTheirTexts) {
    const struct {
        const char* typed;
        char units;
        std::int16_t doors;
        const char* doorsShown;
        std::int16_t fronts;
        const char* frontsShown;
    } cases[] = {
        {"2.5", 'D', 2, "2.5", 2, " 2"},  {"3.5", 'D', 4, "3.5", 4, " 4"},
        {"2", 'F', 2, " 2", 2, " 2"},     {"2 1/2", 'F', 2, "2 1/2", 212, " 212"},  // the front count keeps digits only
        {"", 'D', 0, "", 0, " 0"},        {"-1", 'D', -1, "-1", -1, "-1"},
        {"40000", 'D', 0, " 0", 0, " 0"},  // beyond a 16-bit count
    };
    for (const auto& c : cases) {
        const LeftCount doors = LeaveDoorCountBox(c.typed, c.units);
        EXPECT_EQ(doors.count, c.doors) << c.typed;
        EXPECT_EQ(doors.text, c.doorsShown) << c.typed;
        const LeftCount fronts = LeaveFrontCountBox(c.typed);
        EXPECT_EQ(fronts.count, c.fronts) << c.typed;
        EXPECT_EQ(fronts.text, c.frontsShown) << c.typed;
    }
}

TEST(IdRule, KeepsEightLettersAndDigitsBlankPadded) {
    EXPECT_EQ(LeaveIdBox("PANTRYS 12!"), "PANTRYS1");
    EXPECT_EQ(LeaveIdBox("k-9"), "k9      ");
    EXPECT_EQ(LeaveIdBox("  "), "        ");
    EXPECT_EQ(LeaveIdBox("\xc3\xa9t\xc3\xa9"), "t       ");  // letters beyond A to Z are not kept
}

TEST(StandardsUnits, ListEntriesAndCodes) {
    EXPECT_EQ(UnitsOfChoice(0), 'D');
    EXPECT_EQ(UnitsOfChoice(1), 'F');
    EXPECT_EQ(UnitsOfChoice(2), 'M');
    EXPECT_EQ(UnitsOfChoice(-1), 'M');
    EXPECT_EQ(ChoiceOfUnits('D'), 0);
    EXPECT_EQ(ChoiceOfUnits('F'), 1);
    for (char other : {'M', '\0', ' ', 'f'}) {
        EXPECT_EQ(ChoiceOfUnits(other), 2);
        EXPECT_EQ(ShownUnits(other), 'M');
    }
}

TEST(StandardsSave, KeepsSevenSignificantDigitsAndTheChosenUnits) {
    PanelDoorStandards working;
    working.DoorStileW = 2.123456789f;
    working.FrontMaxHeight = 30.0000001f;
    working.CutterDepth = 0.375f;
    working.DoorConstruction = 'S';
    working.Units = 'D';
    const PanelDoorStandards saved = StandardsForSaving(working, 1);
    EXPECT_EQ(saved.DoorStileW, 2.123457f);
    EXPECT_EQ(saved.FrontMaxHeight, 30.0f);
    EXPECT_EQ(saved.CutterDepth, 0.375f);
    EXPECT_EQ(saved.DoorConstruction, 'S');
    EXPECT_EQ(saved.FrontConstruction, '\0');
    EXPECT_EQ(saved.Units, 'F');
    const auto bytes = EncodePanelDoorStandards(saved);
    EXPECT_EQ(bytes.size(), 67u);
    EXPECT_EQ(bytes[20], 'S');
    EXPECT_EQ(bytes[66], 'F');
}
