#include "Tallybook.h"

#include <QCoreApplication>

#include "platform/ScreenPlace.h"
#include "platform/FrameFirst.h"
#include "platform/WindowSlot.h"
#include "tallybook/cutlistscreen/CUTLIST.h"
#include "tallybook/help/REPTEXT.h"
#include "tallybook/jobscreen/REPSELECT.h"

namespace trevano::tallybook {

struct Tallybook::Windows {
    explicit Windows(Tallybook& app)
        : repselect([&app] { return new REPSELECT(app); }),
          reptext([&app] { return new REPTEXT(app); }),
          cutlist([&app] { return new CUTLIST(app); }) {}

    WindowSlot<REPSELECT> repselect;
    WindowSlot<REPTEXT> reptext;
    WindowSlot<CUTLIST> cutlist;
};

Tallybook::Tallybook(Services services_, std::function<void()> endProgram)
    : TallybookApp(services_), windows_(std::make_unique<Windows>(*this)), endProgram_(std::move(endProgram)) {
    if (!endProgram_) endProgram_ = [] { QCoreApplication::exit(0); };
}

Tallybook::~Tallybook() = default;

void Tallybook::start() {
    // The job screen maps with its frame, then gets its controls before any
    // event is handled, so the first window does not wait for the fonts.
    ShowFrameFirst(windows_->repselect, *this);
}

void Tallybook::endProgram() { endProgram_(); }

JobScreen& Tallybook::jobScreen() { return repselect(); }

void Tallybook::stampMasterList(const QString& date, const QString& jobName) { cutlist().stamp(date, jobName); }

void Tallybook::showMasterList(const QStringList& lines) { cutlist().showList(lines); }

void Tallybook::showHelp() {
    // In front and active; its focus is where it was left (OK at first).
    ShowInFront(reptext());
}

#define TREVANO_TALLYBOOK_WINDOW(Type, member)                   \
    Type& Tallybook::member() { return windows_->member.get(); } \
    template <>                                                  \
    Type* Tallybook::existing<Type>() const {                    \
        return windows_->member.ifExists();                      \
    }

TREVANO_TALLYBOOK_WINDOW(REPSELECT, repselect)
TREVANO_TALLYBOOK_WINDOW(REPTEXT, reptext)
TREVANO_TALLYBOOK_WINDOW(CUTLIST, cutlist)

#undef TREVANO_TALLYBOOK_WINDOW

}  // namespace trevano::tallybook
