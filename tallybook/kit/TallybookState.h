#pragma once
// The program-wide state of Tallybook: the job of the last PRODUCE CUTLIST
// (its tables and the counters the builder left, which the print reads) and
// the kind of list it built. Everything starts empty.

#include "tallybook/process/JobTables.h"
#include "tallybook/process/ProcessJob.h"

namespace trevano::tallybook {

struct TallybookState {
    ProcessedJob Job;
    // The option chosen on the job screen when the list was built; the job
    // screen is hidden while the list is shown, so it is still the option
    // set there when the list is printed.
    ListKind Kind = ListKind::BoxParts;
};

}  // namespace trevano::tallybook
