// Every window of Stilecraft, shown as the program shows it: each control
// that Tab stops on is one the user sees, and each one but the text boxes
// shows the focus mark while it has the focus.
#include <gtest/gtest.h>

#include "stilecraft/extradoors/INDDOOR.h"
#include "stilecraft/help/PDTEXT.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/partslistscreen/CUTLIST.h"
#include "stilecraft/standards/PANSTDS.h"
#include "tests/stilecraft/StilecraftTestApp.h"
#include "tests/support/TabChain.h"

using namespace trevano;

TEST(TabStops, EveryStopOfEveryWindowIsSeen) {
    StilecraftTestApp t;
    t.writeStandards();
    t.app.start();
    PDSELECT& job = t.app.pdselect();
    testsupport::ExpectEveryTabStopSeen(job);
    job.EDITSTNDS->click();
    testsupport::ExpectEveryTabStopSeen(t.app.panstds());
    t.app.panstds().CANCEL->click();
    job.SSCommand1->click();
    testsupport::ExpectEveryTabStopSeen(t.app.pdtext());
    t.app.pdtext().OK->click();
    job.INDDORDF->click();
    testsupport::ExpectEveryTabStopSeen(t.app.inddoor());
    t.app.inddoor().CANCEL->click();
    job.picker->addEntry(t.saveCabinet("K1.CBE", trevano::testing::ExampleBaseCabinet()));
    job.PROCESS->click();
    CUTLIST& list = t.app.cutlist();
    testsupport::ExpectEveryTabStopSeen(list);
    list.Command1->click();  // the master list in place of the cabinets' list
    testsupport::ExpectEveryTabStopSeen(list);
}
