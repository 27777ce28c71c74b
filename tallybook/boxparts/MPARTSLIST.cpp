/*
 * Builds the master cut list lines. CollectBoxParts fills the lists, and the tables' counts decide
 * which sections appear. A base section and an overhead section list each kind's rows in table
 * order. After a "**" marker, a totals section gives one square-foot line per kind.
 * BoxPartsListIsFinite collects into a copy of the tables to test every value and sum.
 * LeftOutOfBoxParts replays the given rows through TakeBoxParts into watched lists, so
 * LeftOutInOnePass can choose rows to leave out.
 */
#include "tallybook/boxparts/MPARTSLIST.h"

#include "common/KeepListFinite.h"
#include "common/SquareFeet.h"
#include "tallybook/boxparts/BoxPartLists.h"
#include "tallybook/process/MasterListText.h"
#include "tallybook/process/WatchSizeRows.h"

namespace trevano::tallybook {
namespace {

struct RowValues {
    double quantity, first, second;
};

// The rows of kind k as numbers (the base Shelves texts read back as doubles).
std::vector<RowValues> ValuesOf(const BoxPartLists& lists, std::size_t k) {
    std::vector<RowValues> values;
    if (k == kBaseShelvesKind) {
        for (const std::array<double, 3>& row : lists.baseShelves.values()) values.push_back({row[0], row[1], row[2]});
    } else {
        for (const SizeRow<2>& row : lists.lists[k].rows()) values.push_back({row.quantity, row.sizes[0], row.sizes[1]});
    }
    return values;
}

void AddKindLines(std::vector<std::string>& lines, const BoxPartLists& lists, std::size_t k) {
    const BoxPartKind& kind = kBoxPartKinds[k];
    const std::vector<RowValues> rows = ValuesOf(lists, k);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Opening A adds its blank line before row 0 is tested, even when row 0 is not listed.
        // Opening B adds one only when row 0 passes IsListed.
        if (r == 0 && kind.opening == OpeningBlank::A) AddBlankLines(lines, 1);
        // A row that IsListed rejects gives no line.
        if (!IsListed(rows[r].quantity, rows[r].first)) continue;
        if (r == 0 && kind.opening == OpeningBlank::B) AddBlankLines(lines, 1);
        lines.push_back(PartLine(rows[r].quantity, rows[r].first, rows[r].second, kind.item));
    }
}

void AddKindTotal(std::vector<std::string>& lines, const BoxPartLists& lists, std::size_t k) {
    const BoxPartKind& kind = kBoxPartKinds[k];
    if (k != kBaseShelvesKind) {
        AddSquareFeetLine(lines, lists.lists[k].rows(), kind.rounding, kind.label);
        return;
    }
    // Its decimal texts summed in double precision.
    const double total = SquareFeetTotal(SquareInches(lists.baseShelves));
    if (total > 0) lines.push_back(TotalLine(total, kind.label));
}

}  // namespace

