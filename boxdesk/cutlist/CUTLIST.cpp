#include "CUTLIST.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "CutlistText.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/HeadingLabels.h"
#include "boxdesk/kit/InputBoxRules.h"
#include "boxdesk/kit/InputScreen.h"
#include "boxdesk/logic/PrintedHeading.h"
#include "platform/FileDialog.h"
#include "platform/FormScaling.h"
#include "platform/TextFiles.h"
#include "platform/TitleStrip.h"
#include "platform/TypedText.h"

namespace trevano {

CUTLIST::CUTLIST(BoxdeskApp& app) : app_(app) {
    applyDesign({"CUTLIST", QStringLiteral("CABINET CUTLIST"), kDarkTeal, MsSansSerifFont(8.25), 9495, 6810});

    Picture5 = MakeTitleStrip(*this, 9615, 750);

    CABINETID = PlaceHeadingLabel(*this, "CABINETID", MsSansSerifFont(8.25), 315, 810, 1515, 269);
    JOBNAME = PlaceHeadingLabel(*this, "JOBNAME", CourierNewFont(9.75), 3135, 810, 3255, 269);
    DATE = PlaceHeadingLabel(*this, "DATE", MsSansSerifFont(8.25), 7590, 810, 1545, 269);

    const QString heading = QString(4, ' ') + QStringLiteral("QUANITY") + QString(19, ' ') +
                            QStringLiteral("DIMENSION") + QString(18, ' ') + QStringLiteral("ITEM");
    Label1 = placeNamed(HeadingLabel(heading, this, CourierNewFont(9.75), 0x000000, kLightGrey), "Label1", 315, 1140,
                        8820, 270, ControlKind::Label);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setDesignFont(Label1, 9.75);

    CUTLIST2 = placeNamed(new QListWidget(this), "CUTLIST2", 315, 1410, 8820, 4860);
    CUTLIST2->setFont(CourierNewFont(9.75));
    CUTLIST2->setStyleSheet(
        QStringLiteral("QListWidget { background: white; color: #0000C0; border: 2px inset #808080; }"
                       "QListWidget::item:selected { background: #000080; color: white; }"));
    // Rows keep their own widths: a line longer than the first (a long item
    // name) is shown whole and the list scrolls sideways to it, never cut off.

    RETURN = PlaceWindowButton(*this, "RETURN", QStringLiteral("RETURN"), 315, 6420);
    Command2 = PlaceWindowButton(*this, "Command2", QStringLiteral("SAVE AS TEXT"), 3645, 6420);
    PRINT = PlaceWindowButton(*this, "PRINT", QStringLiteral("PRINT CUTLIST"), 6960, 6420);

    TEMPTEXT = new QPlainTextEdit(this);
    TEMPTEXT->setObjectName(QStringLiteral("TEMPTEXT"));
    TEMPTEXT->hide();

    connect(RETURN, &QPushButton::clicked, this, &CUTLIST::RETURN_Click);
    connect(Command2, &QPushButton::clicked, this, &CUTLIST::Command2_Click);
    connect(PRINT, &QPushButton::clicked, this, &CUTLIST::PRINT_Click);

    // Load: rescale, then centre on the screen.
    rescaleAndCentre();
}

void CUTLIST::build(Form& inputScreen, const std::vector<std::string>& lines) {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    CUTLIST2->clear();
    for (const std::string& line : lines) CUTLIST2->addItem(QString::fromStdString(line));
    ShowCabinetHeading(JOBNAME, CABINETID, DATE, cabinet, app_.services.clock);
    HandOverTo(inputScreen, *this);
    CUTLIST2->setFocus();
}

QStringList CUTLIST::listLines() const {
    QStringList out;
    for (int i = 0; i < CUTLIST2->count(); ++i) out << CUTLIST2->item(i)->text();
    return out;
}

void CUTLIST::RETURN_Click() {
    CUTLIST2->clear();
    InputScreen& screen = app_.inputScreen(InputScreenFor(app_.state.CurrentCabinet));
    HandOverTo(*this, screen);
}

void CUTLIST::closeEvent(QCloseEvent* event) {
    ShowCabinetInputScreen(app_);
    event->accept();
}

void CUTLIST::Command2_Click() {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    const QString text = CutlistExportText(JOBNAME->text(), QString::fromStdString(PrintedField(cabinet.CabinetID)),
                                           DATE->text(), listLines());
    TEMPTEXT->setPlainText(text);

    // The dialog keeps the filter and the proposed name the export sets; the
    // export's own options (ask before replacing, ".txt" added to a name
    // typed without an extension) apply to this use only, never the "file
    // must exist" of a load.
    CommonDialog& dialog = app_.CmDialog1;
    dialog.settings.filter = QStringLiteral("Cabinets (*.txt)|*.txt");
    // The name comes from the id box of the cabinet's own screen (a cabinet
    // whose orientation is neither base nor overhead takes the base
    // screen's), trimmed and with "/" mapped as Save Cabinet proposes it: a
    // "/" would make it a path into another folder.
    InputScreenKind idScreen = InputScreenFor(cabinet);
    if (idScreen == InputScreenKind::Overhead && Trimmed(cabinet.Orientation) != "O") idScreen = InputScreenKind::Base;
    const QLineEdit* cabId = app_.inputScreen(idScreen).cabId();
    dialog.settings.fileName = cabId ? ProposedFileName(cabId->text()) : QString();
    const std::optional<QString> path = dialog.showSaveFor(app_.services.dialog, QStringLiteral("txt"),
                                                           dialog_flags::OverwritePrompt | dialog_flags::HideReadOnly |
                                                               dialog_flags::PathMustExist | dialog_flags::LongNames);
    if (!path) return;
    if (!WriteTextFile(*path, CutlistExportFile(text))) ReportFileNotSaved(app_.services.messages);
}

void CUTLIST::PRINT_Click() {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    const QString cabinetId = QString::fromStdString(PrintedField(cabinet.CabinetID));
    PrintDocument(app_.services.printer, app_.services.messages,
                  PrintedDocumentName(QStringLiteral("Cabinet Cutlist"), cabinetId), [&](PrintJob& job) {
                      PrintCutlistPage(job, QStringLiteral("Courier New"), FieldText(cabinet.JobName), cabinetId,
                                       DATE->text(), listLines());
                  });
}

}  // namespace trevano
