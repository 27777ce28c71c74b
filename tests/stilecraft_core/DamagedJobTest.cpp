// Damaged and absurd cabinets in a job: a file holding a size that is no
// number, a cabinet whose parts or whose share of the job's sums go beyond
// a single's range. Each is named and left out; every other line and total
// stays what it is without it.

#include "JobFolder.h"
#include "ShopStandards.h"
#include "common/JobFiles.h"
#include "stilecraft/partslists/CabinetPartsList.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/process/ProcessJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace trevano::stilecraft {
namespace {

using testing::JobFolder;
using testing::ShopStandards;

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A cabinet as Boxdesk saves it, with its computed door and front sizes.
CabinetRecord Cabinet(const char* type, const char* id, float doorWidth, float doorHeight) {
    CabinetRecord r{};
    ClearCabinetRecord(r);
    SetText(r.Orientation, type[0] == 'O' ? "O" : "B");
    SetText(r.CabinetType, type);
    SetText(r.CabinetID, id);
    r.DoorWidth = doorWidth;
    r.DoorHeight = doorHeight;
    r.FrontWidth = 29.75f;
    r.FrontHeight = 5.5f;
    r.MiddleFrontHeight = 7.25f;
    r.BottomFrontHeight = 9.5f;
    r.DrawerOpeningHeight = 5;
    r.RemainingDrawers = 3;
    r.OHDoorCount = 2;
    return r;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

using DamagedJob = JobFolder;

// A NaN door width, an infinite front height, an extra-door entry with an
// infinite size, and a cabinet 3E+38 long (its doors as wide): all four are
// named, in list order, and both lists are line for line those of the good
// cabinets alone, whatever the styles.
TEST_F(DamagedJob, DamagedAndAbsurdCabinetsAreNamedAndLeftOut) {
    const std::string g1 = PutCabinet("G1.CBE", Cabinet("B2D1D", "G1", 14.875f, 22.5f));
    const std::string g2 = PutCabinet("G2.CBE", Cabinet("SD", "G2", 0, 0));
    const std::string g3 = PutCabinet("G3.CBE", Cabinet("OH2D", "G3", 13.25f, 30.5f));
    const std::string nan = PutCabinet("NAN.CBE", Cabinet("B2D", "NAN", kNaN, 22.5f));
    CabinetRecord infinite = Cabinet("B1D1D", "INF", 14.875f, 22.5f);
    infinite.FrontHeight = kInfinity;
    const std::string inf = PutCabinet("INF.CBE", infinite);
    const std::string big = PutCabinet("BIG.CBE", Cabinet("B2D", "BIG", 3e38f, 22.5f));
    AddedDoorRecord extra;
    SetText(extra.AddedID, "XD");
    extra.NumDoors = 1;
    extra.DoorWidth = 12;
    extra.DoorHeight = -kInfinity;
    const std::string cdd = PutAddedDoors("EXTRA.CDD", extra);

    const std::vector<std::string> all = {g1, nan, g2, inf, cdd, big, g3};
    const std::vector<std::string> good = {g1, g2, g3};
    const struct {
        const char* name;
        JobOptions options;
    } styles[] = {{"panels, automatic centre parts", {true, true, true}},
                  {"panels", {true, true, false}},
                  {"slabs", {false, false, false}}};
    for (const auto& style : styles) {
        const ProcessedJob job = ProcessJob(all, ShopStandards(), style.options, LeftOutOfMasterPartsList);
        const ProcessedJob goodJob = ProcessJob(good, ShopStandards(), style.options, LeftOutOfMasterPartsList);
        EXPECT_EQ(job.leftOut, (std::vector<std::string>{nan, inf, cdd, big})) << style.name;
        EXPECT_TRUE(goodJob.leftOut.empty()) << style.name;
        EXPECT_EQ(IPARTSLIST(job), IPARTSLIST(goodJob)) << style.name;
        EXPECT_EQ(MPARTSLIST(job), MPARTSLIST(goodJob)) << style.name;
    }
    // The totals of the good cabinets, exactly: slab doors 2 of 14 7/8 x
    // 22 1/2 and 2 of 13 1/4 x 30 1/2, 1477.625 square inches.
    const ProcessedJob slabs = ProcessJob(all, ShopStandards(), {false, false, false}, LeftOutOfMasterPartsList);
    EXPECT_TRUE(Contains(MPARTSLIST(slabs), "       10    Square Feet for SLAB DOORS"));
    EXPECT_EQ(UnreadableFilesMessage(slabs.leftOut), "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n" +
                                                         nan + "\n" + inf + "\n" + cdd + "\n" + big);
}

// Each cabinet alone is listable, but the job's sum is not: the doors of the
// second cabinet would make the slab doors' square inches infinite, so the
// second is left out and the first keeps its total. Without the check of
// the lists nothing is left out.
TEST_F(DamagedJob, ACabinetThatWouldMakeAJobTotalInfiniteIsLeftOut) {
    const std::string first = PutCabinet("FIRST.CBE", Cabinet("B2D", "FIRST", 1e38f, 1));
    const std::string second = PutCabinet("SECOND.CBE", Cabinet("B2D", "SECOND", 1e38f, 1));
    const std::string third = PutCabinet("THIRD.CBE", Cabinet("B1D", "THIRD", 12, 30));
    const ProcessedJob job =
        ProcessJob({first, second, third}, ShopStandards(), {false, false, false}, LeftOutOfMasterPartsList);
    EXPECT_EQ(job.leftOut, std::vector<std::string>{second});
    EXPECT_TRUE(job.tables.Read[0]);
    EXPECT_FALSE(job.tables.Read[1]);
    EXPECT_EQ(job.tables.CabInfo[1].CabinetID, "");
    EXPECT_TRUE(job.tables.Read[2]);
    EXPECT_TRUE(MasterPartsListIsFinite(job));
    EXPECT_TRUE(Contains(MPARTSLIST(job), "       1.388889E+36 Square Feet for SLAB DOORS"));
    EXPECT_TRUE(ProcessJob({first, second}, ShopStandards(), {false, false, false}, KeepEveryCabinet).leftOut.empty());
}

// A maximum panel size of 1E-30 in the standards: the splits of every door
// and front overflow, and their counts would not be finite. Those cabinets
// are named and left out; a cabinet whose doors and fronts stay slabs is
// listed.
TEST_F(DamagedJob, CountsBeyondASingleLeaveTheCabinetOut) {
    PanelDoorStandards tiny = ShopStandards();
    tiny.DoorMaxWidth = tiny.DoorMaxHeight = tiny.FrontMaxWidth = tiny.FrontMaxHeight = 1e-30f;
    const std::string doors = PutCabinet("DOORS.CBE", Cabinet("B2D", "DOORS", 14.875f, 22.5f));
    const std::string stack = PutCabinet("STACK.CBE", Cabinet("SD", "STACK", 0, 0));
    const ProcessedJob job = ProcessJob({doors, stack}, tiny, {true, true, true}, LeftOutOfMasterPartsList);
    EXPECT_EQ(job.leftOut, (std::vector<std::string>{doors, stack}));
    // Slab fronts: the stack is listed, the doors are not.
    const ProcessedJob slabFronts = ProcessJob({doors, stack}, tiny, {true, false, true}, LeftOutOfMasterPartsList);
    EXPECT_EQ(slabFronts.leftOut, std::vector<std::string>{doors});
    for (const std::string& line : IPARTSLIST(slabFronts)) EXPECT_EQ(line.find("#"), std::string::npos) << line;
}

}  // namespace
}  // namespace trevano::stilecraft
