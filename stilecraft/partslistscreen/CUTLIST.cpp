/*
 * Builds the parts list screen and handles its four buttons. showNewJob resets the screen and
 * fills the per-cabinet list. Command1's caption is the toggle state: its click reads the caption
 * to choose which list to build next. Each show fills one list and hides and empties the other, so
 * MCUTLIST's hidden flag tells which list is visible. visibleLines uses that flag to pick the
 * lines to save or print, and PRINT_Click uses it to choose master-list paging. RETURN empties
 * both lists, resets the toggle and hands focus back to the job screen.
 */
#include "CUTLIST.h"

#include "common/JobListOutput.h"
#include "platform/ClassicLook.h"
#include "platform/JobListPrinting.h"
#include "platform/ScreenPlace.h"
#include "platform/TextFiles.h"
#include "platform/TextLists.h"
#include "platform/TypedText.h"
#include "stilecraft/kit/JobScreen.h"
#include "stilecraft/kit/StilecraftApp.h"
#include "stilecraft/kit/StilecraftStrip.h"
#include "stilecraft/partslists/CabinetPartsList.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/partslists/PartsListPages.h"

namespace trevano {

namespace {

const QString kMasterCaption = QStringLiteral("MASTER CUTLIST");
const QString kDoorCaption = QStringLiteral("DOOR CUTLIST");

}  // namespace

CUTLIST::CUTLIST(StilecraftApp& app) : app_(app) {
    // The designed 9495 x 7215 leaves the three buttons under the lower
    // frame; the window is made just tall enough to hold them.
    applyDesign({"CUTLIST", QStringLiteral("CABINET PARTS LIST"), kDarkTeal, std::nullopt, 9495, 7500});
    setFixedDialogBorder();

    Picture6 = MakeStilecraftStrip(*this, "Picture6", 9510, 675);
    // RETURN is created as a child of the strip, so its place is given within Picture6 rather than
    // within the form.
    RETURN = placeNamed(new CommandButton(QStringLiteral("RETURN"), Picture6), "RETURN", 7590, 150, 1545, 360);
    Make3DButton(RETURN, TimesNewRomanFont(11.25));

    const QFont courier = CourierNewFont(9.75);
    DATE = placeNamed(BoxedLabel(new QLabel(QStringLiteral("DATE"), this), kBrightBlue), "DATE", 570, 795, 1515, 300,
                      ControlKind::Label);
    JOBNAME = placeNamed(BoxedLabel(new QLabel(QStringLiteral("JOB NAME"), this), kDarkTeal), "JOBNAME", 3120, 795,
                         3255, 300, ControlKind::Label);
    for (QLabel* l : {DATE, JOBNAME}) l->setAlignment(Qt::AlignCenter);
    DIMENSION = placeNamed(
        BoxedLabel(new QLabel(QStringLiteral("       QUANITY             DIMENSION                 ITEM"), this),
                   kNavy),
        "DIMENSION", 570, 1155, 8370, 255, ControlKind::Label);
    for (QLabel* l : {DATE, JOBNAME, DIMENSION}) setControlFont(l, courier);

    // Both lists share the top of 1410 and the width of 8355. Only their left edge and height
    // differ: ICUTLIST is 570 and 5100, MCUTLIST is 585 and 4860.
    const auto list = [this, &courier](const char* name, double left, double height) {
        auto* l = placeNamed(new QListWidget(this), name, left, 1410, 8355, height);
        setControlFont(l, courier);
        l->setStyleSheet(QStringLiteral("QListWidget { background: white; color: blue; }"));
        return l;
    };
    ICUTLIST = list("ICUTLIST", 570, 5100);
    MCUTLIST = list("MCUTLIST", 585, 4860);
    // The master list starts hidden, so visibleLines and PRINT_Click treat the per-cabinet list as
    // the shown one until the toggle is clicked.
    MCUTLIST->hide();
    DIMENSION->setBuddy(ICUTLIST);

    const auto button = [this, &courier](const char* name, const QString& caption, double left, double top) {
        auto* b = placeNamed(new CommandButton(caption, this), name, left, top, 2175, 255);
        setControlFont(b, courier);
        return b;
    };
    // This caption is the toggle state that Command1_Click compares against kMasterCaption.
    Command1 = button("Command1", kMasterCaption, 615, 6750);
    Command2 = button("Command2", QStringLiteral("SAVE AS TEXT"), 3705, 6765);
    PRINT = button("PRINT", QStringLiteral("PRINT CUTLIST"), 6795, 6765);

    connect(RETURN, &QPushButton::clicked, this, &CUTLIST::RETURN_Click);
    connect(Command1, &QPushButton::clicked, this, &CUTLIST::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &CUTLIST::Command2_Click);
    connect(PRINT, &QPushButton::clicked, this, &CUTLIST::PRINT_Click);

    rescaleAndCentre();
}

void CUTLIST::showNewJob() {
    ICUTLIST->clear();
    MCUTLIST->clear();
    // Resets the toggle so the next Command1 click shows the master list, whatever was showing for
    // the previous job.
    Command1->setText(kMasterCaption);
    showCabinetList();
}

void CUTLIST::showCabinetList() {
    JOBNAME->setText(app_.jobScreen().jobName());
    // The date is taken anew on every call, so switching back to this list refreshes it.
    DATE->setText(app_.services.clock.today());
    ICUTLIST->clear();
    ICUTLIST->addItems(ToQStringList(stilecraft::IPARTSLIST(app_.state.Job)));
    ShowInFront(*this);
    ICUTLIST->show();
    // Hides and empties the master list so that visibleLines and PRINT_Click both fall back to
    // this list.
    MCUTLIST->hide();
    MCUTLIST->clear();
    RETURN->setFocus(Qt::OtherFocusReason);
}

void CUTLIST::showMasterList() {
    MCUTLIST->clear();
    // The master list is rebuilt from the processed job on every switch; it is not cached.
    MCUTLIST->addItems(ToQStringList(stilecraft::MPARTSLIST(app_.state.Job)));
    ICUTLIST->hide();
    ICUTLIST->clear();
    MCUTLIST->show();
    RETURN->setFocus(Qt::OtherFocusReason);
}

void CUTLIST::Command1_Click() {
    // The caption changes before the list is built.
    if (Command1->text().trimmed() == kMasterCaption) {
        Command1->setText(kDoorCaption);
        showMasterList();
    } else {
        Command1->setText(kMasterCaption);
        showCabinetList();
    }
}

QStringList CUTLIST::visibleLines() const {
    // Chooses the list by MCUTLIST's hidden flag alone. This is the same test PRINT_Click passes
    // on as masterList, so the saved and printed lines always match the chosen list.
    const QListWidget* shown = !MCUTLIST->isHidden() ? MCUTLIST : ICUTLIST;
    QStringList out;
    for (int i = 0; i < shown->count(); ++i) out << shown->item(i)->text();
    return out;
}

void CUTLIST::Command2_Click() {
    // The file text is built from the visible lines and the job name label before the dialog
    // opens.
    const std::string text = JobListExportFile(JOBNAME->text().toStdString(), ToStdStrings(visibleLines()));
    // The job screen's dialog; no default extension, so the file takes the
    // name the dialog returns. The job name is proposed as Boxdesk proposes
    // an id: "SMITH 12/5" as "SMITH 12-5".
    FileDialogSettings& settings = app_.CmDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.txt)|*.txt");
    settings.fileName = ProposedFileName(app_.jobScreen().jobName());
    settings.flags = dialog_flags::OverwritePrompt | dialog_flags::HideReadOnly | dialog_flags::PathMustExist |
                     dialog_flags::LongNames;
    const std::optional<QString> chosen = app_.CmDialog1.showSave(app_.services.dialog);
    // A cancelled dialog or an empty file name returns without writing anything.
    if (!chosen || chosen->isEmpty()) return;
    // A failed write is reported through the message service; no other step follows.
    if (!WriteBytesFile(*chosen, QByteArray::fromStdString(text))) ReportFileNotSaved(app_.services.messages);
}

void CUTLIST::PRINT_Click() {
    // masterList is true only while the master list is shown. Only then does PartsListPages start
    // a new page at the "**" line.
    const std::vector<PrintPage> pages = stilecraft::PartsListPages(
        ToStdStrings(visibleLines()), !MCUTLIST->isHidden(), JOBNAME->text().toStdString(), DATE->text().toStdString());
    PrintJobListDocument(app_.services.printer, app_.services.messages,
                         PrintedDocumentName(QStringLiteral("CABINET PARTS LIST"), JOBNAME->text()),
                         QStringLiteral("Courier New"), pages);
}

void CUTLIST::RETURN_Click() {
    // Empties both lists and resets the toggle, so that reopening the screen starts blank and with
    // the master caption.
    ICUTLIST->clear();
    MCUTLIST->clear();
    Command1->setText(kMasterCaption);
    hide();
    app_.jobScreen().focusJobName();
}

}  // namespace trevano
