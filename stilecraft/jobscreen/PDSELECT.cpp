#include "PDSELECT.h"

#include <QCloseEvent>

#include "common/JobFiles.h"
#include "platform/ClassicLook.h"
#include "platform/Events.h"
#include "platform/InputBoxes.h"
#include "platform/ScreenPlace.h"
#include "platform/TextLists.h"
#include "platform/TypedText.h"
#include "stilecraft/kit/StilecraftApp.h"
#include "stilecraft/kit/StilecraftStrip.h"
#include "stilecraft/partslists/MasterPartsList.h"
#include "stilecraft/process/ProcessJob.h"

namespace trevano {

namespace {

// The job list and its heading keep a margin on the right, as the file list
// has on the left (as designed they ran to the window's edge).
const JobFilePickerDesign kPicker = {
    QStringLiteral("*.CBE;*.CDD"), {135, 870, 1890, 270},  // Label1
    {135, 1110, 1905, 2625},                               // File1
    {2085, 870, 1905, 270},                                // DIRPATH
    {2085, 1110, 1905, 2115},                              // Dir1
    {2085, 3405, 1905, 315},                               // Drive1
    {4147, 1530, 1200, 290},                               // ADDSINGLE
    {4147, 1965, 1200, 290},                               // ADDALL
    {4147, 2385, 1200, 290},                               // REMSINGLE
    {4147, 2820, 1200, 285},                               // REMALL
    {5460, 870, 3810, 270},                                // Label5
    {5460, 1110, 3810, 2595},                              // TOPROCESS
};

}  // namespace

PDSELECT::PDSELECT(StilecraftApp& app, Making making) : app_(app) {
    // The designed 9495 x 6585 leaves EDIT STANDARDS under the lower frame;
    // the window is made just tall enough to hold it.
    applyDesign({"PDSELECT", QString::fromLatin1(kStilecraftCaption), kDarkTeal, std::nullopt, 9495, 6825});
    setFixedDialogBorder();
    // The frame's place: centred on the screen.
    CentreOnScreen(*this);
    if (making == Making::Whole) completeConstruction();
}

QWidget* PDSELECT::buildControls() {
    Picture5 = MakeStilecraftStrip(*this, "Picture5", 9510, 675);
    SSCommand3 = placeNamed(new CommandButton(QStringLiteral("EXIT"), Picture5), "SSCommand3", 7665, 135, 1545, 360);
    Make3DButton(SSCommand3, TimesNewRomanFont(11.25));

    picker = new JobFilePicker(*this, kPicker, app_.services.drives, app_.services.messages);

    SSCommand1 = placeNamed(new CommandButton(QStringLiteral("&Help"), this), "SSCommand1", 4395, 3285, 720, 435);
    Make3DButton(SSCommand1, CourierNewFont(9.75));
    INDDORDF = placeNamed(new CommandButton(QStringLiteral("Additional Doors and Drawer Fronts"), this), "INDDORDF",
                          5963, 4020, 2895, 495);
    setControlFont(INDDORDF, CourierNewFont(9.75));
    INDDORDF->setWordWrap(true);

    makeOptions();

    Label2 = placeNamed(new QLabel(QStringLiteral("JOB NAME ---:"), this), "Label2", 4695, 4920, 1680, 315,
                        ControlKind::Label);
    setControlFont(Label2, CourierNewFont(9.75));
    SetForeColor(Label2, kLightGrey);
    NEWJOBNAME = placeNamed(new QLineEdit(this), "NEWJOBNAME", 6375, 4920, 2685, 315, ControlKind::TextBox);
    setControlFont(NEWJOBNAME, CourierNewFont(9.75));
    NEWJOBNAME->setAlignment(Qt::AlignCenter);
    Label2->setBuddy(NEWJOBNAME);

    EDITSTNDS =
        placeNamed(new CommandButton(QStringLiteral("EDIT STANDARDS"), this), "EDITSTNDS", 135, 6045, 1965, 300);
    setControlFont(EDITSTNDS, CourierNewFont(9.75));
    PROCESS = placeNamed(new CommandButton(QStringLiteral("PROCESS"), this), "PROCESS", 5970, 5655, 1770, 480);
    Make3DButton(PROCESS, TimesNewRomanFont(12));

    connect(SSCommand3, &QPushButton::clicked, this, &PDSELECT::SSCommand3_Click);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { app_.showHelp(); });
    connect(INDDORDF, &QPushButton::clicked, this, [this] { app_.openExtraDoors(); });
    connect(EDITSTNDS, &QPushButton::clicked, this, [this] { app_.openStandards(); });
    connect(PROCESS, &QPushButton::clicked, this, &PDSELECT::PROCESS_Click);

