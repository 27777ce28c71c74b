// The checks of an extra-door entry, its file name and record, and what
// &SAVE reads from the boxes.
#include <gtest/gtest.h>

#include <fstream>

#include "stilecraft/process/ExtraDoorEntry.h"
#include "tests/support/TempFolder.h"

using namespace trevano::stilecraft;

namespace {

// Takes the door width before its height, but the sizes aggregate holds height before width, as
// the record bytes below show, so the braces swap them; front height and front width are likewise
// swapped.
AddedDoorEntry Entry(const char* id, std::int16_t doors, float dw, float dh, std::int16_t fronts, float fh, float fw) {
    return {{doors, fronts, dh, dw, fh, fw}, id};
}

}  // namespace

// The expected messages show the order of the checks: an ID, then at least one count above zero,
// then the door sizes when there are doors, then the front sizes when there are fronts, and last
// no negative count. A blank ID fails like an empty one.
TEST(AddChecks, RunInOrderAndStopAtTheFirst) {
    const struct {
        AddedDoorEntry entry;
        const char* message;  // nullptr: added
    } cases[] = {
        {Entry("        ", 2, 15, 30, 0, 0, 0), "MUST HAVE AN ID TO ADD."},
        {Entry("", 0, 0, 0, 0, 0, 0), "MUST HAVE AN ID TO ADD."},
        {Entry("A1      ", 0, 15, 30, 0, 5, 15), "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        {Entry("A1      ", -2, 15, 30, 0, 5, 15), "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        // The doors are checked first, also when the fronts are wrong too.
        {Entry("A1      ", 2, 0, 30, 1, 0, 0), "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {Entry("A1      ", 2, 15, -1, 0, 0, 0), "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {Entry("A1      ", 0, 0, 0, 1, 5, 0), "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {Entry("A1      ", -1, 0, 0, 1, 5, 15), "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
        {Entry("A1      ", 2, 15, 30, -3, 0, 0), "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
        {Entry("A1      ", 0, 0, 0, 1, 5, 15), nullptr},  // 0 doors with a door width of 0
        {Entry("A1      ", 2, 15, 30, 0, 0, 0), nullptr},
    };
    for (const auto& c : cases) {
        // Empty when the entry may be added; otherwise the text of the first check that refused
        // it.
        const std::optional<std::string_view> message = CheckEntryToAdd(c.entry);
        // value_or shows a passing entry as "(added)" instead of throwing; in the else branch the
        // streamed *message is evaluated only when the expectation fails, that is, when a message
        // exists.
        if (c.message)
            EXPECT_EQ(message.value_or("(added)"), c.message) << c.entry.AddedID;
        else
            EXPECT_FALSE(message) << *message;
    }
}

// The 32 bytes are the ID blank-padded to 12, the door and front counts as two-byte little-endian
// integers, then door height and door width as little-endian singles, with the front sizes last.
// The file name is the ID without its trailing blanks, plus ".CDD".
TEST(AddedEntry, FileNameAndRecordBytes) {
    const AddedDoorEntry e = Entry("AB      ", 2, 15, 30, 0, 0, 0);
    EXPECT_EQ(AddedDoorFileName(e), "AB.CDD");
    const AddedDoorRecordBytes bytes = EncodeAddedDoorRecord(RecordOf(e));
    const std::uint8_t expected[32] = {'A', 'B', ' ',  ' ',  ' ', ' ', ' ', ' ',
                                       ' ', ' ', ' ',  ' ',  2,   0,   0,   0,  // doors, fronts
                                       0,   0,   0xF0, 0x41,                    // height 30
                                       0,   0,   0x70, 0x41,                    // width 15
                                       0,   0,   0,    0,    0,   0,   0,   0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()),
              std::vector<std::uint8_t>(std::begin(expected), std::end(expected)));
}

TEST(AddedEntry, AFileHoldsTheRecordOnlyWhenItsBytesAreTheSame) {
    trevano::testing::TempFolder folder;
    const AddedDoorRecord r = RecordOf(Entry("AB", 2, 15, 30, 0, 0, 0));
    const auto bytes = EncodeAddedDoorRecord(r);
    // Each ofstream is a temporary, so it is flushed and closed at the end of its statement,
    // before FileHoldsRecord reads the file.
    std::ofstream(folder / "AB.CDD", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 32);
    std::ofstream(folder / "SHORT.CDD", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 31);
    EXPECT_TRUE(FileHoldsRecord(folder / "AB.CDD", r));
    EXPECT_FALSE(FileHoldsRecord(folder / "AB.CDD", RecordOf(Entry("AB", 1, 15, 30, 0, 0, 0))));
    // A file one byte short is refused just as other contents are; a missing file gives false
    // rather than an error.
    EXPECT_FALSE(FileHoldsRecord(folder / "SHORT.CDD", r));
    EXPECT_FALSE(FileHoldsRecord(folder / "GONE.CDD", r));
}

// Unlike the add checks, a blank ID is refused with the word SAVE. A box that holds no number, a
// count too large such as 99999, or a fraction with a zero denominator each gives the message the
// add check gives for that value.
TEST(SaveReading, ReadsEveryBoxFirstAndRefusesWhatAddWouldRefuse) {
    const struct {
        EntryBoxTexts boxes;
        const char* message;  // nullptr: a record
    } cases[] = {
        {{"  ", "2", "15", "30", "0", "0", "0"}, "MUST HAVE AN ID TO SAVE."},
        {{"AB", "x", "15", "30", "0", "0", "0"}, "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        {{"AB", "2", "", "30", "0", "0", "0"}, "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB", "2", "15", "30", "x", "0", "0"}, "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        {{"AB", "2", "15", "30", "1", "1/0", "0"}, "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB", "2", "15", "30", "1", "5", " "}, "FRONT HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB", "-2", "15", "30", "0", "0", "0"}, "NUMBER OF DOORS AND FRONTS CANNOT BE NEGATIVE."},
        {{"AB", "99999", "15", "30", "0", "0", "0"}, "NUMBER OF DOORS OR FRONTS MUST BE GREATER THAN ZERO."},
        // Only an empty box of a group of none reads as 0: one that holds no
        // number is still refused.
        {{"AB", "0", "x", "", "2", "5", "14"}, "DOOR HEIGHT AND WIDTH MUST BE GREATER THAN ZERO."},
        {{"AB      ", " 2.5", " 15 1/2 ", "30", " 0", " 0", " 0"}, nullptr},
    };
    for (const auto& c : cases) {
        const EntryToSave read = ReadEntryToSave(c.boxes);
        if (c.message) {
            EXPECT_FALSE(read.record) << c.message;
            EXPECT_EQ(read.message, c.message);
        } else {
            // ASSERT ends this case on an empty record, so the dereferences below never run on it.
            ASSERT_TRUE(read.record);
            // The ID is blank-padded to 12 characters.
            EXPECT_EQ(std::string(read.record->AddedID.begin(), read.record->AddedID.end()), "AB          ");
            // The count box " 2.5" gives 2 doors.
            EXPECT_EQ(read.record->NumDoors, 2);
            // " 15 1/2 " reads as a whole number plus a fraction, with the blanks around it
            // ignored.
            EXPECT_EQ(read.record->DoorWidth, 15.5f);
            EXPECT_EQ(read.record->DoorHeight, 30.0f);
        }
    }
}

TEST(SaveReading, TheEmptySizesOfAGroupOfNoneReadAsZero) {
    // Fronts only, the door boxes empty; doors only, the front boxes empty
    // (a count of 0.4 is 0 as well); an empty count box reads as 0 too.
    const struct {
        EntryBoxTexts boxes;
        AddedDoorSizes sizes;
    } cases[] = {
        {{"FR", " 0", "", " ", "3", "5 1/2", "14"}, {0, 3, 0, 0, 5.5f, 14}},
        {{"DR", "2", "15", "30", "0.4", "", ""}, {2, 0, 30, 15, 0, 0}},
        {{"FR", "", "", "", "3", "5 1/2", "14"}, {0, 3, 0, 0, 5.5f, 14}},
        {{"DR", "2", "15", "30", " ", "", ""}, {2, 0, 30, 15, 0, 0}},
    };
    for (const auto& c : cases) {
        const EntryToSave read = ReadEntryToSave(c.boxes);
        ASSERT_TRUE(read.record) << c.boxes.id;
        // The cast compares only the sizes part of the record and leaves the ID out.
        EXPECT_EQ(static_cast<const AddedDoorSizes&>(*read.record), c.sizes) << c.boxes.id;
    }
}
