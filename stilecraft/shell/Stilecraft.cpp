/*
 * Application object that owns the five windows. Each window sits in a WindowSlot whose factory
 * creates it, with this app, on first access. The StilecraftApp requests (job screen, parts list,
 * standards, extra doors, help, end) are answered by these windows. A macro defines, for each
 * window, a getter that creates it and an existing<> specialisation that only looks.
 */
#include "Stilecraft.h"

#include <QCoreApplication>

#include "platform/FrameFirst.h"
#include "platform/ScreenPlace.h"
#include "stilecraft/extradoors/INDDOOR.h"
#include "stilecraft/help/PDTEXT.h"
#include "stilecraft/jobscreen/PDSELECT.h"
#include "stilecraft/partslistscreen/CUTLIST.h"
#include "stilecraft/standards/PANSTDS.h"

namespace trevano {

struct Stilecraft::Windows {
    // The factories capture the app by reference. Windows is owned through windows_, so it cannot
    // outlive the app.
    explicit Windows(Stilecraft& app)
        : pdselect([&app] { return new PDSELECT(app); }),
          pdtext([&app] { return new PDTEXT(app); }),
          cutlist([&app] { return new CUTLIST(app); }),
          panstds([&app] { return new PANSTDS(app); }),
          inddoor([&app] { return new INDDOOR(app); }) {}

    WindowSlot<PDSELECT> pdselect;
    WindowSlot<PDTEXT> pdtext;
    WindowSlot<CUTLIST> cutlist;
    WindowSlot<PANSTDS> panstds;
    WindowSlot<INDDOOR> inddoor;
};

Stilecraft::Stilecraft(Services services_, std::function<void()> endProgram)
    : StilecraftApp(services_), windows_(std::make_unique<Windows>(*this)), endProgram_(std::move(endProgram)) {
    // With no end function given, the run ends with exit code 0.
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

// Defined here, where Windows is complete, because unique_ptr<Windows> needs the full type to be
// destroyed.
Stilecraft::~Stilecraft() = default;

void Stilecraft::start() {
    // The job screen maps with its frame, then gets its controls before any
    // event is handled, so the first window does not wait for the fonts.
    ShowFrameFirst(windows_->pdselect, *this);
}

void Stilecraft::endProgram() { endProgram_(); }

JobScreen& Stilecraft::jobScreen() { return pdselect(); }

void Stilecraft::showPartsList() { cutlist().showNewJob(); }

void Stilecraft::openStandards() {
    // At the job screen's place, not rescaled; the focus on its door stile
    // width.
    PANSTDS& standards = panstds();
    // pdselect() creates the job screen if it does not exist yet.
    PlaceAtCornerOf(pdselect(), standards);
    ShowInFront(standards);
    // "SDSW" is the object name of the door stile width box in PANSTDS's table.
    standards.box("SDSW")->setFocus(Qt::OtherFocusReason);
}

void Stilecraft::openExtraDoors() {
    INDDOOR& extra = inddoor();
    ShowInFront(extra);
    extra.DOORID->setFocus(Qt::OtherFocusReason);
}

void Stilecraft::showHelp() { ShowInFront(pdtext()); }

// For one window, defines its creating getter and its non-creating existing<> specialisation. Both
// go through the same slot.
#define TREVANO_STILECRAFT_WINDOW(Type, member)                   \
    Type& Stilecraft::member() { return windows_->member.get(); } \
    template <>                                                   \
    Type* Stilecraft::existing<Type>() const {                    \
        return windows_->member.ifExists();                       \
    }

TREVANO_STILECRAFT_WINDOW(PDSELECT, pdselect)
TREVANO_STILECRAFT_WINDOW(PDTEXT, pdtext)
TREVANO_STILECRAFT_WINDOW(CUTLIST, cutlist)
TREVANO_STILECRAFT_WINDOW(PANSTDS, panstds)
TREVANO_STILECRAFT_WINDOW(INDDOOR, inddoor)

#undef TREVANO_STILECRAFT_WINDOW

}  // namespace trevano