    // The job name: selected whole on the focus, Enter moves to the folder
    // list, trimmed when left (a box left for the first-key rule).
    SelectOnFocusUnlessClicked(NEWJOBNAME, [this] { NEWJOBNAME->selectAll(); });
    OnEnterKey(NEWJOBNAME, [this] { picker->Dir1->setFocus(Qt::OtherFocusReason); });
    OnLostFocus(NEWJOBNAME, [this] { NEWJOBNAME->setText(TrimBlanks(NEWJOBNAME->text())); });
    CountLeavingForFirstKeyRule(NEWJOBNAME, app_.state.FirstKey);

    // The order of Tab: the lists left to right with their buttons, the job,
    // the options, the buttons.
    std::vector<QWidget*> order = picker->tabStops();
    order.insert(order.end(), {NEWJOBNAME, DOOROPT, DOORS, DOOROPT2, DOORS2, DRWFRNTOPT, DRWFRNTS, DRWFRNTOPT2,
                               DRWFRNTS2, AUTOOPT, AUTOMATIC, EDITSTNDS, INDDORDF, PROCESS, SSCommand1, SSCommand3});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Load: the controls rescaled to the screen; the folder list opens the
    // program folder. The folder list has the focus at first, so the four
    // list buttons stay disabled until the file list or the job list is
    // chosen.
    ScaleFormToScreen(*this);
    picker->openFolder(app_.services.paths.programFolder());
    return picker->Dir1;
}

void PDSELECT::makeOptions() {
    Picture1 = placeNamed(new SunkenPanel(this, kLightGrey), "Picture1", 135, 4065, 3945, 1635);
    auto* title = placeNamed(
        HeadingLabel(QStringLiteral("PROCESSING  OPTIONS"), Picture1, CourierNewFont(9.75), kNavy, kLightGrey),
        "Label6", 0, 0, 3945, 285, ControlKind::Label);
    setDesignFont(title, 9.75);

    // Each option with the plain button beside it that carries its caption
    // (the option buttons themselves have none), in its own container.
    const QFont captionFont = MsSansSerifFont(8.25, false);
    const auto option = [this](QWidget* box, const char* name, double top) {
        auto* o = placeNamed(new OptionButton(box), name, 45, top, 240, 270);
        return o;
    };
    const auto caption = [this, &captionFont](QWidget* box, const char* name, const char* text, double left, double top,
                                              double width) {
        auto* b = placeNamed(new CommandButton(QString::fromLatin1(text), box), name, left, top, width, 300);
        b->setFont(captionFont);
        return b;
    };
    auto* Picture3 = placeNamed(new QWidget(this), "Picture3", 315, 4515, 1650, 750);
    DOOROPT = option(Picture3, "DOOROPT", 45);
    DOORS = caption(Picture3, "DOORS", "Slab Doors", 300, 30, 1335);
    DOOROPT2 = option(Picture3, "DOOROPT2", 420);
    DOORS2 = caption(Picture3, "DOORS2", "Pannel Doors", 300, 405, 1335);
    auto* DORK = placeNamed(new QWidget(this), "DORK", 2340, 4515, 1650, 750);
    DRWFRNTOPT = option(DORK, "DRWFRNTOPT", 45);
    DRWFRNTS = caption(DORK, "DRWFRNTS", "Slab  Fronts", 300, 30, 1335);
    DRWFRNTOPT2 = option(DORK, "DRWFRNTOPT2", 420);
    DRWFRNTS2 = caption(DORK, "DRWFRNTS2", "Pannel  Fronts", 300, 405, 1335);
    AUTOOPT = placeNamed(new OptionButton(this), "AUTOOPT", 315, 5280, 210, 270);
    AUTOMATIC = caption(this, "AUTOMATIC", "Automatic Center Stiles and Center Rails", 570, 5265, 3420);

    MakeOptionGroup({DOOROPT, DOOROPT2});
    MakeOptionGroup({DRWFRNTOPT, DRWFRNTOPT2});
    SetCaptionButton(DOOROPT, DOORS);
    SetCaptionButton(DOOROPT2, DOORS2);
    SetCaptionButton(DRWFRNTOPT, DRWFRNTS);
    SetCaptionButton(DRWFRNTOPT2, DRWFRNTS2);
    SetCaptionButton(AUTOOPT, AUTOMATIC);

    DOOROPT2->setValue(true);
    DRWFRNTOPT->setValue(true);
    AUTOOPT->setValue(true);
}

