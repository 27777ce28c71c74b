/*
 * Defines the Qt form that shows the master cut list. The constructor places the labels, a hidden
 * list widget and three buttons at design coordinates. stamp sets the date and job name captions.
 * showList fills the list and puts the form in the job screen's place. PRINT and SAVE AS TEXT read
 * the shown lines back through lines(). RETURN, like closing the window, empties the list and
 * hands focus back to the job screen.
 */
#include "CUTLIST.h"

#include <QCloseEvent>

#include "common/JobListOutput.h"
#include "platform/ClassicLook.h"
#include "platform/FileDialog.h"
#include "platform/FormScaling.h"
#include "platform/JobListPrinting.h"
#include "platform/MessageBox.h"
#include "platform/TextFiles.h"
#include "platform/TextLists.h"
#include "platform/TitleStrip.h"
#include "platform/TypedText.h"
#include "tallybook/kit/JobScreen.h"
#include "tallybook/kit/TallybookApp.h"
#include "tallybook/lists/MasterListPrint.h"

namespace trevano::tallybook {

CUTLIST::CUTLIST(TallybookApp& app) : app_(app) {
    // The designed 9495 x 6810 leaves the three buttons under the lower
    // frame; the window is made just tall enough to hold them.
    applyDesign({"CUTLIST", QStringLiteral("MASTER CUTLISTS"), kDarkTeal, std::nullopt, 9495, 7200});
    setFixedDialogBorder();

    Picture5 = MakeTitleStrip(*this, 9615, 750);

    // A fixed-width font, so the columns under the DIMENSION heading line up with the list's text.
    const QFont courier = CourierNewFont(9.75);
    DATE = placeNamed(BoxedLabel(new QLabel(QStringLiteral("DATE"), this), kBrightBlue), "DATE", 600, 870, 1515, 300,
                      ControlKind::Label);
    JOBNAME = placeNamed(BoxedLabel(new QLabel(QStringLiteral("JOB NAME"), this), 0x000000), "JOBNAME", 3150, 870, 3255,
                         300, ControlKind::Label);
    for (QLabel* l : {DATE, JOBNAME}) l->setAlignment(Qt::AlignCenter);
    DIMENSION = placeNamed(
        BoxedLabel(new QLabel(QStringLiteral("       QUANITY             DIMENSION                ITEM"), this), kNavy),
        "DIMENSION", 600, 1215, 8340, 255, ControlKind::Label);
    for (QLabel* l : {DATE, JOBNAME, DIMENSION}) setControlFont(l, courier);

    MCUTLIST = placeNamed(new QListWidget(this), "MCUTLIST", 585, 1485, 8355, 4860);
    setControlFont(MCUTLIST, courier);
    MCUTLIST->setStyleSheet(QStringLiteral("QListWidget { background: white; color: blue; }"));
    // The list stays hidden until showList fills it.
    MCUTLIST->hide();
    DIMENSION->setBuddy(MCUTLIST);

    // Every button sits on the same row, 6465, with the same size and font; only the caption and
    // left edge differ.
    const auto button = [this, &courier](const char* name, const QString& caption, double left) {
        auto* b = placeNamed(new CommandButton(caption, this), name, left, 6465, 2175, 255);
        setControlFont(b, courier);
        return b;
    };
    RETURN = button("RETURN", QStringLiteral("RETURN"), 330);
    SAVETEXT = button("SAVETEXT", QStringLiteral("SAVE AS TEXT"), 3735);
    PRINT = button("PRINT", QStringLiteral("PRINT CUTLIST"), 7155);
    // Tab order runs PRINT, RETURN, MCUTLIST, SAVETEXT.
    setTabOrder(PRINT, RETURN);
    setTabOrder(RETURN, MCUTLIST);
    setTabOrder(MCUTLIST, SAVETEXT);

    connect(RETURN, &QPushButton::clicked, this, &CUTLIST::RETURN_Click);
    connect(SAVETEXT, &QPushButton::clicked, this, &CUTLIST::SAVETEXT_Click);
    connect(PRINT, &QPushButton::clicked, this, &CUTLIST::PRINT_Click);
}

void CUTLIST::stamp(const QString& date, const QString& jobName) {
    DATE->setText(date);
    JOBNAME->setText(jobName);
}

void CUTLIST::showList(const QStringList& lines) {
    // Clearing first means a second showList replaces the lines rather than appending to them.
    MCUTLIST->clear();
    MCUTLIST->addItems(lines);
    MCUTLIST->show();
    show();
    JobScreen& job = app_.jobScreen();
    job.hide();
    // The form is shown before it takes the job screen's position and window state, then raised
    // and activated so it comes to the front.
    PlaceFormLike(job, *this);
    raise();
    activateWindow();
    RETURN->setFocus(Qt::OtherFocusReason);
}

QStringList CUTLIST::lines() const {
    // Reads from the widget, so printing and saving use exactly what is shown.
    QStringList out;
    out.reserve(MCUTLIST->count());
    for (int i = 0; i < MCUTLIST->count(); ++i) out << MCUTLIST->item(i)->text();
    return out;
}

void CUTLIST::PRINT_Click() {
    // The base and overhead counts come from the tables, which MPARTSLIST set when the list was
    // built.
    const MasterListPrintHeading heading{JOBNAME->text().toStdString(), DATE->text().toStdString(), app_.state.Kind,
                                         app_.state.Job.tables.BaseCount, app_.state.Job.tables.OverheadCount};
    PrintJobListDocument(app_.services.printer, app_.services.messages,
                         PrintedDocumentName(QStringLiteral("MASTER CUTLIST"), JOBNAME->text()),
                         QStringLiteral("Courier New"), MasterListPages(ToStdStrings(lines()), heading));
}

void CUTLIST::SAVETEXT_Click() {
    // The export text uses the JOBNAME caption, while the proposed file name below comes from the
    // job screen's job name.
    const std::string text = JobListExportFile(JOBNAME->text().toStdString(), ToStdStrings(lines()));
    // No default extension: the file takes the name the dialog returns. The
    // job name is proposed as Boxdesk proposes an id ("SMITH 12/5" as
    // "SMITH 12-5"). An existing file is replaced only after the dialog has
    // asked.
    FileDialogSettings& settings = app_.CommonDialog1.settings;
    settings.filter = QStringLiteral("Cabinets (*.txt)|*.txt");
    settings.fileName = ProposedFileName(app_.jobScreen().jobName());
    settings.flags = dialog_flags::OverwritePrompt;
    const std::optional<QString> chosen = app_.CommonDialog1.showSave(app_.services.dialog);
    // A cancelled dialog or an empty name returns without writing.
    if (!chosen || chosen->isEmpty()) return;
    // A failed write is reported through the message service. Nothing else changes.
    if (!WriteBytesFile(*chosen, QByteArray::fromStdString(text))) ReportFileNotSaved(app_.services.messages);
}

void CUTLIST::RETURN_Click() {
    // The list is emptied and made visible again, ready for the next showList.
    MCUTLIST->clear();
    MCUTLIST->show();
    hide();
    app_.jobScreen().focusJobName();
}

void CUTLIST::closeEvent(QCloseEvent* event) {
    // The same steps as RETURN; then the window unloads.
    RETURN_Click();
    // Accepting lets the close go ahead after the RETURN steps.
    event->accept();
}

}  // namespace trevano::tallybook
