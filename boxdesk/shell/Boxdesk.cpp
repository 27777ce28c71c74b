/*
 * Owns the program's windows and answers the screens' requests for them. Each window has a slot in
 * Windows, given a factory lambda that builds it against this Boxdesk. The named accessors reach a
 * window through its slot, and existing<W>() asks a slot without building the window. BoxdeskApp's
 * requests map onto these accessors: input screens by kind, the cut list, the elevation, help, the
 * exit dialog and the standards editor. Ending the program goes through a replaceable callback.
 */
#include "Boxdesk.h"

#include <QCoreApplication>

#include "boxdesk/base/BASESCRN.h"
#include "boxdesk/cutlist/CUTLIST.h"
#include "boxdesk/drawers/SDSCRN.h"
#include "boxdesk/elevation/BASEELVN.h"
#include "boxdesk/help/SampleCabs.h"
#include "boxdesk/help/TXTFILE.h"
#include "boxdesk/overhead/OVHDSCRN.h"
#include "boxdesk/selection/SELSCRN.h"
#include "boxdesk/standards/BASESTDS.h"
#include "boxdesk/standards/StandardsOpeners.h"
#include "boxdesk/start/KELOSTART.h"
#include "boxdesk/start/QUITDILG.h"
#include "platform/ScreenPlace.h"

namespace trevano {

// Holds one slot per window. The lambdas capture the application by reference, which outlives this
// struct because Boxdesk owns it through windows_.
struct Boxdesk::Windows {
    // TXTFILE gets a getter for SampleCabs rather than the object itself, so it reaches the sample
    // cabinets through the application only when it calls that getter.
    explicit Windows(Boxdesk& app)
        : kelostart([&app] { return new KELOSTART(app); }),
          selscrn([&app] { return new SELSCRN(app); }),
          quitdilg([&app] { return new QUITDILG(app); }),
          cutlist([&app] { return new CUTLIST(app); }),
          txtfile([&app] { return new TXTFILE(app, [&app]() -> SampleCabs& { return app.sampleCabs(); }); }),
          sampleCabs([] { return new SampleCabs(); }),
          basescrn([&app] { return new BASESCRN(app); }),
          ovhdscrn([&app] { return new OVHDSCRN(app); }),
          sdscrn([&app] { return new SDSCRN(app); }),
          basestds([&app] { return new BASESTDS(app); }),
          baseelvn([&app] { return new BASEELVN(app); }) {}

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
    WindowSlot<BASEELVN> baseelvn;
};

Boxdesk::Boxdesk(Services services_, std::function<void()> endProgram)
    : BoxdeskApp(services_), windows_(std::make_unique<Windows>(*this)), endProgram_(std::move(endProgram)) {
    // The dialog's design values.
    CmDialog1.settings.defaultExt = QStringLiteral("cbd");
    CmDialog1.settings.title = QStringLiteral("Open Cabinet");
    CmDialog1.settings.fileName = QStringLiteral("default");
    CmDialog1.settings.filter = QStringLiteral("*.cbd");
    // Without a callback from the caller, ending the program exits the Qt event loop with code 0.
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

Boxdesk::~Boxdesk() = default;

void Boxdesk::start() { kelostart().show(); }

void Boxdesk::endProgram() { endProgram_(); }

Form& Boxdesk::selectionScreen() { return selscrn(); }

// Base, and any value outside the listed kinds, falls out of the switch to the base screen.
InputScreen& Boxdesk::inputScreen(InputScreenKind kind) {
    switch (kind) {
    case InputScreenKind::Drawers:
        return sdscrn();
    case InputScreenKind::Overhead:
        return ovhdscrn();
    case InputScreenKind::Base:
        break;
    }
    return basescrn();
}

void Boxdesk::showCutlist(Form& inputScreen, const std::vector<std::string>& lines) {
    cutlist().build(inputScreen, lines);
}

void Boxdesk::showElevation(InputScreen& from) { baseelvn().showElevation(from); }

void Boxdesk::showHelp() { ShowInFront(txtfile()); }

void Boxdesk::showExitDialog() { ShowInFront(quitdilg()); }

// The editor is passed as a getter, so OpenShopStandards decides when basestds() builds it.
// openCabinetStandards below passes the editor itself, which builds it first.
void Boxdesk::openShopStandards() {
    OpenShopStandards(*this, [this]() -> BASESTDS& { return basestds(); });
}

void Boxdesk::openCabinetStandards(InputScreenKind from) { OpenCabinetStandards(*this, basestds(), from); }

// Each use defines the named accessor, which forwards to the slot's get(), and the
// existing<Type>() specialization declared in the header, which forwards to ifExists(). The #undef
// keeps the macro from reaching past this list.
#define TREVANO_BOXDESK_WINDOW(Type, member)                   \
    Type& Boxdesk::member() { return windows_->member.get(); } \
    template <>                                                \
    Type* Boxdesk::existing<Type>() const {                    \
        return windows_->member.ifExists();                    \
    }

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
TREVANO_BOXDESK_WINDOW(BASEELVN, baseelvn)

#undef TREVANO_BOXDESK_WINDOW

}  // namespace trevano
