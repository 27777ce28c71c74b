#pragma once
// The Boxdesk application object: it owns the program's windows, each
// created on first use, and hands them to the screens that ask for them.

#include "boxdesk/kit/BoxdeskApp.h"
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
class BASEELVN;

class Boxdesk final : public BoxdeskApp {
public:
    // endProgram ends the run at once; a test passes its own.
    explicit Boxdesk(Services services, std::function<void()> endProgram = {});
    ~Boxdesk() override;

    // Shows the splash; the rest follows from its timer.
    void start();

    // What the screens ask for.
    Form& selectionScreen() override;
    InputScreen& inputScreen(InputScreenKind kind) override;
    void showCutlist(Form& inputScreen, const std::vector<std::string>& lines) override;
    void showElevation(InputScreen& from) override;
    void showHelp() override;
    void showExitDialog() override;
    void openShopStandards() override;
    void openCabinetStandards(InputScreenKind from) override;
    void endProgram() override;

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
    BASEELVN& baseelvn();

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
template <>
BASEELVN* Boxdesk::existing<BASEELVN>() const;

}  // namespace trevano