QStringList PDSELECT::jobEntries() const { return picker->entries(); }
void PDSELECT::addToJob(const QString& path) { picker->addEntry(path); }
QString PDSELECT::jobName() const { return NEWJOBNAME->text(); }
void PDSELECT::refreshFolderLists() { picker->refresh(); }

void PDSELECT::focusJobList() {
    ShowInFront(*this);
    picker->TOPROCESS->setFocus(Qt::OtherFocusReason);
}

void PDSELECT::focusJobName() {
    ShowInFront(*this);
    NEWJOBNAME->setFocus(Qt::OtherFocusReason);
}

void PDSELECT::PROCESS_Click() {
    const std::vector<std::string> entries = ToStdStrings(picker->entries());
    if (JobListIsEmpty(entries)) {
        app_.services.messages.exclamation(FromUtf8(kEmptyJobMessage), FromUtf8(kEmptyJobTitle));
        picker->TOPROCESS->setFocus(Qt::OtherFocusReason);
        return;
    }
    const std::string standardsPath =
        app_.services.paths.existingFile(FromUtf8(stilecraft::kPanelDoorStandardsFileName)).toStdString();
    const stilecraft::PanelDoorStandardsRead read = stilecraft::ReadPanelDoorStandardsFile(standardsPath);
    if (read.status == RecordFileStatus::Unreadable) {
        app_.services.messages.exclamation(FromUtf8(stilecraft::kStandardsUnreadableMessage),
                                           FromUtf8(stilecraft::kStandardsUnreadableTitle));
        picker->TOPROCESS->setFocus(Qt::OtherFocusReason);
        return;
    }
    app_.state.StandardsRecord = read.standards;
    app_.state.Working = read.standards;
    const stilecraft::JobOptions options{DOOROPT2->value(), DRWFRNTOPT2->value(), AUTOOPT->value()};
    app_.state.Job = stilecraft::ProcessJob(entries, read.standards, options, stilecraft::LeftOutOfMasterPartsList);
    if (!app_.state.Job.leftOut.empty())
        app_.services.messages.exclamation(FromUtf8(UnreadableFilesMessage(app_.state.Job.leftOut)),
                                           FromUtf8(kUnreadableFilesTitle));
    app_.showPartsList();
}

void PDSELECT::SSCommand3_Click() { app_.endProgram(); }

void PDSELECT::closeEvent(QCloseEvent* event) {
    // Closing the job screen ends the program at once; nothing is saved.
    event->ignore();
    app_.endProgram();
}

}  // namespace trevano
