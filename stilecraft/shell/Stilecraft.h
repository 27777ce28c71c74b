#pragma once
// The Stilecraft application object: it owns the program's windows, each
// created on first use, and hands them to the screens that ask for them.

#include <functional>
#include <memory>

#include "platform/WindowSlot.h"
#include "stilecraft/kit/StilecraftApp.h"

namespace trevano {

class PDSELECT;
class PDTEXT;
class CUTLIST;
class PANSTDS;
class INDDOOR;

class Stilecraft final : public StilecraftApp {
public:
    // endProgram ends the run at once; a test passes its own.
    explicit Stilecraft(Services services, std::function<void()> endProgram = {});
    ~Stilecraft() override;

    // Shows the job screen; nothing else is read or shown at start.
    void start();

    JobScreen& jobScreen() override;
    void showPartsList() override;
    void openStandards() override;
    void openExtraDoors() override;
    void showHelp() override;
    void endProgram() override;

    // The windows; each access creates the window when it does not exist.
    PDSELECT& pdselect();
    PDTEXT& pdtext();
    CUTLIST& cutlist();
    PANSTDS& panstds();
    INDDOOR& inddoor();

    // A window if it exists now, without creating it.
    template <class W>
    W* existing() const;

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
    std::function<void()> endProgram_;
};

template <>
PDSELECT* Stilecraft::existing<PDSELECT>() const;
template <>
PDTEXT* Stilecraft::existing<PDTEXT>() const;
template <>
CUTLIST* Stilecraft::existing<CUTLIST>() const;
template <>
PANSTDS* Stilecraft::existing<PANSTDS>() const;
template <>
INDDOOR* Stilecraft::existing<INDDOOR>() const;

}  // namespace trevano
