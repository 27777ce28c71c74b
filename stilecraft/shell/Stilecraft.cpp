#include "Stilecraft.h"

#include <QCoreApplication>

#include "stilecraft/help/PDTEXT.h"
#include "stilecraft/jobscreen/PDSELECT.h"

namespace trevano {

struct Stilecraft::Windows {
    explicit Windows(Stilecraft& app)
        : pdselect([&app] { return new PDSELECT(app); }), pdtext([&app] { return new PDTEXT(app); }) {}

    WindowSlot<PDSELECT> pdselect;
    WindowSlot<PDTEXT> pdtext;
};

Stilecraft::Stilecraft(Services services_, std::function<void()> endProgram)
    : StilecraftApp(services_), windows_(std::make_unique<Windows>(*this)), endProgram_(std::move(endProgram)) {
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

Stilecraft::~Stilecraft() = default;

void Stilecraft::start() { ShowInFront(pdselect()); }

void Stilecraft::endProgram() { endProgram_(); }

JobScreen& Stilecraft::jobScreen() { return pdselect(); }

void Stilecraft::showPartsList() {}

void Stilecraft::openStandards() {}

void Stilecraft::openExtraDoors() {}

void Stilecraft::showHelp() {
    PDTEXT& help = pdtext();
    ShowInFront(help);
    help.setFocus();
}

#define TREVANO_STILECRAFT_WINDOW(Type, member)                   \
    Type& Stilecraft::member() { return windows_->member.get(); } \
    template <>                                                   \
    Type* Stilecraft::existing<Type>() const {                    \
        return windows_->member.ifExists();                       \
    }

TREVANO_STILECRAFT_WINDOW(PDSELECT, pdselect)
TREVANO_STILECRAFT_WINDOW(PDTEXT, pdtext)

#undef TREVANO_STILECRAFT_WINDOW

}  // namespace trevano
