/*
 * Builds the drawer-box master cut list and decides which cabinet rows to leave out so it stays
 * finite. DBCUTLIST collects the base cabinets' drawers through CollectDrawerBoxes and turns the
 * four size lists into text: box lines, then sides, ends and bottoms, then the square-foot totals.
 * DrawerBoxListIsFinite runs the same collection and checks it. LeftOutOfDrawerBoxes rebuilds the
 * lists one row at a time under watch. All three share kRounding, so the check judges the same
 * totals the list prints.
 */
#include "tallybook/lists/DBCUTLIST.h"

#include "tallybook/lists/DrawerBoxLists.h"
#include "tallybook/process/MasterListText.h"
#include "tallybook/process/WatchSizeRows.h"

namespace trevano::tallybook {
namespace {

// 9 blanks, the quantity in 4, height, width and depth in 10 each with
// " X " between them, two blanks and "BOXES": 56 characters.
std::string BoxLine(const SizeRow<3>& row) {
    std::string line(9, ' ');
    AppendPaddedFraction(line, row.quantity, 4);
    AppendPaddedFraction(line, row.sizes[0], 10);
    line += " X ";
    AppendPaddedFraction(line, row.sizes[1], 10);
    line += " X ";
    AppendPaddedFraction(line, row.sizes[2], 10);
    line += "  BOXES";
    return line;
}

// Sides, ends and bottoms: each row's product rounded after each
// multiplication.
constexpr ProductRounding kRounding = ProductRounding::EachMultiplication;

}  // namespace

// Takes the tables read-only; unlike DFCUTLIST, no counter is written.
std::vector<std::string> DBCUTLIST(const JobTables& tables) {
    const DrawerBoxLists lists = CollectDrawerBoxes(tables);
    std::vector<std::string> lines;
    // The fixed part is headings, separators and blank lines beyond one line per listed row; it is
    // only a reservation, so a wrong guess costs a reallocation, not a line.
    lines.reserve(lists.DrawerBoxRows.size() + lists.DrawerSideRows.size() + lists.DrawerEndRows.size() +
                  lists.DrawerBottomRows.size() + 24);
    AddHeading(lines, 7, "MASTER CUTLIST FOR DRAWER BOXES", 31);
    // A box row is printed only when IsListed accepts its quantity and its first size, the side
    // height; the same filtering of sides, ends and bottoms is left to AddListedPartLines.
    for (const SizeRow<3>& row : lists.DrawerBoxRows.rows())
        if (IsListed(row.quantity, row.sizes[0])) lines.push_back(BoxLine(row));
    AddBlankLines(lines, 3);
    AddListedPartLines(lines, lists.DrawerSideRows.rows(), "Sides");
    AddBlankLines(lines, 1);
    AddListedPartLines(lines, lists.DrawerEndRows.rows(), "Ends");
    AddBlankLines(lines, 1);
    AddListedPartLines(lines, lists.DrawerBottomRows.rows(), "Bottoms");
    AddBlankLines(lines, 2);
    lines.push_back("**");
    AddBlankLines(lines, 2);
    // The underline is one sign shorter than the title.
    AddHeading(lines, 7, "TOTAL SQUARE FEET OF MATERIAL FOR DRAWER BOXES", 45);
    AddSquareFeetLine(lines, lists.DrawerSideRows.rows(), kRounding, " Square Feet for SIDES");
    AddSquareFeetLine(lines, lists.DrawerEndRows.rows(), kRounding, " Square Feet for ENDS");
    AddSquareFeetLine(lines, lists.DrawerBottomRows.rows(), kRounding, " Square Feet for BOTTOMS");
    AddBlankLines(lines, 2);
    return lines;
}

bool DrawerBoxListIsFinite(const JobTables& tables) {
    const DrawerBoxLists lists = CollectDrawerBoxes(tables);
    // Box rows are checked only for finite quantities and sizes, since they get no square-foot
    // total; the other three lists are checked through the total they print, with the same
    // rounding.
    return RowsAreFinite(lists.DrawerBoxRows.rows()) && SquareFeetAreFinite(lists.DrawerSideRows.rows(), kRounding) &&
           SquareFeetAreFinite(lists.DrawerEndRows.rows(), kRounding) &&
           SquareFeetAreFinite(lists.DrawerBottomRows.rows(), kRounding);
}

std::vector<std::size_t> LeftOutOfDrawerBoxes(const JobTables& tables, const std::vector<std::size_t>& rows) {
    // When the whole job already gives a finite list, nothing is left out and no row-by-row pass
    // is made.
    if (DrawerBoxListIsFinite(tables)) return {};
    // Starts from empty lists so that the watched lists see each row's effect as it is taken, in
    // the order of rows.
    DrawerBoxLists lists;
    std::vector<std::unique_ptr<WatchedList>> watched;
    watched.push_back(WatchRows(lists.DrawerBoxRows));
    for (SizeRows<2>* sizes : {&lists.DrawerSideRows, &lists.DrawerEndRows, &lists.DrawerBottomRows})
        watched.push_back(WatchSquareInches(*sizes, kRounding));
    // Each index is used for both CabStr and DrawerBoxes, so those two tables must be in step for
    // the rows handed in.
    return LeftOutInOnePass(rows, watched,
                            [&](std::size_t row) { TakeDrawerBoxes(lists, tables.CabStr[row], tables.DrawerBoxes[row]); });
}

}  // namespace trevano::tallybook
