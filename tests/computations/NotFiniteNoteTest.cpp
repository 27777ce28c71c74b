// Each computation notes in its work area whether a result was no finite
// single (stored as 0), so that a job can leave such a cabinet out; the note
// is the computation's own, never one left by the cabinet before.

#include "computations/BaseComputations.h"
#include "computations/OHComputations.h"
#include "computations/SDComputations.h"
#include "tests/support/ExampleCabinets.h"

#include <gtest/gtest.h>

#include <vector>

namespace trevano {
namespace {

struct NoteCase {
    const char* name;
    void (*compute)(CabinetRecord&, PartSizes&);
    CabinetRecord sound;
    CabinetRecord damaged;  // the sound one with a sum beyond a single
};

// Two overlays of 3E+38 each: the door height (or the front width) they are
// added into is beyond a single, and no value read from the file is.
CabinetRecord WithOverlays(CabinetRecord c, float CabinetRecord::*first, float CabinetRecord::*second) {
    c.*first = 3e38f;
    c.*second = 3e38f;
    return c;
}

TEST(ComputationNote, EachComputationNotesAResultNoSingleHolds) {
    using testing::ExampleBaseCabinet;
    using testing::ExampleDrawerStack;
    using testing::ExampleOverheadCabinet;
    using C = CabinetRecord;
    const std::vector<NoteCase> cases = {
        {"base", BaseComputations, ExampleBaseCabinet(),
         WithOverlays(ExampleBaseCabinet(), &C::DoorOverlayTop, &C::DoorOverlayBottom)},
        {"overhead", OHComputations, ExampleOverheadCabinet(),
         WithOverlays(ExampleOverheadCabinet(), &C::OHDoorOverlayTop, &C::OHDoorOverlayBottom)},
        // The front width is the width between the ends plus twice the overlay.
        {"stack of drawers", SDComputations, ExampleDrawerStack(),
         WithOverlays(ExampleDrawerStack(), &C::DoorOverlayEnds, &C::DoorOverlayEnds)},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        PartSizes sizes;
        CabinetRecord damaged = c.damaged;
        c.compute(damaged, sizes);
        EXPECT_TRUE(sizes.NotFinite);
        // The same work area, a sound cabinet next: no note.
        CabinetRecord sound = c.sound;
        c.compute(sound, sizes);
        EXPECT_FALSE(sizes.NotFinite);
    }
}

}  // namespace
}  // namespace trevano
