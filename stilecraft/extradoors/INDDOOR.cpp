/*
 * Collects one entry of extra doors and drawer fronts in seven boxes and either adds it to the job
 * or saves it to a chosen file. Leaving a box runs its rule, which tidies the text and stores the
 * value in the shared app_.state.Entry. &ADD works from that stored entry, while &SAVE reads the
 * box texts again itself. &RETURN and closing both empty the boxes and the entry, so the next
 * opening starts blank.
 */
#include "INDDOOR.h"

#include <QCloseEvent>
#include <QDir>
#include <QShowEvent>

#include "platform/ClassicLook.h"
#include "platform/InputBoxes.h"
#include "platform/ScreenPlace.h"
#include "platform/TypedText.h"
#include "stilecraft/kit/CalculatorButton.h"
#include "stilecraft/kit/EntryBoxes.h"
#include "stilecraft/kit/JobScreen.h"
#include "stilecraft/kit/StilecraftApp.h"
#include "stilecraft/process/BoxRules.h"
#include "stilecraft/process/ExtraDoorEntry.h"

namespace trevano {

namespace {

// Converts using the view's explicit size, so views without a terminating null convert correctly.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

INDDOOR::INDDOOR(StilecraftApp& app) : app_(app) {
    // The designed 4920 x 4635 leaves &SAVE and the calculator under the
    // frame; the window is made just large enough to hold them.
    applyDesign(
        {"INDDOOR", QStringLiteral("Add Additional Doors and/or Drawer Fronts"), kDarkTeal, std::nullopt, 5010, 5010});
    setFixedDialogBorder();
    setWindowModality(Qt::ApplicationModal);

    Picture1 = placeNamed(new SunkenPanel(this, kLightGrey), "Picture1", 293, 90, 4335, 3330);
    // Every entry box sits in Picture1 at the same left edge and height with a size-12 font; only
    // its name, top, caption and colour vary.
    const auto box = [this](const char* name, double top, const char* caption, std::uint32_t colour) {
        return AddEntryBox(*this, Picture1, {name, 2415, top, QString::fromLatin1(caption), 330, colour, 12});
    };
    DOORID = box("DOORID", 105, "ID -------------:", kBrightBlue);
    NUMDOORS = box("NUMDOORS", 675, "# of Doors -----:", kNavy);
    INDWIDTH = box("INDWIDTH", 1050, "Door Width -----:", kNavy);
    INDHEIGHT = box("INDHEIGHT", 1425, "Door Height ----:", kNavy);
    NUMFRONTS = box("NUMFRONTS", 2010, "# of Fronts ----:", kNavy);
    INDFHEIGHT = box("INDFHEIGHT", 2385, "Front Height ---:", kNavy);
    INDFWIDTH = box("INDFWIDTH", 2760, "Front Length ---:", kNavy);

    CANCEL = placeNamed(new CommandButton(QStringLiteral("&RETURN"), this), "CANCEL", 75, 3615, 1350, 270);
    CANCEL->setShortcut(Qt::Key_Escape);
    AddInd = placeNamed(new CommandButton(QStringLiteral("&ADD"), this), "AddInd", 1785, 3525, 1350, 450);
    Make3DButton(AddInd, CourierNewFont(11.25));
    SAVE = placeNamed(new CommandButton(QStringLiteral("&SAVE"), this), "SAVE", 3480, 3615, 1350, 270);
    SSCommand2 = MakeCalculatorButton(*this, this, 2130, 4095, app_);

    StilecraftState& state = app_.state;
    // Builds the leave rule for a size box. It parses the text in the current UnitsCode, writes
    // the value through the member pointer into state.Entry, and puts the returned text back in
    // the box, so the box shows exactly what was stored.
    const auto size = [&state](QLineEdit* b, float stilecraft::AddedDoorEntry::*field) {
        return [&state, b, field] {
            const stilecraft::LeftBox left = stilecraft::LeaveSizeBox(b->text().toStdString(), state.UnitsCode);
            state.Entry.*field = left.value;
            b->setText(Text(left.text));
        };
    };
    // Each row pairs a box with the control Enter moves to and the rule run on leaving it. The
    // targets follow the Tab order, so Enter walks down the boxes and ends on &ADD.
    const struct {
        QLineEdit* box;
        QWidget* next;
        std::function<void()> rule;
    } rules[] = {
        {DOORID, NUMDOORS,
         [this, &state] {
             state.Entry.AddedID = stilecraft::LeaveIdBox(DOORID->text().toStdString());
             DOORID->setText(Text(state.Entry.AddedID));
         }},
        {NUMDOORS, INDWIDTH,
         [this, &state] {
             const stilecraft::LeftCount left =
                 stilecraft::LeaveDoorCountBox(NUMDOORS->text().toStdString(), state.UnitsCode);
             state.Entry.NumDoors = left.count;
             NUMDOORS->setText(Text(left.text));
         }},
        {INDWIDTH, INDHEIGHT, size(INDWIDTH, &stilecraft::AddedDoorEntry::DoorWidth)},
        {INDHEIGHT, NUMFRONTS, size(INDHEIGHT, &stilecraft::AddedDoorEntry::DoorHeight)},
        {NUMFRONTS, INDFHEIGHT,
         [this, &state] {
             const stilecraft::LeftCount left = stilecraft::LeaveFrontCountBox(NUMFRONTS->text().toStdString());
             state.Entry.NumFronts = left.count;
             NUMFRONTS->setText(Text(left.text));
         }},
        {INDFHEIGHT, INDFWIDTH, size(INDFHEIGHT, &stilecraft::AddedDoorEntry::FrontHeight)},
        {INDFWIDTH, AddInd, size(INDFWIDTH, &stilecraft::AddedDoorEntry::FrontWidth)},
    };
    for (const auto& r : rules) {
        WireEntryBox(
            r.box, [next = r.next] { return next; }, r.rule);
        // The first key after a box was left empties a filled box; Enter, a
        // navigation key or a click keeps the value (Enter then moves on).
        FollowFirstKeyRule(r.box, state.FirstKey);
    }

    connect(AddInd, &QPushButton::clicked, this, &INDDOOR::AddInd_Click);
    connect(SAVE, &QPushButton::clicked, this, &INDDOOR::SAVE_Click);
    connect(CANCEL, &QPushButton::clicked, this, &INDDOOR::CANCEL_Click);

    QWidget* order[] = {DOORID,    NUMDOORS, INDWIDTH, INDHEIGHT, NUMFRONTS, INDFHEIGHT,
                        INDFWIDTH, AddInd,   SAVE,     CANCEL,    SSCommand2};
    // Links each control to the one after it, giving Tab the order listed.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Load: rescaled to the screen; the first key will empty a filled box.
    ScaleFormToScreen(*this);
    // Rearmed after the boxes are built, so the first key typed into a filled box empties it.
    state.FirstKey.rearm();
}

void INDDOOR::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Shows that come from the window system skip this step; only shows the program requests
    // centre the window again.
    if (event->spontaneous()) return;
    // Each showing centres the window on the job screen.
    CentreOnWindow(app_.jobScreen(), *this);
}

void INDDOOR::emptyBoxes() {
    for (QLineEdit* b : {DOORID, NUMDOORS, INDWIDTH, INDHEIGHT, NUMFRONTS, INDFHEIGHT, INDFWIDTH}) b->clear();
    // The entry empties with its boxes, so a new opening never adds an entry
    // that no box shows.
    app_.state.Entry = {};
}

void INDDOOR::AddInd_Click() {
    const stilecraft::AddedDoorEntry& entry = app_.state.Entry;
    // A message means the entry is refused; nothing is written and the job list is untouched.
    if (const auto message = stilecraft::CheckEntryToAdd(entry)) {
        app_.services.messages.exclamation(Text(*message));
        return;
    }
    // The folder is made, and listed, as "TEMPADD" letter for letter.
    const QDir program(app_.services.paths.programFolder());
    const QString folder = program.filePath(Text(stilecraft::kAddedDoorFolder));
    const QString file = QDir(folder).filePath(QString::fromStdString(stilecraft::AddedDoorFileName(entry)));
    const stilecraft::AddedDoorRecord record = stilecraft::RecordOf(entry);
    // Writing a different entry under a name the job lists already would
    // change that entry behind the user's back.
    const QStringList job = app_.jobScreen().jobEntries();
    // Matches the full path against each job entry after trimming its blanks, so an entry written
    // with padding still counts as listed.
    const bool listed =
        std::any_of(job.begin(), job.end(), [&file](const QString& e) { return TrimBlanks(e) == file; });
    // A listed file that already holds this same record may be written again; only a different
    // record under a listed name is refused.
    if (listed && !stilecraft::FileHoldsRecord(file.toStdString(), record)) {
        app_.services.messages.exclamation(Text(stilecraft::kIdAlreadyInJob));
        return;
    }
    // mkpath also succeeds when the folder already exists, so a second add into TEMPADD does not
    // fail here.
    if (!program.mkpath(Text(stilecraft::kAddedDoorFolder)) ||
        !stilecraft::WriteAddedDoorFile(file.toStdString(), record)) {
        ReportFileNotSaved(app_.services.messages);
        return;
    }
    // Focus moves to &SAVE before the confirmation message, so it is there once the message is
    // dismissed.
    SAVE->setFocus(Qt::OtherFocusReason);
    app_.jobScreen().addToJob(file);
    app_.services.messages.exclamation(Text(stilecraft::kEntryAdded));
}

void INDDOOR::SAVE_Click() {
    // Built from the current box texts rather than state.Entry, so a value typed into a box that
    // has not yet been left is still saved.
    const stilecraft::EntryToSave read = stilecraft::ReadEntryToSave(
        {DOORID->text().toStdString(), NUMDOORS->text().toStdString(), INDWIDTH->text().toStdString(),
         INDHEIGHT->text().toStdString(), NUMFRONTS->text().toStdString(), INDFHEIGHT->text().toStdString(),
         INDFWIDTH->text().toStdString()});
    if (!read.record) {
        app_.services.messages.exclamation(Text(read.message));
        return;
    }
    // The job screen's dialog; no default extension, so the file takes the
    // name the dialog returns.
    FileDialogSettings& settings = app_.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.cdd)|*.cdd");
    // The ID, trimmed of blanks, is offered as the file name.
    settings.fileName = TrimBlanks(DOORID->text());
    settings.flags = dialog_flags::OverwritePrompt | dialog_flags::HideReadOnly | dialog_flags::PathMustExist |
                     dialog_flags::LongNames;
    const std::optional<QString> chosen = app_.CmDialog1.showSave(app_.services.dialog);
    // A cancelled dialog or an empty name ends the save quietly, with no message.
    if (!chosen || chosen->isEmpty()) return;
    // The record read above is written as it stands; a failed write shows the suite's not-saved
    // message.
    if (!stilecraft::WriteAddedDoorFile(chosen->toStdString(), *read.record))
        ReportFileNotSaved(app_.services.messages);
}

void INDDOOR::CANCEL_Click() {
    // Files written meanwhile appear in the job screen's lists.
    app_.jobScreen().refreshFolderLists();
    // Hidden rather than closed, so the same window is shown again on the next opening; emptying
    // comes after the job screen's lists are refreshed.
    hide();
    emptyBoxes();
}

void INDDOOR::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    // Closing by the frame empties the boxes and the entry just as &RETURN does.
    emptyBoxes();
}

}  // namespace trevano
