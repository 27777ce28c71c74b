// PRODUCE CUTLIST: its refusals, a job saved by Boxdesk read and recomputed
// into the tables, and the files that are left out.

#include "tallybook/process/ProcessJob.h"

#include "common/JobFiles.h"
#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"
#include "tests/support/ExampleCabinets.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace trevano::tallybook {
namespace {

namespace BP = BoxPartsColumn;
namespace DB = DrawerBoxesColumn;
namespace DF = DoorsFrontsColumn;
using testing::TempFolder;

void WriteBytes(const std::filesystem::path& path, const std::uint8_t* bytes, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
}

// A cabinet saved as Boxdesk saves it: computed first, then its record.
std::string Save(const TempFolder& folder, const std::string& name, CabinetRecord cabinet) {
    PartSizes sizes;
    if (cabinet.Orientation[0] == 'O') OHComputations(cabinet, sizes);
    else if (Trimmed(cabinet.CabinetType) == "SD") SDComputations(cabinet, sizes);
    else BaseComputations(cabinet, sizes);
    const RecordBytes bytes = EncodeCabinetRecord(cabinet);
    WriteBytes(folder / name, bytes.data(), bytes.size());
    return (folder / name).string();
}

TEST(ProcessJob, RefusesAnEmptyListFirstThenAMissingKind) {
    EXPECT_EQ(ProcessRefusal({}, std::nullopt), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    EXPECT_EQ(ProcessRefusal({""}, ListKind::BoxParts), "YOU MUST SELECT AT LEAST ONE CABINET TO PROCESS.");
    EXPECT_EQ(ProcessRefusal({"/job/A.CBE"}, std::nullopt), "YOU MUST SELECT A CUTLIST TYPE.");
    EXPECT_EQ(ProcessRefusal({"/job/A.CBE"}, ListKind::DrawerBoxes), std::nullopt);
    EXPECT_EQ(kEmptyJobTitle, "DATA ERROR");
}

TEST(ProcessJob, ASavedJobProcessesToItsRows) {
    TempFolder folder;
    const std::string base = Save(folder, "SINK LEFT.CBE", testing::ExampleBaseCabinet());
    const std::string overhead = Save(folder, "over sink.cbe", testing::ExampleOverheadCabinet());
    const std::string drawers = Save(folder, "Drawers 1.Cbe", testing::ExampleDrawerStack());
    // Listed with blanks around it and twice: two rows.
    const std::vector<std::string> entries = {"  " + base + " ", overhead, drawers, base};

    const ProcessedJob boxParts = ProcessJob(entries, ListKind::BoxParts, KeepEveryCabinet);
    EXPECT_TRUE(boxParts.leftOut.empty());
    const JobTables& t = boxParts.tables;
    ASSERT_EQ(t.rowCount(), 4u);
    EXPECT_EQ(t.CabStr[0].CabinetType, "B2D1D");
    EXPECT_EQ(t.CabStr[1].Orientation, "O");
    EXPECT_EQ(t.CabStr[2].CabinetType, "SD   ");
    EXPECT_EQ(t.BaseCount + t.OverheadCount + t.BaseFlag + t.OverheadFlag, 0);
    // The base cabinet (no full top): the computed ends, floor, back, shelf;
    // its one top support across the inside width, as Boxdesk lists it.
    const BoxPartsRow expectedBase = {2, 23.9375f, 34.5f, 23.9375f, 28.5f, 4, 30, 28.5f, 4, 1, 2.5f, 1.5f,
                                      1, 4, 29.25f, 26.5f, 1, 23.5f, 28.25f, 0, 0, 0, 1, 0};
    EXPECT_EQ(t.BoxParts[0], expectedBase);
    EXPECT_EQ(t.BoxParts[3], expectedBase);
    // The overhead: its own sizes in their columns.
    EXPECT_EQ(t.BoxParts[1], (BoxPartsRow{2, 11.6875f, 30, 11.6875f, 28.5f, 11.6875f, 2, 3, 30, 30, 2, 11.5f,
                                          28.375f, 11.6875f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // The stack: a top opening over three drawers, so three rails.
    EXPECT_EQ(t.BoxParts[2], (BoxPartsRow{2, 23.9375f, 34.5f, 23.9375f, 22.5f, 4, 24, 22.5f, 4, 1, 2.5f, 1.5f,
                                          3, 4, 23.25f, 26.5f, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(t.DrawerBoxes[0], DrawerBoxesRow{});  // only the chosen kind's table
    EXPECT_EQ(t.DoorsFronts[2], DoorsFrontsRow{});

    const JobTables boxes = ProcessJob(entries, ListKind::DrawerBoxes, KeepEveryCabinet).tables;
    // The inset bottom spans the box inside its dovetails, plus the dadoes.
    EXPECT_EQ(boxes.DrawerBoxes[0], (DrawerBoxesRow{1, 4.5f, 0, 0, 0, 0, 27.1875f, 21, 27.1875f, 20.75f, 27.4375f, 0}));
    EXPECT_EQ(boxes.DrawerBoxes[1], DrawerBoxesRow{});
    // No bottom opening: the lowest box is a group of its own (here as high
    // as the middle ones, its overlays at the floor being alike).
    EXPECT_EQ(boxes.DrawerBoxes[2],
              (DrawerBoxesRow{1, 4.5f, 2, 6.375f, 1, 6.375f, 21.1875f, 21, 21.15625f, 20.75f, 21.4375f, 0}));

    const JobTables fronts = ProcessJob(entries, ListKind::DoorsFronts, KeepEveryCabinet).tables;
    EXPECT_EQ(fronts.DoorsFronts[0],
              (DoorsFrontsRow{2, 14.6875f, 23.375f, 1, 5.875f, 29.625f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(fronts.DoorsFronts[1],
              (DoorsFrontsRow{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 14.5625f, 29.375f, 2, 0}));
    EXPECT_EQ(fronts.DoorsFronts[2],
              (DoorsFrontsRow{0, 0, 0, 1, 5.5f, 23.25f, 3, 7.375f, 23.25f, 0, 0, 0, 0, 0, 0, 1, 0}));
}

TEST(ProcessJob, FilesThatCannotBeReadAreLeftOutAndNamed) {
    TempFolder folder;
    const std::string good = Save(folder, "GOOD.CBE", testing::ExampleBaseCabinet());
    const RecordBytes bytes = EncodeCabinetRecord(testing::ExampleBaseCabinet());
    WriteBytes(folder / "SHORT.CBE", bytes.data(), bytes.size() - 1);
    WriteBytes(folder / "EMPTY.CBE", bytes.data(), 0);
    WriteBytes(folder / "OTHER.CBEX", bytes.data(), bytes.size());
    std::filesystem::create_directory(folder / "FOLDER.CBE");
    CabinetRecord noDrawers = testing::ExampleDrawerStack();
    noDrawers.RemainingDrawers = 0;
    const std::string stack = Save(folder, "STACK.CBE", noDrawers);
    const std::string missing = (folder / "MISSING.CBE").string();
    const std::string upper = (folder / "GOOD.CBE").string();
    const std::vector<std::string> entries = {(folder / "SHORT.CBE").string(), good, missing,
                                              (folder / "EMPTY.CBE").string(), (folder / "OTHER.CBEX").string(),
                                              (folder / "FOLDER.CBE").string(), stack, (folder / "good.cbe").string()};
    const ProcessedJob job = ProcessJob(entries, ListKind::DoorsFronts, KeepEveryCabinet);
    // The lower-case name is another file here: it is opened as listed.
    EXPECT_EQ(job.leftOut, (std::vector<std::string>{entries[0], entries[2], entries[3], entries[4], entries[5],
                                                     entries[6], entries[7]}));
    ASSERT_EQ(job.tables.rowCount(), 1u);
    EXPECT_EQ(job.tables.DoorsFronts[0][DF::BaseDoorCount], 2);
    // Reading never creates a file.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_FALSE(std::filesystem::exists(folder / "good.cbe"));
    // Nothing read at all: empty tables, and every list still builds.
    EXPECT_EQ(ProcessJob({missing}, ListKind::BoxParts, KeepEveryCabinet).tables.rowCount(), 0u);
    EXPECT_EQ(UnreadableFilesMessage(job.leftOut).substr(0, 55),
              "THESE FILES COULD NOT BE READ AND ARE NOT IN THE LIST:\n");
}

TEST(ProcessJob, EachCabinetIsComputedOnAFreshWorkArea) {
    // A sink box before a cabinet of a type no computation knows: nothing of
    // the sink rail or the sizes before reaches the unknown one's row, which
    // gets only the values of its record.
    TempFolder folder;
    CabinetRecord sink = testing::ExampleBaseCabinet({.type = "B2D2D"});
    SetText(sink.SinkBox, "Y");
    CabinetRecord unknown = testing::ExampleBaseCabinet({.type = "B3D"});
    SetText(unknown.SinkBox, "Y");
    const ProcessedJob job =
        ProcessJob({Save(folder, "A.CBE", sink), Save(folder, "B.CBE", unknown)}, ListKind::BoxParts, KeepEveryCabinet);
    ASSERT_EQ(job.tables.rowCount(), 2u);
    EXPECT_GT(job.tables.BoxParts[0][BP::RailWidth], 0.0f);  // the sink rail
    EXPECT_EQ(job.tables.BoxParts[1][BP::RailWidth], 0.0f);
    EXPECT_EQ(job.tables.BoxParts[1][BP::EndWidth], 0.0f);
    EXPECT_EQ(job.tables.BoxParts[1][BP::KickHeight], 4.0f);
}

}  // namespace
}  // namespace trevano::tallybook
