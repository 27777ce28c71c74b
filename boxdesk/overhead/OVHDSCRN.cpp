/*
 * Builds the overhead input screen and handles its buttons: a grey panel of six dimension boxes
 * with captions, the microwave cabinet's door options, a notes box, the face-frame picture and a
 * panel of command buttons. The boxes work on app_.state.CurrentCabinet through the InputScreen
 * base. The door count alone stays in the two options until storeDoorCount copies it into
 * OHDoorCount: the cut list and save handlers call it themselves, and the elevation handler hands
 * it to viewElevation. afterFill and showLoadedCabinet decide whether the options show and which
 * one is checked.
 */
#include "OVHDSCRN.h"

#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "platform/TitleStrip.h"
#include "boxdesk/logic/InputChecks.h"
#include "boxdesk/logic/OverheadCutlists.h"
#include "computations/OHComputations.h"
#include "platform/Twips.h"

#include <QButtonGroup>

namespace trevano {

namespace {

// kPanelGrey is the same light grey the input panel is built with, so the captions and door
// options painted with it blend into the panel.
const QColor kBlack = Qt::black, kWhite = Qt::white, kPanelGrey = ColorFromBgr(kLightGrey);

}  // namespace

OVHDSCRN::OVHDSCRN(BoxdeskApp& app) : InputScreen(app, InputScreenKind::Overhead) {
    applyDesign(
        {"OVHDSCRN", QStringLiteral("OVERHEAD DATA INPUT SCREEN"), kDarkTeal, MsSansSerifFont(8.25), 9585, 7185});

    MakeTitleStrip(*this, 9615, 750);
    // The Exit button is raised so that it stays drawn above the title strip it lies on.
    SSCommand5 = placeNamed(new CommandButton(QStringLiteral("Exit"), this), "SSCommand5", 7980, 180, 1275, 330);
    Make3DButton(SSCommand5, CourierNewFont(9.75));
    SSCommand5->raise();

    // The tab order needs every control to exist, so buildTabOrder follows the build steps and the
    // picture; the guide highlights need both the boxes and the picture's guides.
    buildInputPanel();
    buildNotes();
    picture = MakeOverheadFacePicture(*this, 4950, 900);
    buildButtonPanel();
    buildTabOrder();
    wireBoxes();
    highlightWhileFocused(CABLGTH, [this](bool on) { ShowGuide(picture.lengthGuide, on); });
    highlightWhileFocused(CABHGT, [this](bool on) { ShowGuide(picture.heightGuide, on); });

    connect(PRDCLIST, &QPushButton::clicked, this, &OVHDSCRN::PRDCLIST_Click);
    connect(VIEWELEV, &QPushButton::clicked, this, &OVHDSCRN::VIEWELEV_Click);
    connect(SAVECAB, &QPushButton::clicked, this, &OVHDSCRN::SAVECAB_Click);
    connect(butNEWCAB, &QPushButton::clicked, this, &OVHDSCRN::butNEWCAB_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &OVHDSCRN::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &OVHDSCRN::SSCommand2_Click);
    connect(SSCommand4, &QPushButton::clicked, this, &OVHDSCRN::SSCommand4_Click);
    connect(SSCommand5, &QPushButton::clicked, this, &OVHDSCRN::SSCommand5_Click);
}

void OVHDSCRN::buildInputPanel() {
    QWidget* panel = placeNamed(new SunkenPanel(this, kLightGrey), "Picture1", 165, 900, 4665, 4365);
    const QFont courier = CourierNewFont(9.75);

    // The column of boxes, each with its caption at its left.
    struct Row {
        const char* name;
        QLineEdit** box;
        double top;
    };
    // Tops step by about 400 twips. Each caption is 285 high and sits 45 lower than its 360-high
    // box, so their middles nearly line up: for CABID the box's middle is at 300 and the caption's
    // at 307.5.
    const Row rows[] = {{"CABID", &CABID, 120},      {"CABLGTH", &CABLGTH, 585},    {"CABHGT", &CABHGT, 990},
                        {"CABDPTH", &CABDPTH, 1380}, {"BMATTHCK", &BMATTHCK, 1770}, {"DOOROVLY", &DOOROVLY, 2175}};
    for (const Row& row : rows) {
        // The created box is written through row.box into its member, so CABID to DOOROVLY are set
        // here.
        QLineEdit* box = *row.box = addBox(row.name, panel, 3120, row.top, 1425, 360);
        box->setAlignment(Qt::AlignCenter);
        setControlFont(box, courier);
        SetColours(box, kBlack, kWhite);
        const std::string labelName = std::string("lab") + row.name;
        QLabel* caption = addCaption(row.name, labelName.c_str(), panel, 120, row.top + 45, 2895, 285);
        setControlFont(caption, courier);
        SetColours(caption, kBlack, kPanelGrey);
    }

    // The microwave cabinet's door count: hidden until a microwave cabinet
    // fills the screen; one door when the window is created.
    labNumDoors = placeNamed(new QLabel(QStringLiteral("Number of Doors:"), panel), "labNumDoors", 135, 3855, 2040, 285,
                             ControlKind::Label);
    setControlFont(labNumDoors, courier);
    SetColours(labNumDoors, kBlack, kPanelGrey);
    OneDoor = placeNamed(new QRadioButton(QStringLiteral("1"), panel), "OneDoor", 2205, 3833, 495, 285);
    TwoDoor = placeNamed(new QRadioButton(QStringLiteral("2"), panel), "TwoDoor", 2790, 3833, 495, 285);
    // The group makes the two options exclusive, so checking one unchecks the other; the options
    // and their caption start hidden.
    auto* doors = new QButtonGroup(this);
    for (QRadioButton* option : {OneDoor, TwoDoor}) {
        option->setFont(courier);
        SetColours(option, kBlack, kPanelGrey);
        doors->addButton(option);
        option->hide();
    }
    OneDoor->setChecked(true);
    OneDoor->setAccessibleName(QStringLiteral("One Door"));
    TwoDoor->setAccessibleName(QStringLiteral("Two Doors"));
    labNumDoors->setBuddy(OneDoor);
    labNumDoors->hide();
}

void OVHDSCRN::buildNotes() {
    // The caption is a framed strip directly above the notes box: 5355 plus 315 is 5670, 15 twips
    // above the box at 5685.
    QLabel* label = addCaption("txtCabNotes", "labNotes", this, 165, 5355, 4665, 315);
    setControlFont(label, CourierNewFont(9.75));
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAutoFillBackground(true);
    SetColours(label, kBlack, ColorFromBgr(0xE0E0E0));
    txtCabNotes = addBox("txtCabNotes", this, 165, 5685, 4665, 360);
    setControlFont(txtCabNotes, MsSansSerifFont(8.25));
    SetColours(txtCabNotes, ColorFromBgr(0x800000), kWhite);
    label->setBuddy(txtCabNotes);
}

void OVHDSCRN::buildButtonPanel() {
    QWidget* panel = placeNamed(new QWidget(this), "Picture3", 4920, 4920, 4455, 2190);
    // The four main buttons share one size, 1815 by 255 twips, in two columns (left 255 and 2415)
    // and two rows (top 150 and 510).
    auto button = [&](const QString& caption, const char* name, double left, double top) {
        auto* b = placeNamed(new CommandButton(caption, panel), name, left, top, 1815, 255);
        b->setFont(CourierNewFont(8.25));
        return b;
    };
    PRDCLIST = button(QStringLiteral("Produce Cutlist"), "PRDCLIST", 255, 150);
    VIEWELEV = button(QStringLiteral("View Elevation"), "VIEWELEV", 2415, 150);
    SAVECAB = button(QStringLiteral("Save Cabinet"), "SAVECAB", 255, 510);
    butNEWCAB = button(QStringLiteral("New Cabinet"), "butNEWCAB", 2415, 510);

    const QFont courier = CourierNewFont(9.75);
    SSCommand2 = placeNamed(new CommandButton(QStringLiteral("&Help"), panel), "SSCommand2", 802, 990, 1395, 435);
    SSCommand1 = placeNamed(new CommandButton(QString(), panel), "SSCommand1", 2962, 990, 720, 435);
    SSCommand1->setIcon(QIcon(CalculatorPicture(22, 26)));
    SSCommand1->setIconSize(QSize(22, 26));
    SSCommand1->setToolTip(QStringLiteral("Calculator"));
    SSCommand1->setAccessibleName(QStringLiteral("Calculator"));
    // The form's 7185 twips include its title bar: the last button stands a
    // little higher than on the old form, so that the window shows it whole.
    SSCommand4 = placeNamed(new CommandButton(QStringLiteral("Modify This Cabinet's Standards"), panel), "SSCommand4",
                            255, 1500, 3975, 345);
    for (CommandButton* b : {SSCommand1, SSCommand2, SSCommand4}) Make3DButton(b, courier);
}

void OVHDSCRN::buildTabOrder() {
    QWidget* const order[] = {CABID,     CABLGTH,    CABHGT,      CABDPTH,    BMATTHCK,  DOOROVLY,
                              OneDoor,   TwoDoor,    txtCabNotes, PRDCLIST,   VIEWELEV,  SAVECAB,
                              butNEWCAB, SSCommand2, SSCommand1,  SSCommand4, SSCommand5};
    // Each pair is chained in turn, so Tab walks the array from CABID through the door options,
    // notes and buttons to Exit.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void OVHDSCRN::afterFill() {
    // Only a type of exactly "OHM" after trimming counts as a microwave cabinet; the door controls
    // hide for every other type.
    const bool microwave = Trimmed(app_.state.CurrentCabinet.CabinetType) == "OHM";
    for (QWidget* w : std::initializer_list<QWidget*>{labNumDoors, OneDoor, TwoDoor}) w->setVisible(microwave);
    applyRepaintRules();
}

void OVHDSCRN::newCabinetStarted() { OneDoor->setChecked(true); }

void OVHDSCRN::showLoadedCabinet() {
    InputScreen::showLoadedCabinet();
    // The options show the count the cabinet was saved with, so that saving
    // it again keeps it; the computation gives one door only for a count of
    // 1, and so do the options.
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    // Any count but 1 checks TwoDoor: a saved count of 0 or 3 shows two doors, and saving again
    // stores 2.
    if (Trimmed(cabinet.CabinetType) == "OHM") (cabinet.OHDoorCount == 1 ? OneDoor : TwoDoor)->setChecked(true);
}

void OVHDSCRN::applyRepaintRules() {
    InputScreen::applyRepaintRules();
    const std::string type = Trimmed(app_.state.CurrentCabinet.CabinetType);
    // The middle rail hides for "OH1D" and "OH2D" only; "OHM" and any other value, blank included,
    // show it.
    picture.Shape1->setVisible(type != "OH1D" && type != "OH2D");
}

// This runs for every overhead type; with the options hidden it stores whichever one was last
// checked, which is OneDoor after a new cabinet.
void OVHDSCRN::storeDoorCount() { app_.state.CurrentCabinet.OHDoorCount = OneDoor->isChecked() ? 1 : 2; }

void OVHDSCRN::PRDCLIST_Click() {
    // A refused check returns before anything is stored or computed, unlike SAVECAB.
    if (!passes(CheckOverheadBeforeCutlist)) return;
    storeDoorCount();
    CabinetRecord& cabinet = app_.state.CurrentCabinet;
    // The computation works on the cabinet and PartSizes; the cut list lines are then built from
    // both.
    OHComputations(cabinet, app_.state.PartSizes);
    // When computedPartsExist fails no cut list is shown, but the computed values stay in place.
    if (!computedPartsExist()) return;
    app_.showCutlist(*this, OHCutlistLines(cabinet, app_.state.PartSizes));
}

void OVHDSCRN::VIEWELEV_Click() {
    // The door count chosen on the screen is stored first, so that the
    // printed elevation lists the count the screen shows.
    viewElevation([this] { storeDoorCount(); });
}

void OVHDSCRN::SAVECAB_Click() {
    // The count and the door sizes are stored before the id is checked: a
    // refused save still leaves the record computed.
    storeDoorCount();
    OHComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!passes(CheckOverheadBeforeSave)) return;
    // saveCabinetFile runs only when both the save check and the parts check pass.
    if (!computedPartsExist()) return;
    saveCabinetFile();
}

void OVHDSCRN::butNEWCAB_Click() { newCabinet(); }

void OVHDSCRN::SSCommand1_Click() { startCalculator(); }

void OVHDSCRN::SSCommand2_Click() { showHelp(); }

void OVHDSCRN::SSCommand4_Click() { openOwnStandards(); }

void OVHDSCRN::SSCommand5_Click() { leaveThroughExitDialog(); }

}  // namespace trevano
