#pragma once
// Job tables written by hand for the list tests: rows appended one by one,
// cells set by their column names.

#include "tallybook/process/JobTables.h"

#include <string>

namespace trevano::tallybook::testing {

// A row of every table, all 0, with the stored orientation and type.
inline std::size_t AddRow(JobTables& tables, const std::string& orientation, const std::string& type = "") {
    std::string paddedType = type;
    paddedType.resize(5, ' ');
    const std::size_t row = AddJobRow(tables);
    tables.CabStr[row] = {orientation, paddedType, " ", " "};
    return row;
}

// count blanks.
inline std::string B(std::size_t count) { return std::string(count, ' '); }

// A part line built by columns: the quantity from column 10, the first size
// from 16, the separator's "X" in 32, the second size from 38, the item from
// 52 (texts that fit their fields).
inline std::string PartLineAt(const std::string& quantity, const std::string& first, const std::string& second,
                              const std::string& item) {
    std::string line = B(9) + quantity;
    line.resize(15, ' ');
    line += first;
    line.resize(26, ' ');
    line += "     X     " + second;
    line.resize(48, ' ');
    return line + "   " + item;
}

}  // namespace trevano::tallybook::testing
