#include "REPSELECT.h"

#include <QCloseEvent>

#include "common/JobFiles.h"
#include "platform/ClassicLook.h"
#include "platform/Events.h"
#include "platform/InputBoxes.h"
#include "platform/ScreenPlace.h"
#include "platform/TextLists.h"
#include "platform/TitleStrip.h"
#include "platform/Twips.h"
#include "platform/TypedText.h"
#include "tallybook/kit/BuildMasterList.h"
#include "tallybook/kit/TallybookApp.h"
#include "tallybook/process/ProcessJob.h"

namespace trevano::tallybook {

namespace {

const JobFilePickerDesign kPicker = {
    QStringLiteral("*.CBE"),  {90, 975, 1875, 270},  // Label1
    {75, 1215, 1905, 2820},                          // File1
    {2145, 975, 1905, 270},                          // DIRPATH
    {2145, 1245, 1905, 2340},                        // Dir1
    {2145, 3690, 1905, 315},                         // Drive1
    {4147, 1545, 1200, 290},                         // ADDSINGLE
    {4147, 1980, 1200, 290},                         // ADDALL
    {4147, 2400, 1200, 290},                         // REMSINGLE
    {4147, 2835, 1200, 285},                         // REMALL
    {5415, 975, 3990, 270},                          // Label5
    {5415, 1245, 3990, 2790},                        // TOPROCESS
};

}  // namespace

REPSELECT::REPSELECT(TallybookApp& app, Making making) : app_(app) {
    // The designed 9495 x 6540 leaves Job Notes under the lower frame and
    // the job list past the right one; the window is made just large enough
    // to hold them.
    applyDesign({"REPSELECT", QStringLiteral("Tallybook"), kDarkTeal, std::nullopt, 9555, 6855});
    setFixedDialogBorder();
    // The frame's place: centred on the screen.
    CentreOnScreen(*this);
    if (making == Making::Whole) completeConstruction();
}

QWidget* REPSELECT::buildControls() {
    // The second exit lies under the strip, whose EXIT is the one seen;
    // both end the program. Being unseen, it is no Tab stop: the focus never
    // rests where Enter would end the program without a sign.
    SSCommand2 = placeNamed(new CommandButton(QStringLiteral("SSCommand2"), this), "SSCommand2", 7155, 225, 1965, 300);
    SSCommand2->setFocusPolicy(Qt::ClickFocus);
    Picture5 = MakeTitleStrip(*this, 9615, 750);
    SSCommand3 = placeNamed(new CommandButton(QStringLiteral("EXIT"), Picture5), "SSCommand3", 7380, 180, 1545, 360);
    Make3DButton(SSCommand3, TimesNewRomanFont(11.25));

    picker = new JobFilePicker(*this, kPicker, app_.services.drives, app_.services.messages);

    SSCommand1 = placeNamed(new CommandButton(QStringLiteral("&Help"), this), "SSCommand1", 4380, 3270, 720, 435);
    Make3DButton(SSCommand1, CourierNewFont(9.75));

    makeOptions();

    Label2 = placeNamed(new QLabel(QStringLiteral("JOB NAME ---:"), this), "Label2", 4710, 4815, 1680, 315,
                        ControlKind::Label);
    setControlFont(Label2, CourierNewFont(9.75));
    Label2->setFrameShape(QFrame::Box);
    SetBackColor(Label2, kLightGrey);
    SetForeColor(Label2, kBrightBlue);
    NEWJOBNAME = placeNamed(new QLineEdit(this), "NEWJOBNAME", 6390, 4815, 2685, 315, ControlKind::TextBox);
    setControlFont(NEWJOBNAME, CourierNewFont(9.75));
    Label2->setBuddy(NEWJOBNAME);

    PROCESS = placeNamed(new CommandButton(QStringLiteral("PRODUCE CUTLIST"), this), "PROCESS", 5250, 5700, 3300, 480);
    Make3DButton(PROCESS, TimesNewRomanFont(12));
    SSCommand5 = placeNamed(new CommandButton(QStringLiteral("Job Notes"), this), "SSCommand5", 1283, 6045, 1575, 330);
    Make3DButton(SSCommand5, CourierNewFont(9.75));

    connect(SSCommand3, &QPushButton::clicked, this, [this] { app_.endProgram(); });
    connect(SSCommand2, &QPushButton::clicked, this, [this] { app_.endProgram(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { app_.showHelp(); });
    connect(PROCESS, &QPushButton::clicked, this, &REPSELECT::PROCESS_Click);
    connect(SSCommand5, &QPushButton::clicked, this,
            [this] { app_.services.launcher.start(QStringLiteral("write.exe")); });

    // The job name: selected from the start over its trimmed length on the
    // focus, Enter moves to the folder list, trimmed when left.
    SelectOnFocusUnlessClicked(NEWJOBNAME,
                               [this] { NEWJOBNAME->setSelection(0, int(TrimBlanks(NEWJOBNAME->text()).size())); });
    OnEnterKey(NEWJOBNAME, [this] { picker->Dir1->setFocus(Qt::OtherFocusReason); });
    OnLostFocus(NEWJOBNAME, [this] { NEWJOBNAME->setText(TrimBlanks(NEWJOBNAME->text())); });

    // The order of Tab: the lists and their buttons as Stilecraft's job
    // screen has them, so that Tab from the file list reaches ADD while the
    // list's focus keeps it enabled; then the job name, the kinds, the
    // buttons.
    std::vector<QWidget*> order = picker->tabStops();
    order.insert(order.end(), {NEWJOBNAME, AUTOMATIC, AUTOOPT, DOOROPT, DOORS, Command2, Option1, SSCommand1, PROCESS,
                               SSCommand3, SSCommand5});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

    // Load: the controls rescaled to the screen; the folder list opens the
    // program folder and has the focus, so the four list buttons stay
    // disabled until the file list or the job list is chosen.
    ScaleFormToScreen(*this);
    picker->openFolder(app_.services.paths.programFolder());
    return picker->Dir1;
}

void REPSELECT::makeOptions() {
    Picture1 = placeNamed(new SunkenPanel(this, kLightGrey), "Picture1", 75, 4170, 3945, 1635);
    auto* title = placeNamed(
        HeadingLabel(QStringLiteral("MASTER CUTLIST SELECTIONS"), Picture1, CourierNewFont(9.75), kNavy, kLightGrey),
        "Label6", 0, 0, 3945, 285, ControlKind::Label);
    setDesignFont(title, 9.75);

    // Each option with the plain button beside it that carries its caption
    // (the option buttons themselves have none), all in one container.
    Picture3 = placeNamed(new QWidget(this), "Picture3", 255, 4620, 3630, 1155);
    Picture3->setAutoFillBackground(true);
    SetBackColor(Picture3, kLightGrey);
    const QFont captionFont = MsSansSerifFont(8.25, false);
    const auto option = [this](const char* name, double top, double width, double height) {
        return placeNamed(new OptionButton(Picture3), name, 0, top, width, height);
    };
    const auto caption = [this, &captionFont](const char* name, const char* text, double top) {
        auto* b = placeNamed(new CommandButton(QString::fromLatin1(text), Picture3), name, 255, top, 3300, 270);
        b->setFont(captionFont);
        return b;
    };
    DOOROPT = option("DOOROPT", 60, 240, 225);
    DOORS = caption("DOORS", "Master Cutlist for Cabinet Box Parts", 30);
    AUTOOPT = option("AUTOOPT", 420, 210, 270);
    AUTOMATIC = caption("AUTOMATIC", "Master Cutlist for Drawer Box Parts", 405);
    Option1 = option("Option1", 765, 210, 270);
    Command2 = caption("Command2", "Master Cutlist for Doors and Drawer Fronts", 765);

    MakeOptionGroup({DOOROPT, AUTOOPT, Option1});
    SetCaptionButton(DOOROPT, DOORS);
    SetCaptionButton(AUTOOPT, AUTOMATIC);
    SetCaptionButton(Option1, Command2);
    DOOROPT->setValue(true);
}

std::optional<ListKind> REPSELECT::listKind() const {
    if (DOOROPT->value()) return ListKind::BoxParts;
    if (Option1->value()) return ListKind::DoorsFronts;
    if (AUTOOPT->value()) return ListKind::DrawerBoxes;
    return std::nullopt;
}

QString REPSELECT::jobName() const { return NEWJOBNAME->text(); }

void REPSELECT::focusJobName() {
    ShowInFront(*this);
    NEWJOBNAME->setFocus(Qt::OtherFocusReason);
}

void REPSELECT::PROCESS_Click() {
    const std::vector<std::string> entries = ToStdStrings(picker->entries());
    const std::optional<ListKind> kind = listKind();
    if (const std::optional<std::string_view> refusal = ProcessRefusal(entries, kind)) {
        app_.services.messages.exclamation(FromUtf8(*refusal), FromUtf8(kEmptyJobTitle));
        picker->TOPROCESS->setFocus(Qt::OtherFocusReason);
        return;
    }
    app_.stampMasterList(app_.services.clock.today(), NEWJOBNAME->text());
    app_.state.Job = ProcessJob(entries, *kind, LeftOutOfListRule(*kind));
    app_.state.Kind = *kind;
    const QStringList lines = ToQStringList(BuildMasterList(*kind, app_.state.Job.tables));
    if (!app_.state.Job.leftOut.empty())
        app_.services.messages.exclamation(FromUtf8(UnreadableFilesMessage(app_.state.Job.leftOut)),
                                           FromUtf8(kUnreadableFilesTitle));
    app_.showMasterList(lines);
}

void REPSELECT::closeEvent(QCloseEvent* event) {
    // Closing the job screen ends the program at once; nothing is saved.
    event->ignore();
    app_.endProgram();
}

}  // namespace trevano::tallybook
