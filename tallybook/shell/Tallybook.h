#pragma once
// The Tallybook application object: it owns the program's windows, each
// created on first use, and hands them to the screens that ask for them.

#include <functional>
#include <memory>

#include "tallybook/kit/TallybookApp.h"

namespace trevano::tallybook {

class REPSELECT;
class REPTEXT;
class CUTLIST;

class Tallybook final : public TallybookApp {
public:
    // endProgram ends the run at once; a test passes its own.
    explicit Tallybook(Services services, std::function<void()> endProgram = {});
    ~Tallybook() override;

    // Shows the job screen; nothing else is read or shown at start.
    void start();

    JobScreen& jobScreen() override;
    void stampMasterList(const QString& date, const QString& jobName) override;
    void showMasterList(const QStringList& lines) override;
    void showHelp() override;
    void endProgram() override;

    // The windows; each access creates the window when it does not exist.
    REPSELECT& repselect();
    REPTEXT& reptext();
    CUTLIST& cutlist();

    // A window if it exists now, without creating it.
    template <class W>
    W* existing() const;

private:
    struct Windows;
    std::unique_ptr<Windows> windows_;
    std::function<void()> endProgram_;
};

template <>
REPSELECT* Tallybook::existing<REPSELECT>() const;
template <>
REPTEXT* Tallybook::existing<REPTEXT>() const;
template <>
CUTLIST* Tallybook::existing<CUTLIST>() const;

}  // namespace trevano::tallybook
