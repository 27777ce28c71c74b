#pragma once
// The Boxdesk application object: the program-wide state, the services, the
// one file dialog, and the program's windows, each created on first use.

#include "BoxdeskState.h"
#include "platform/FileDialog.h"
#include "platform/Services.h"
#include "platform/WindowSlot.h"

#include <functional>
#include <memory>

namespace trevano {

class KELOSTART;
class SELSCRN;
class QUITDILG;
class CUTLIST;
class TXTFILE;
class SampleCabs;
class BASESCRN;
class OVHDSCRN;
class SDSCRN;
class BASESTDS;

class Boxdesk {
public:
    // endProgram ends the run at once; a test passes its own.
    explicit Boxdesk(Services services, std::function<void()> endProgram = {});
    ~Boxdesk();
    Boxdesk(const Boxdesk&) = delete;
    Boxdesk& operator=(const Boxdesk&) = delete;

    // Shows the splash; the rest follows from its timer.
    void start();
    void endProgram();

    BoxdeskState state;
    Services services;
    // The selection screen's common dialog, the only file dialog of Boxdesk:
    // whatever one use sets stays for the next.
    CommonDialog CmDialog1;

    // The windows; each access creates the window when it does not exist.
    KELOSTART& kelostart();
    SELSCRN& selscrn();
    QUITDILG& quitdilg();
    CUTLIST& cutlist();
    TXTFILE& txtfile();
    SampleCabs& sampleCabs();
    BASESCRN& basescrn();
    OVHDSCRN& ovhdscrn();
    SDSCRN& sdscrn();
    BASESTDS& basestds();

    // A window if it exists now, without creating it (defined for each of
    // the windows above).
    template <class W>
    W* existing() const;

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
    std::function<void()> endProgram_;
};

template <>
KELOSTART* Boxdesk::existing<KELOSTART>() const;
template <>
SELSCRN* Boxdesk::existing<SELSCRN>() const;
template <>
QUITDILG* Boxdesk::existing<QUITDILG>() const;
template <>
CUTLIST* Boxdesk::existing<CUTLIST>() const;
template <>
TXTFILE* Boxdesk::existing<TXTFILE>() const;
template <>
SampleCabs* Boxdesk::existing<SampleCabs>() const;
template <>
BASESCRN* Boxdesk::existing<BASESCRN>() const;
template <>
OVHDSCRN* Boxdesk::existing<OVHDSCRN>() const;
template <>
SDSCRN* Boxdesk::existing<SDSCRN>() const;
template <>
BASESTDS* Boxdesk::existing<BASESTDS>() const;

}  // namespace trevano
