// Reading a job: counts and sizes by type, the stack-of-drawers table,
// extra-door entries, the styles, and the files that are left out.

#include "JobFolder.h"
#include "ShopStandards.h"
#include "common/JobFiles.h"
#include "stilecraft/process/JobRows.h"
#include "stilecraft/process/ProcessJob.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trevano::stilecraft {

// GoogleTest finds this overload by argument-dependent lookup in the row's own namespace and uses
// it to print failing rows. The fields come in the order of the CabSizesRow brace lists in the
// tests, so a failure reads field by field against the expected row.
void PrintTo(const CabSizesRow& r, std::ostream* os) {
    *os << "{" << r.DoorCount << ", " << r.Front1Count << ", " << r.DoorWidth << ", " << r.DoorHeight << ", "
        << r.FrontWidth << ", " << r.Front1Height << ", " << r.Front2Count << ", " << r.Front2Height << ", "
        << r.Front3Count << ", " << r.Front3Height << ", " << r.OCSize1 << ", " << r.OCSize2 << "}";
}

namespace {

using testing::JobFolder;
using testing::ShopStandards;

// Every size is given a different value, so a field copied into the wrong slot of the row shows.
// The orientation is "O" for any type starting with 'O', "OC" included, and "B" otherwise.
CabinetRecord Cabinet(const char* type, const char* id = "K1") {
    CabinetRecord r{};
    ClearCabinetRecord(r);
    SetText(r.Orientation, type[0] == 'O' ? "O" : "B");
    SetText(r.CabinetType, type);
    SetText(r.CabinetID, id);
    r.DoorWidth = 14.875f;
    r.DoorHeight = 22.5f;
    r.FrontWidth = 29.75f;
    r.FrontHeight = 5.5f;
    r.MiddleFrontHeight = 7.25f;
    r.BottomFrontHeight = 9.5f;
    r.RemainingDrawers = 3;
    r.OHDoorCount = 2;
    return r;
}

// The info row is filled but thrown away; these tests compare only the sizes.
CabSizesRow RowOf(const CabinetRecord& record) {
    CabInfoRow info;
    CabSizesRow sizes;
    FillCabinetRow(record, info, sizes);
    return sizes;
}

// Traced counts: the leading "1D" or "2D" gives the doors and a second "1D" or "2D" gives the
// fronts. "OHM" takes its doors from OHDoorCount (1 or 2), while "OC", the lower-case "b1d" and ""
// give no doors or fronts.
TEST(JobRows, DoorAndFrontCountsByType) {
    const struct {
        const char* type;
        std::int16_t ohDoors;
        float doors, fronts;
    } cases[] = {{"B1D", 2, 1, 0},   {"B2D", 2, 2, 0},  {"B1D1D", 2, 1, 1}, {"B2D1D", 2, 2, 1},
                 {"B2D2D", 2, 2, 2}, {"OH1D", 2, 1, 0}, {"OH2D", 2, 2, 0},  {"OHM", 1, 1, 0},
                 {"OHM", 2, 2, 0},   {"OC", 2, 0, 0},   {"b1d", 2, 0, 0},   {"", 2, 0, 0}};
    for (const auto& c : cases) {
        CabinetRecord r = Cabinet(c.type);
        r.OHDoorCount = c.ohDoors;
        // Every type but "SD" carries its four sizes, whatever its counts.
        const CabSizesRow expected{c.doors, c.fronts, 14.875f, 22.5f, 29.75f, 5.5f, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(RowOf(r), expected) << c.type << " " << c.ohDoors;
    }
}

// Traced: the top opening adds one Front1 drawer and leaves RemainingDrawers in Front2, while a
// bottom opening takes one of the remaining drawers into Front3. So 3 remaining with a bottom of 7
// gives 2 and 1, and 4 remaining with no openings gives Front2 4.
TEST(JobRows, StackOfDrawersByItsOpenings) {
    const struct {
        float top, bottom;
        std::int16_t remaining;
        float front1, front2, front3;
    } cases[] = {{0, 0, 4, 0, 4, 0},  {0, 7, 3, 0, 2, 1},  {5, 0, 3, 1, 3, 0},
                 {5, 7, 3, 1, 2, 1},  {-1, -2, 3, 0, 3, 0}};  // heights of 0 or below: no opening
    for (const auto& c : cases) {
        CabinetRecord r = Cabinet("SD");
        r.DrawerOpeningHeight = c.top;
        r.BottomOpeningHeight = c.bottom;
        r.RemainingDrawers = c.remaining;
        // A stack of drawers has no door sizes. Its three heights come from FrontHeight,
        // MiddleFrontHeight and BottomFrontHeight and are copied even when their count is 0, as in
        // the first case with Front1 at 0 and height 5.5.
        const CabSizesRow expected{0, c.front1, 0, 0, 29.75f, 5.5f, c.front2, 7.25f, c.front3, 9.5f, 0, 0};
        EXPECT_EQ(RowOf(r), expected) << c.top << " " << c.bottom;
    }
}

TEST(JobRows, CabinetInfoKeepsTheStoredIdAndTrimsTypeAndOrientation) {
    CabinetRecord r = Cabinet("B2D");
    SetText(r.CabinetID, "SINK\xC9");
    // The expected id stays 12 characters long: the stored padding is kept, the zero byte comes
    // out as a blank, and only type and orientation are trimmed.
    r.CabinetID[8] = '\0';  // a damaged byte
    CabInfoRow info;
    CabSizesRow sizes;
    FillCabinetRow(r, info, sizes);
    EXPECT_EQ(info.CabinetID, "SINK\xC3\x89       ");  // 12 characters, UTF-8 for the screens
    EXPECT_EQ(info.CabinetType, "B2D");
    EXPECT_EQ(info.Orientation, "B");
}

TEST(JobRows, ExtraDoorEntry) {
    AddedDoorRecord a;
    SetText(a.AddedID, "EXTRA1");
    a.NumDoors = 2;
    a.NumFronts = -1;
    a.DoorHeight = 30;
    a.DoorWidth = 15;
    a.FrontHeight = 6;
    a.FrontWidth = 18;
    // The info row is prefilled with "x" and Front2Count with 9 to show that FillAddedDoorRow
    // overwrites every field rather than leaving earlier values.
    CabInfoRow info{"x", "x", "x"};
    CabSizesRow sizes;
    sizes.Front2Count = 9;
    FillAddedDoorRow(a, info, sizes);
    EXPECT_EQ(info.CabinetID, "EXTRA1      ");
    EXPECT_EQ(info.CabinetType, "IND");
    EXPECT_EQ(info.Orientation, "");
    // The negative front count passes through unchanged, and the extra door's width and height
    // land in the same slots as a cabinet's (width before height).
    EXPECT_EQ(sizes, (CabSizesRow{2, -1, 15, 30, 18, 6, 0, 0, 0, 0, 0, 0}));
}

// A door top rail of 0 makes doors slab ('S') while fronts stay 'P'. A front maximum height of -1
// clears only the fourth flag, and the third stays true though doors are slab, so the automatic
// flags follow the maxima and the requests, not the chosen style. With the third request false, as
// in {false, true, false}, both automatic flags are false.
TEST(JobStyles, PanelOnlyWithItsWidthsAndAutomaticOnlyWithItsMaxima) {
    PanelDoorStandards s;
    s.DoorStileW = s.DoorTopRailW = s.DoorBotRailW = 2.25f;
    s.FrontStileW = s.FrontTopRailW = s.FrontBotRailW = 2;
    s.DoorCtrStileW = s.DoorCtrRailW = s.FrontCtrStileW = s.FrontCtrRailW = 3;
    s.DoorMaxWidth = s.FrontMaxWidth = 18;
    s.DoorMaxHeight = s.FrontMaxHeight = 30;
    EXPECT_EQ(ChooseStyles(s, {true, true, true}), (StyleFlags{'P', 'P', true, true}));
    EXPECT_EQ(ChooseStyles(s, {false, true, false}), (StyleFlags{'S', 'P', false, false}));
    PanelDoorStandards noTopRail = s;
    noTopRail.DoorTopRailW = 0;
    noTopRail.FrontMaxHeight = -1;
    EXPECT_EQ(ChooseStyles(noTopRail, {true, true, true}), (StyleFlags{'S', 'P', true, false}));
    // Zero standards (a missing file): slab, no automatic centre parts.
    EXPECT_EQ(ChooseStyles(PanelDoorStandards{}, {true, true, true}), (StyleFlags{'S', 'S', false, false}));
}

TEST(JobList, EmptyWhenItHasNoEntries) {
    // A list that holds only an empty entry counts as empty too.
    EXPECT_TRUE(JobListIsEmpty({}));
    EXPECT_TRUE(JobListIsEmpty({""}));
    EXPECT_FALSE(JobListIsEmpty({"/job/A.CBE"}));
    EXPECT_EQ(kEmptyJobMessage, "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
}

// ---------------------------------------------------------------------------
// Whole jobs read from files.

using ReadJob = JobFolder;

TEST_F(ReadJob, OneCabinetGivesOneRowAndItsParts) {
    const std::string path = PutCabinet("SINK.CBE", Cabinet("B2D1D"));
    // Traced: "B2D1D" with two overhead doors gives 2 doors and 1 front. The parts list 4 stiles
    // (two per door) as long as the 22.5 door height, and the job keeps the standards it was
    // given.
    const ProcessedJob job = ProcessJob({path}, ShopStandards(), {true, true, false}, KeepEveryCabinet);
    ASSERT_EQ(job.tables.Rows(), 1u);
    EXPECT_TRUE(job.tables.Read[0]);
    EXPECT_TRUE(job.leftOut.empty());
    EXPECT_EQ(job.tables.CabSizes[0], (CabSizesRow{2, 1, 14.875f, 22.5f, 29.75f, 5.5f, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(job.tables.CabInfo[0].CabinetID, "K1          ");
    EXPECT_EQ(job.tables.DoorParts[0][0].StileCount, 4);
    EXPECT_EQ(job.tables.DoorParts[0][0].StileLength, 22.5f);
    EXPECT_EQ(job.tables.FrontParts[0][0].PanelCount, 1);
    EXPECT_EQ(job.styles, (StyleFlags{'P', 'P', false, false}));
    EXPECT_EQ(job.standards, ShopStandards());
}

// Paths are opened as listed; only the ending ignores case. The same file
// listed twice gives two equal rows.
TEST_F(ReadJob, PathsOpenAsListedAndEndingsIgnoreCase) {
    // The endings are written ".cbe" and ".Cdd", yet both files are read.
    const std::string lower = PutCabinet("Sink Base.cbe", Cabinet("B1D", "LOWER"));
    const std::string extra = PutAddedDoors("Extra.Cdd", [] {
        AddedDoorRecord a;
        SetText(a.AddedID, "XD");
        a.NumDoors = 1;
        a.DoorWidth = 12;
        a.DoorHeight = 20;
        return a;
    }());
    // The first entry is padded with blanks and still read as row 0, and the third entry repeats
    // the first, so the rows come in list order: cabinet, extra door, cabinet.
    const ProcessedJob job = ProcessJob({"  " + lower + " ", extra, lower}, ShopStandards(), {}, KeepEveryCabinet);
    ASSERT_EQ(job.tables.Rows(), 3u);
    EXPECT_TRUE(job.leftOut.empty());
    EXPECT_EQ(job.tables.CabInfo[0].CabinetID, "LOWER       ");
    EXPECT_EQ(job.tables.CabInfo[1].CabinetType, "IND");
    EXPECT_EQ(job.tables.CabSizes[1], (CabSizesRow{1, 0, 12, 20, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(job.tables.CabSizes[2], job.tables.CabSizes[0]);
    EXPECT_EQ(job.tables.DoorParts[2], job.tables.DoorParts[0]);
}

// Every file that cannot be used keeps an empty row in its place and is
// named, in list order; nothing is created.
TEST_F(ReadJob, FilesThatCannotBeReadAreLeftOutAndNamed) {
    // Each entry below fails in its own way: a cabinet file one byte short, an extra-door file of
    // 31 bytes (the record is 32), a stack of drawers with no drawers, an unknown ending, a folder
    // with a cabinet ending, and a path that does not exist. Only the entry at index 1 is read.
    const std::string good = PutCabinet("GOOD.CBE", Cabinet("B2D"));
    const RecordBytes whole = EncodeCabinetRecord(Cabinet("B2D"));
    const std::string shortFile = PutBytes("SHORT.CBE", {whole.begin(), whole.end() - 1});
    const std::string shortExtra = PutBytes("SHORT.CDD", std::vector<std::uint8_t>(31, 0));
    CabinetRecord noDrawers = Cabinet("SD");
    noDrawers.RemainingDrawers = 0;
    const std::string stack = PutCabinet("STACK.CBE", noDrawers);
    const std::string text = PutBytes("NOTES.TXT", {'x'});
    std::filesystem::create_directory(dir_ / "FOLDER.CBE");
    const std::string missing = PathOf("GONE.CBE");
    const std::vector<std::string> entries = {shortFile, good, shortExtra, stack, text, PathOf("FOLDER.CBE"), missing};

    // The row count equals the entry count, so every failing file keeps its own row.
    const ProcessedJob job = ProcessJob(entries, ShopStandards(), {true, true, true}, KeepEveryCabinet);
    ASSERT_EQ(job.tables.Rows(), entries.size());
    EXPECT_EQ(job.leftOut, (std::vector<std::string>{shortFile, shortExtra, stack, text, PathOf("FOLDER.CBE"), missing}));
    // Read is true only at index 1, and every other row stays value-initialised.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(job.tables.Read[i], i == 1) << i;
        if (i == 1) continue;
        EXPECT_EQ(job.tables.CabSizes[i], CabSizesRow{}) << i;
        EXPECT_EQ(job.tables.CabInfo[i].CabinetID, "") << i;
        EXPECT_EQ(job.tables.DoorParts[i], DoorPartsRow{}) << i;
        EXPECT_EQ(job.tables.FrontParts[i], FrontPartsRow{}) << i;
    }
    EXPECT_EQ(job.tables.CabSizes[1].DoorCount, 2);
    EXPECT_FALSE(std::filesystem::exists(missing));
    // The message is a header line followed by one path per line in list order, with no newline
    // after the last.
    EXPECT_EQ(UnreadableFilesMessage(job.leftOut),
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" + shortFile + "\n" + shortExtra + "\n" +
                  stack + "\n" + text + "\n" + PathOf("FOLDER.CBE") + "\n" + missing);
}

}  // namespace
}  // namespace trevano::stilecraft