std::vector<std::string> MPARTSLIST(JobTables& tables) {
    // Collecting sets BaseCount and OverheadCount in tables, which decide the sections below and
    // are later read by the print heading.
    const BoxPartLists lists = CollectBoxParts(tables);
    const bool base = tables.BaseCount > 0;
    const bool overhead = tables.OverheadCount > 0;
    std::vector<std::string> lines;
    std::size_t rows = lists.baseShelves.rows().size();
    for (const SizeRows<2>& list : lists.lists) rows += list.size();
    // The reserve is only an estimate of at most one line per row plus headings and blanks.
    lines.reserve(rows + 2 * kBoxPartKindCount + 64);  // a line a row at most, the headings and blanks

    if (base) {
        AddHeading(lines, 13, "MASTER CUTLIST FOR BASE CABINET BOXES", 37);
        for (std::size_t k = 0; k < kFirstOverheadKind; ++k) AddKindLines(lines, lists, k);
        AddBlankLines(lines, 3);
    }
    if (overhead) {
        // The "*" line separates the two sections only when both are present.
        if (base) lines.push_back("*");
        AddHeading(lines, 11, "MASTER CUTLIST FOR OVERHEAD CABINET BOXES", 41);
        for (std::size_t k = kFirstOverheadKind; k < kBoxPartKindCount; ++k) AddKindLines(lines, lists, k);
    }
    // These three blank lines are added even when neither section was written.
    AddBlankLines(lines, 3);

    // With no base and no overhead cabinet, no totals section follows.
    if (!base && !overhead) return lines;
    lines.push_back("**");
    if (base) {
        AddHeading(lines, 11, "TOTAL SQUARE FEET OF MATERIAL FOR BASE PARTS", 43);
        for (std::size_t k = 0; k < kFirstOverheadKind; ++k) AddKindTotal(lines, lists, k);
    }
    if (overhead) {
        AddBlankLines(lines, 2);
        AddHeading(lines, 7, "TOTAL SQUARE FEET OF MATERIAL FOR OVERHEAD PARTS", 47);
        for (std::size_t k = kFirstOverheadKind; k < kBoxPartKindCount; ++k) AddKindTotal(lines, lists, k);
    }
    AddBlankLines(lines, 3);
    return lines;
}

namespace {

bool ShelfValuesAreFinite(const std::array<double, 3>& values) {
    return std::isfinite(values[0]) && std::isfinite(values[1]) && std::isfinite(values[2]);
}

}  // namespace

bool BoxPartsListIsFinite(const JobTables& tables) {
    // CollectBoxParts writes the flags and counts, so it runs on a copy to keep the caller's
    // tables unchanged.
    JobTables counted = tables;  // the collection counts the cabinets into the tables
    const BoxPartLists lists = CollectBoxParts(counted);
    for (std::size_t k = 0; k < kBoxPartKindCount; ++k) {
        // Every kind except the base Shelves is checked through its rows with its own rounding.
        if (k != kBaseShelvesKind && !SquareFeetAreFinite(lists.lists[k].rows(), kBoxPartKinds[k].rounding))
            return false;
    }
    // The base Shelves are checked row by row, and then their square-inch sum is checked as well.
    for (const std::array<double, 3>& values : lists.baseShelves.values())
        if (!ShelfValuesAreFinite(values)) return false;
    return std::isfinite(SquareInches(lists.baseShelves));
}

std::vector<std::size_t> LeftOutOfBoxParts(const JobTables& tables, const std::vector<std::size_t>& rows) {
    // When the whole list is already finite, no row is left out.
    if (BoxPartsListIsFinite(tables)) return {};
    // Fresh, empty lists, so the first replayed row of each orientation seeds as in
    // CollectBoxParts.
    BoxPartLists lists;
    std::vector<std::unique_ptr<WatchedList>> watched;
    for (std::size_t k = 0; k < kBoxPartKindCount; ++k)
        if (k != kBaseShelvesKind) watched.push_back(WatchSquareInches(lists.lists[k], kBoxPartKinds[k].rounding));
    // The base Shelves: their values read back as doubles, their square
    // inches summed in double precision.
    const DecimalTextRows& shelves = lists.baseShelves;
    // shelves aliases lists.baseShelves, and the lambdas capture it by reference, so they read
    // rows as the replay adds them. lists lives until LeftOutInOnePass returns.
    watched.push_back(std::make_unique<WatchedRows<DecimalTextRows, double>>(
        lists.baseShelves, [&shelves](std::size_t r) { return ShelfValuesAreFinite(shelves.values()[r]); },
        [&shelves](std::size_t r) { return SquareInchesOf(shelves.values()[r]); }));
    // Each row index given here must lie within both CabStr and BoxParts, since they are indexed
    // directly.
    return LeftOutInOnePass(rows, watched,
                            [&](std::size_t row) { TakeBoxParts(lists, tables.CabStr[row], tables.BoxParts[row]); });
}

}  // namespace trevano::tallybook
