/*
 * Holds the application's windows in a private Windows struct with one slot per screen, each slot
 * given a factory that builds its screen around this Boxdesk. The constructor sets the shared open
 * dialog's defaults. When no end action is passed, it falls back to exiting the Qt event loop with
 * code 0. A macro defines, for each screen, an accessor that creates the window on demand and a
 * matching existing<> specialization that only looks.
 */
#include "Boxdesk.h"

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/core/CUTLIST.h"
#include "boxdesk/core/KELOSTART.h"
#include "boxdesk/core/QUITDILG.h"
#include "boxdesk/core/SELSCRN.h"
#include "boxdesk/core/SampleCabs.h"
#include "boxdesk/core/TXTFILE.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/standards/BASESTDS.h"

#include <QCoreApplication>

namespace trevano {

// Defined here rather than in the header so the header can forward-declare the screens; the
// unique_ptr to it needs this complete type wherever its destructor is instantiated.
struct Boxdesk::Windows {
    // Each factory captures the app by reference and runs only when its slot is first asked for,
    // so constructing Windows builds no screen.
    explicit Windows(Boxdesk& app)
        : kelostart([&app] { return new KELOSTART(app); }),
          selscrn([&app] { return new SELSCRN(app); }),
          quitdilg([&app] { return new QUITDILG(app); }),
          cutlist([&app] { return new CUTLIST(app); }),
          txtfile([&app] { return new TXTFILE(app); }),
          sampleCabs([&app] { return new SampleCabs(app); }),
          basescrn([&app] { return new BASESCRN(app); }),
          ovhdscrn([&app] { return new OVHDSCRN(app); }),
          sdscrn([&app] { return new SDSCRN(app); }),
          basestds([&app] { return new BASESTDS(app); }) {}

    WindowSlot<KELOSTART> kelostart;
    WindowSlot<SELSCRN> selscrn;
    WindowSlot<QUITDILG> quitdilg;
    WindowSlot<CUTLIST> cutlist;
    WindowSlot<TXTFILE> txtfile;
    WindowSlot<SampleCabs> sampleCabs;
    WindowSlot<BASESCRN> basescrn;
    WindowSlot<OVHDSCRN> ovhdscrn;
    WindowSlot<SDSCRN> sdscrn;
    WindowSlot<BASESTDS> basestds;
};

Boxdesk::Boxdesk(Services services_, std::function<void()> endProgram)
    : services(services_), windows_(std::make_unique<Windows>(*this)), endProgram_(std::move(endProgram)) {
    // The dialog's design values.
    CmDialog1.settings.defaultExt = QStringLiteral("cbd");
    CmDialog1.settings.title = QStringLiteral("Open Cabinet");
    CmDialog1.settings.fileName = QStringLiteral("default");
    CmDialog1.settings.filter = QStringLiteral("*.cbd");
    // An empty std::function is replaced here, so endProgram never calls an empty function, which
    // would throw std::bad_function_call.
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

// Defaulted in this file because only here is Windows complete for the unique_ptr's deleter.
Boxdesk::~Boxdesk() = default;

void Boxdesk::start() { kelostart().show(); }

void Boxdesk::endProgram() { endProgram_(); }

// Each use defines both the creating accessor, through get(), and the non-creating existing<Type>,
// through ifExists(), over the same slot member.
#define TREVANO_BOXDESK_WINDOW(Type, member)                                    \
    Type& Boxdesk::member() { return windows_->member.get(); }                  \
    template <>                                                                 \
    Type* Boxdesk::existing<Type>() const { return windows_->member.ifExists(); }

TREVANO_BOXDESK_WINDOW(KELOSTART, kelostart)
TREVANO_BOXDESK_WINDOW(SELSCRN, selscrn)
TREVANO_BOXDESK_WINDOW(QUITDILG, quitdilg)
TREVANO_BOXDESK_WINDOW(CUTLIST, cutlist)
TREVANO_BOXDESK_WINDOW(TXTFILE, txtfile)
TREVANO_BOXDESK_WINDOW(SampleCabs, sampleCabs)
TREVANO_BOXDESK_WINDOW(BASESCRN, basescrn)
TREVANO_BOXDESK_WINDOW(OVHDSCRN, ovhdscrn)
TREVANO_BOXDESK_WINDOW(SDSCRN, sdscrn)
TREVANO_BOXDESK_WINDOW(BASESTDS, basestds)

#undef TREVANO_BOXDESK_WINDOW

}  // namespace trevano
