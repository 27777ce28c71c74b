#pragma once
// Checks shared by the cut list tests: a cabinet computed and listed, a list
// in short, and the two kinds of case table (which lines a cabinet lists;
// exact lines that some cabinets list).

#include "common/CabinetRecord.h"
#include "common/PartSizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace trevano::testing {

using Lines = std::vector<std::string>;
using Computation = void (*)(CabinetRecord&, PartSizes&);
using CutlistBuilderFn = Lines (*)(const CabinetRecord&, const PartSizes&);

// The cabinet computed, then listed.
inline Lines ComputedLines(CabinetRecord cabinet, Computation compute, CutlistBuilderFn build) {
    PartSizes sizes;
    compute(cabinet, sizes);
    return build(cabinet, sizes);
}

// A list in short: the quantity and item name of each line ("2 Ends"), ""
// for an empty line; enough to see which lines a cabinet lists.
inline std::vector<std::string> CutlistSummary(const Lines& lines) {
    std::vector<std::string> summary;
    for (const std::string& line : lines) {
        if (line.empty()) {
            summary.emplace_back();
            continue;
        }
        std::string quantity = line.substr(7, 10);
        quantity.erase(quantity.find_last_not_of(' ') + 1);
        summary.push_back(quantity + " " + line.substr(55));
    }
    return summary;
}

// The two builders of one kind of cabinet, after its computation.
struct CutlistKind {
    Computation compute;
    CutlistBuilderFn fractional;
    CutlistBuilderFn decimal;
};

// A cabinet changed in one respect, and its list in short; the two forms
// list the same lines.
struct ListCase {
    const char* name;
    void (*change)(CabinetRecord&);
    std::vector<std::string> summary;
};

inline void ExpectEachListSummary(const std::vector<ListCase>& cases, const CabinetRecord& example,
                                  const CutlistKind& kind) {
    for (const ListCase& listCase : cases) {
        SCOPED_TRACE(listCase.name);
        CabinetRecord cabinet = example;
        listCase.change(cabinet);
        EXPECT_EQ(CutlistSummary(ComputedLines(cabinet, kind.compute, kind.fractional)), listCase.summary);
        EXPECT_EQ(CutlistSummary(ComputedLines(cabinet, kind.compute, kind.decimal)), listCase.summary);
    }
}

// A cabinet changed in one respect, and lines its list must hold, exactly.
struct LineCase {
    const char* name;
    void (*change)(CabinetRecord&);
    bool fractional;
    std::vector<std::string> lines;
};

inline void ExpectEachListHoldsItsLines(const std::vector<LineCase>& cases, const CabinetRecord& example,
                                        const CutlistKind& kind) {
    for (const LineCase& lineCase : cases) {
        SCOPED_TRACE(lineCase.name);
        CabinetRecord cabinet = example;
        lineCase.change(cabinet);
        const Lines lines =
            ComputedLines(cabinet, kind.compute, lineCase.fractional ? kind.fractional : kind.decimal);
        for (const std::string& expected : lineCase.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    }
}

// Kick 4 1/2, nailer 3 1/2 and top support 3: each line at its own width
// (the examples have all three 4).
inline void KickNailerAndSupportApart(CabinetRecord& c) {
    c.KickHeight = 4.5f;
    c.NailerHeight = 3.5f;
    c.TopSupportWidth = 3;
}

// The builder the units ask for: fractional for "F" only.
inline void ExpectUnitsChooseTheForm(CabinetRecord cabinet, const CutlistKind& kind, CutlistBuilderFn byUnits) {
    PartSizes sizes;
    kind.compute(cabinet, sizes);
    for (const char* units : {"F", "D", "M", " "}) {
        SCOPED_TRACE(units);
        SetText(cabinet.Units, units);
        EXPECT_EQ(byUnits(cabinet, sizes), (units[0] == 'F' ? kind.fractional : kind.decimal)(cabinet, sizes));
    }
}

}  // namespace trevano::testing
