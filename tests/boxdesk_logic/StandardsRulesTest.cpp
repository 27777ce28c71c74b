// The editor's rules without a window: the fill, the leave rule, reading the
// inputs back, the modes' restrictions and the message of an unreadable box.

#include "boxdesk/logic/StandardsModes.h"
#include "boxdesk/logic/StandardsRules.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <string>

namespace trevano {
namespace {

// An unknown name records a failure, then falls back to entry 0 so that the index stays in range.
const StandardsEntry& EntryOf(const StandardsEntries& entries, std::string_view name) {
    const int i = StandardsInputIndex(name);
    EXPECT_GE(i, 0) << name;
    return entries[static_cast<std::size_t>(std::max(i, 0))];
}

// Starts from the example base cabinet. OHShelves is a lower-case "y" to test the list codes.
// ShelfMax is 0 to test how zero is shown.
CabinetRecord StandardsIn(const char* units) {
    CabinetRecord r = testing::ExampleBaseCabinet();
    SetText(r.Units, units);
    r.OHCabinetHeight = 30;
    r.OHEndThickness = 0.75f;
    r.OHBackConstruction = 1;
    r.MicrowaveOpening = 15.5f;
    r.ShelfMaxOpening = 0;
    SetText(r.OHShelves, "y");
    SetText(r.CompanyName, "ACME CABINETS");
    return r;
}

struct FillCase {
    const char* units;
    const char* input;
    const char* shows;
};

class StandardsFillRule : public ::testing::TestWithParam<FillCase> {};

// Fills every box from one record and checks one box's text in that record's units.
TEST_P(StandardsFillRule, ShowsEachPageInTheUnitsOfTheRecord) {
    const FillCase& c = GetParam();
    EXPECT_EQ(EntryOf(FillEntries(StandardsIn(c.units)), c.input).text, c.shows);
}

// A sample of decimal reads: 1 1/16 shows as "1.0625" under "D", and 1/16 shows as "0.0625".
INSTANTIATE_TEST_SUITE_P(
    Editor, StandardsFillRule,
    ::testing::Values(
        // "F": inch fractions, " 0" for zero.
        FillCase{"F", "EDITCabinetHght", " 34 1/2 "}, FillCase{"F", "EDITENDMATTHCK", " 3/4 "},
        FillCase{"F", "EDITOHCABHEIGHT", " 30"}, FillCase{"F", "MicroOpening", " 15 1/2 "},
        FillCase{"F", "EDITDRSDCLEAR", " 1 1/16 "}, FillCase{"F", "EDITDOOREDGE", " 1/16 "},
        FillCase{"F", "ShelfMax", " 0"},
        // "D" and "M": plain decimal text, "0" before the point.
        FillCase{"D", "EDITCabinetHght", "34.5"}, FillCase{"D", "EDITENDMATTHCK", "0.75"},
        FillCase{"D", "EDITOHCABHEIGHT", "30"}, FillCase{"D", "EDITDRSDCLEAR", "1.0625"},
        FillCase{"D", "EDITDOOREDGE", "0.0625"}, FillCase{"D", "ShelfMax", "0"},
        FillCase{"M", "EDITCabinetHght", "34.5"}, FillCase{"M", "MicroOpening", "15.5"},
        FillCase{"M", "EDITDBOTTHCK", "0.375"},
        // Any other letter, blank included, is decimal too.
        FillCase{" ", "EDITTSTHCK", "0.75"}, FillCase{"f", "EDITTSTHCK", "0.75"}));

// List indexes follow the stored codes. Only an upper-case "Y" maps to index 0. BackConstruction 2
// and DrawerBoxConstruction 0 both map to index 1. OHBackConstruction 1 maps to index 0.
TEST(StandardsFill, SetsTheListsByTheirCodes) {
    CabinetRecord r = StandardsIn("F");
    SetText(r.FullTop, "Y");
    r.DrawerBoxConstruction = 0;
    const StandardsEntries e = FillEntries(r);
    EXPECT_EQ(EntryOf(e, "EDITFullTop").index, 0);
    EXPECT_EQ(EntryOf(e, "BaseShelves").index, 0);
    EXPECT_EQ(EntryOf(e, "OHShelves").index, 1);  // "y" is not "Y"
    EXPECT_EQ(EntryOf(e, "BACKCON").index, 1);    // 2: Inset
    EXPECT_EQ(EntryOf(e, "OHBACKCON").index, 0);  // 1: Overlay
    EXPECT_EQ(EntryOf(e, "DBCONST").index, 1);    // 0: Inset too
    // Units "D" maps to 0 and "F" to 1. "M", a blank and any other letter all map to 2.
    for (const auto& [units, index] : {std::pair{"D", 0}, {"F", 1}, {"M", 2}, {" ", 2}, {"X", 2}}) {
        SetText(r.Units, units);
        EXPECT_EQ(EntryOf(FillEntries(r), "DimsType").index, index) << units;
    }
}

// Trailing padding is cut and leading blanks are kept. All-zero and blank names show an empty box.
TEST(StandardsFill, ShowsTheNamesWithoutTheirPadding) {
    CabinetRecord r = StandardsIn("D");
    SetText(r.JobName, "  SMITH KITCHEN");  // leading blanks are the name's own
    const StandardsEntries e = FillEntries(r);
    EXPECT_EQ(EntryOf(e, "EDITCOMPANYNAME").text, "ACME CABINETS");
    EXPECT_EQ(EntryOf(e, "EDITJOB").text, "  SMITH KITCHEN");
    // Never-written names (zero bytes) and blank names show an empty box.
    EXPECT_EQ(EntryOf(FillEntries(CabinetRecord{}), "EDITJOB").text, "");
    SetText(r.CompanyName, "");
    EXPECT_EQ(EntryOf(FillEntries(r), "EDITCOMPANYNAME").text, "");
}

struct LeaveCase {
    char units;
    const char* typed;
    const char* shows;
};

class StandardsLeaveRule : public ::testing::TestWithParam<LeaveCase> {};

// The rewrite works from the typed text and the units letter alone.
TEST_P(StandardsLeaveRule, RewritesTheBoxByTheUnits) {
    const LeaveCase& c = GetParam();
    EXPECT_EQ(LeaveText(c.typed, c.units), c.shows) << c.units << " [" << c.typed << "]";
}

// Under 'F' a decimal becomes a fraction, so "1.5" gives " 1 1/2 ". Text already in fractions
// loses its outer blanks. Blanks inside a number are dropped, so "1 5" reads as 15. "1.5/2" loses
// its point under 'F' but reads 15/2 = 7.5 under 'D'. A negative value or a blank units letter
// gets no leading blank. Empty text gives " 0" under 'F' and stays empty under 'D'.
INSTANTIATE_TEST_SUITE_P(
    Editor, StandardsLeaveRule,
    ::testing::Values(LeaveCase{'F', "1.5", " 1 1/2 "}, LeaveCase{'F', ".75", " 3/4 "}, LeaveCase{'F', "1 5", " 15"},
                      LeaveCase{'F', "1 1/2", "1 1/2"}, LeaveCase{'F', " 3/4 ", "3/4"}, LeaveCase{'F', "", " 0"},
                      LeaveCase{'F', "1.5/2", "15/2"}, LeaveCase{'F', "3/0", "3/0"},
                      LeaveCase{'D', "1 1/2", " 1.5"}, LeaveCase{'D', "3/4", " .75"}, LeaveCase{'M', "-1/2", "-.5"},
                      LeaveCase{'D', "1/3", " .3333333"}, LeaveCase{'M', "12 mm", "12"}, LeaveCase{'D', "1 5", "15"},
                      LeaveCase{'D', "1.5/2", " 7.5"}, LeaveCase{'D', "", ""}, LeaveCase{' ', " .25", ".25"},
                      // A fraction without a value stays as filtered.
                      LeaveCase{'D', "3/0", "3/0"}, LeaveCase{'D', "3/4 1", "3/4 1"}));

// The entries as the editor shows them when opened on r.
StandardsEntries Shown(const CabinetRecord& r) { return FillEntries(r); }

// "3/8" reads as 0.375. Names lose their leading blanks and are cut to 25 characters. "Café"
// becomes four single bytes, the last 0xE9, padded with 21 blanks to 25.
TEST(StandardsReadEntries, ReadsEveryKindOfInput) {
    StandardsEntries e = Shown(StandardsIn("F"));
    const auto set = [&](std::string_view name, std::string text) {
        e[static_cast<std::size_t>(StandardsInputIndex(name))].text = std::move(text);
    };
    set("EDITENDMATTHCK", "3/8");
    set("EDITCabinetHght", "1 1/2");
    set("EDITDFEDGE", " .25");
    set("EDITBOXEDGE", "0.25");
    set("MicroOpening", "19");
    set("EDITJOB", "   A JOB NAME OF THIRTY CHARACTERS  ");
    set("EDITCOMPANYNAME", " Café ");
    // An index of -1 stands for no selection in a list.
    for (std::string_view list : {"EDITFullTop", "BACKCON", "DimsType"})
        e[static_cast<std::size_t>(StandardsInputIndex(list))].index = -1;

    CabinetRecord r = StandardsIn("F");
    SetText(r.CabinetNotes, "KEEP");
    // A falsy result means every box was read. A failure returns the index of the box that could
    // not be read.
    ASSERT_FALSE(ReadEntriesInto(e, r));
    EXPECT_EQ(r.EndThickness, 0.375f);
    EXPECT_EQ(r.CabinetHeight, 1.5f);
    EXPECT_EQ(r.FrontEdging, 0.25f);
    EXPECT_EQ(r.BoxEdging, 0.25f);
    EXPECT_EQ(r.MicrowaveOpening, 19.0f);
    EXPECT_EQ(TextOf(r.JobName), "A JOB NAME OF THIRTY CHAR");
    EXPECT_EQ(TextOf(r.CompanyName), "Caf\xE9" + std::string(21, ' '));
    // No selection: "N", Inset, Metrics.
    EXPECT_EQ(TextOf(r.FullTop), "N");
    EXPECT_EQ(r.BackConstruction, 2);
    EXPECT_EQ(TextOf(r.Units), "M");
    EXPECT_EQ(Trimmed(r.CabinetNotes), "KEEP");  // no input: not touched
}

// Unreadable texts here include empty and "-". The readable edit "1/2" is not applied either, so
// the record stays the same byte for byte.
TEST(StandardsReadEntries, AnUnreadableBoxChangesNothingAndIsNamed) {
    for (const char* text : {"", "-", "1/0", "3/4 1", "1.2.3", "abc"}) {
        StandardsEntries e = Shown(StandardsIn("D"));
        e[static_cast<std::size_t>(StandardsInputIndex("EDITENDMATTHCK"))].text = "1/2";
        e[static_cast<std::size_t>(StandardsInputIndex("EDITDMT"))].text = text;
        const CabinetRecord before = StandardsIn("D");
        CabinetRecord r = before;
        EXPECT_EQ(ReadEntriesInto(e, r), StandardsInputIndex("EDITDMT")) << "[" << text << "]";
        EXPECT_EQ(EncodeCabinetRecord(r), EncodeCabinetRecord(before)) << "[" << text << "]";
    }
}

// Each entry is {text, index, editable}. In KeepStored mode a disabled box that cannot be read
// keeps the stored value, while a disabled box that can be read is still written.
TEST(StandardsReadEntries, ReturnKeepsTheStoredValueOfAnUnreadableBoxItCannotEdit) {
    const CabinetRecord before = StandardsIn("D");
    StandardsEntries e = Shown(before);
    auto entry = [&e](std::string_view name) -> StandardsEntry& {
        return e[static_cast<std::size_t>(StandardsInputIndex(name))];
    };
    entry("EDITENDMATTHCK").text = "1/2";  // an edit the user made
    entry("EDITDMT") = {"1.#INF", -1, false};
    entry("EDITDBOTTHCK") = {"0.25", -1, false};  // a disabled box that reads is written
    CabinetRecord r = before;
    EXPECT_FALSE(ReadEntriesInto(e, r, UnreadableWhenDisabled::KeepStored));
    CabinetRecord expected = before;  // as the unchanged inputs read back
    // The expected record is whatever the unchanged boxes read back as, plus the two edits. The
    // comparison therefore does not depend on whether filling and reading keeps each stored value
    // exactly.
    ASSERT_FALSE(ReadEntriesInto(Shown(before), expected));
    expected.EndThickness = 0.5f;
    expected.DrawerBottomThickness = 0.25f;
    expected.DrawerMaterialThickness = before.DrawerMaterialThickness;
    EXPECT_EQ(EncodeCabinetRecord(r), EncodeCabinetRecord(expected));
    // SAVE refuses it all the same, and so does RETURN where it can be edited.
    r = before;
    // Without KeepStored the disabled unreadable box fails as usual. Once it is editable it fails
    // even with KeepStored. In both cases r stays as before.
    EXPECT_EQ(ReadEntriesInto(e, r), StandardsInputIndex("EDITDMT"));
    entry("EDITDMT").editable = true;
    EXPECT_EQ(ReadEntriesInto(e, r, UnreadableWhenDisabled::KeepStored), StandardsInputIndex("EDITDMT"));
    EXPECT_EQ(EncodeCabinetRecord(r), EncodeCabinetRecord(before));
}

// The message is "INVALID VALUE FOR " followed by the box's caption in upper case and a full stop.
TEST(StandardsReadEntries, MessageNamesTheCaptionInUpperCase) {
    const auto& inputs = StandardsInputs();
    EXPECT_EQ(InvalidValueMessage(inputs[StandardsInputIndex("EDITCabinetHght")]), "INVALID VALUE FOR BOX HEIGHT.");
    EXPECT_EQ(InvalidValueMessage(inputs[StandardsInputIndex("EDITDRFTTOPOVLY")]),
              "INVALID VALUE FOR DRAWER FRONT OVLY-TOP.");
    EXPECT_EQ(InvalidValueMessage(inputs[StandardsInputIndex("ShelfMax")]),
              "INVALID VALUE FOR MAX OPENING HEIGHT W/O SHELF.");
}

// One mode: the caller and cabinet type, the page shown first, and the disabled pages and inputs.
struct ModeCase {
    StandardsCaller mode;
    const char* type;
    int pageShown;
    std::vector<int> pages;
    std::vector<std::string_view> inputs;
};

class StandardsModes : public ::testing::TestWithParam<ModeCase> {};

// Pages are compared in order. The inputs are sorted first, so only their membership counts,
// duplicates included.
TEST_P(StandardsModes, TakeAwayWhatDoesNotConcernTheCabinet) {
    const ModeCase& c = GetParam();
    const ModeRestrictions r = RestrictionsFor(c.mode, c.type);
    EXPECT_EQ(r.pageShown, c.pageShown);
    EXPECT_EQ(r.disabledPages, c.pages);
    std::vector<std::string_view> got = r.disabledInputs, want = c.inputs;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
}

// Among the base types, B1D alone also disables EDITDDSPACE and EDITDRFTTOPOVLY. Types ending in a
// second "D" leave page 2 open. Each of B1D1D, B2D1D and B2D2D frees one more input. The Shop
// caller disables nothing and shows page 0.
INSTANTIATE_TEST_SUITE_P(
    Editor, StandardsModes,
    ::testing::Values(
        ModeCase{StandardsCaller::Base, "B1D", 0, {1, 2},
                 {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY", "EDITDDSPACE",
                  "EDITSPARTTHCK"}},
        ModeCase{StandardsCaller::Base, "B2D", 0, {1, 2},
                 {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE", "EDITDRFTTOPOVLY", "EDITDRWFRNTBOTOVLY",
                  "EDITSPARTTHCK"}},
        ModeCase{StandardsCaller::Base, "B1D1D", 0, {1}, {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE", "EDITDDSPACE", "EDITSPARTTHCK"}},
        ModeCase{StandardsCaller::Base, "B2D1D", 0, {1}, {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE", "EDITSPARTTHCK"}},
        ModeCase{StandardsCaller::Base, "B2D2D", 0, {1}, {"OHShelves", "OHSHELFCLEAR", "EDITDFSPACE"}},
        ModeCase{StandardsCaller::Drawers, "SD", 2, {1},
                 {"OHShelves", "OHSHELFCLEAR", "BaseShelves", "EDITSHELFCLEAR", "EDITCLIPCLEAR", "ShelfSpacing",
                  "ShelfMax", "EDITSPARTTHCK", "EDITDOORTOPOVLY", "EDITDDSPACE"}},
        ModeCase{StandardsCaller::Overhead, "OHM", 1, {0, 2}, {"BaseShelves", "EDITSHELFCLEAR"}},
        ModeCase{StandardsCaller::Shop, "", 0, {}, {}}));

}  // namespace
}  // namespace trevano
