#pragma once
// The base Shelves list of the box parts list, whose cells are kept as
// decimal texts rather than numbers: a quantity and the two sizes of one
// distinct size, each the plain decimal text of its single ("34.98438",
// "0.25"; seven significant digits at most). A size that needs more digits
// does not read back to itself, so it never matches a row: each cabinet with
// such a shelf adds a row of its own.

#include "common/RowChanges.h"
#include "tallybook/process/SizeRows.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace trevano::tallybook {

class DecimalTextRows {
public:
    using Row = std::array<std::string, 3>;  // quantity, first size, second size

    // A new row holding the texts of the three values.
    void Add(float quantity, float first, float second);
    // The first row whose two size texts, read back as singles, equal the
    // sizes exactly takes the quantity: its count text becomes the text of
    // the count read as a double plus the quantity. Else a new row.
    void Enter(float quantity, float first, float second);

    const std::vector<Row>& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }
    // Each row's three texts read back as doubles (DecimalCellValue), kept
    // beside the texts so they are read once.
    const std::vector<std::array<double, 3>>& values() const { return values_; }

    // Taking back one cabinet, as SizeRows does (SizeRows.h).
    RowChanges<std::pair<std::string, double>>& changes() { return changes_; }
    void UndoChanges();

private:
    // A single's decimal text and what it reads back as, found once per
    // value: a job repeats its shelf sizes and counts.
    struct Cell {
        std::string text;
        double value;  // read back as a double
        float single;  // read back as a single
    };
    const Cell& CellOf(float value);

    std::vector<Row> rows_;
    std::vector<std::array<double, 3>> values_;
    std::unordered_map<std::uint32_t, Cell> cells_;
    // The two size texts of each row read back as singles: they never
    // change once written.
    FirstRowIndex<2> index_;
    // A raised row's count text and value before.
    RowChanges<std::pair<std::string, double>> changes_;
};

// A row's square inches: its three values multiplied in double precision.
inline double SquareInchesOf(const std::array<double, 3>& values) { return values[0] * values[1] * values[2]; }
// The rows' square inches summed in row order in double precision.
double SquareInches(const DecimalTextRows& rows);

// A cell read back: as a double (sizes for the text, the row test and the
// totals) or as a single (the merge comparison). A text that is no number
// reads as 0.
double DecimalCellValue(const std::string& text);
float DecimalCellSingle(const std::string& text);

}  // namespace trevano::tallybook
