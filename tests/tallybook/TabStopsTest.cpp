// Every window of Tallybook, shown as the program shows it: each control
// that Tab stops on is one the user sees (the second exit, which lies under
// the title strip, is none), and each one but the text boxes shows the
// focus mark while it has the focus.
#include <gtest/gtest.h>

#include "tallybook/cutlistscreen/CUTLIST.h"
#include "tallybook/help/REPTEXT.h"
#include "tallybook/jobscreen/REPSELECT.h"
#include "tests/support/TabChain.h"
#include "tests/tallybook/TallybookTestApp.h"

using namespace trevano;
using namespace trevano::tallybook;

TEST(TabStops, EveryStopOfEveryWindowIsSeen) {
    TallybookTestApp t;
    t.app.start();
    REPSELECT& job = t.app.repselect();
    testsupport::ExpectEveryTabStopSeen(job);
    // The second exit is wholly under the strip, and no stop.
    EXPECT_TRUE(testsupport::SeenPartOf(*job.SSCommand2).isEmpty());
    const std::vector<QWidget*> stops = testsupport::TabStops(job);
    EXPECT_EQ(std::count(stops.begin(), stops.end(), job.SSCommand2), 0);
    job.SSCommand1->click();
    testsupport::ExpectEveryTabStopSeen(t.app.reptext());
    t.app.reptext().OK->click();
    job.picker->addEntry(t.saveCabinet("K1.CBE", trevano::testing::ExampleBaseCabinet()));
    job.PROCESS->click();
    testsupport::ExpectEveryTabStopSeen(t.app.cutlist());
}
