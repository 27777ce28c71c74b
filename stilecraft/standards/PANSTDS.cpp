/*
 * The standards screen. It builds its controls from the kBoxes table and wires each box so that
 * leaving it parses the text into app_.state.Working. It loads the file once at construction. It
 * shares app state: Working holds the values being edited, StandardsRecord holds the file's
 * record, whose Units decide how values are shown, and UnitsCode is the unit used to parse typed
 * text. Each showing rereads the record and redraws the boxes. SAVE STANDARDS copies the option
 * choices into Working, writes the file, and then rereads and redraws.
 */
#include "PANSTDS.h"

#include <QCloseEvent>
#include <QLabel>
#include <QShowEvent>

#include "platform/ClassicLook.h"
#include "platform/Events.h"
#include "platform/InputBoxes.h"
#include "stilecraft/kit/CalculatorButton.h"
#include "stilecraft/kit/EntryBoxes.h"
#include "stilecraft/kit/JobScreen.h"
#include "stilecraft/kit/StilecraftApp.h"
#include "stilecraft/kit/StilecraftStrip.h"
#include "stilecraft/process/BoxRules.h"
#include "stilecraft/process/ProcessJob.h"

namespace trevano {

using stilecraft::PanelDoorStandards;

namespace {

// Used as an index into the frames array, so the order must match the order in which the frames
// are built.
enum Frame { Doors, Fronts, Miscellaneous };

// One value box: its object name, its frame, its position inside that frame, its caption, the
// Working field it edits, and the control that Enter moves to.
struct StandardsBox {
    const char* name;
    Frame frame;
    double left, top;
    const char* caption;
    float PanelDoorStandards::*field;
    // Looked up by object name at the time of the key press. The last box names the EDITSTNDS
    // button.
    const char* next;  // Enter moves the focus there
};

// Down the left column of the door frame, then down its right column, the
// front frame in the same order, then the two miscellaneous boxes.
const StandardsBox kBoxes[PANSTDS::kBoxCount] = {
    {"SDSW", Doors, 2250, 450, "Stile Width ----:", &PanelDoorStandards::DoorStileW, "SDTRW"},
    {"SDTRW", Doors, 2250, 810, "Top Rail Width -:", &PanelDoorStandards::DoorTopRailW, "SDBRW"},
    {"SDBRW", Doors, 2250, 1185, "Bot Rail Width -:", &PanelDoorStandards::DoorBotRailW, "SDCSW"},
    {"SDCSW", Doors, 2250, 1575, "C. Stile Width -:", &PanelDoorStandards::DoorCtrStileW, "SDMAXWDTH"},
    {"SDMAXWDTH", Doors, 7560, 810, "Max Width w/o Center Stile:", &PanelDoorStandards::DoorMaxWidth, "SDMAXHGT"},
    {"SDMAXHGT", Doors, 7560, 1185, "Max Height w/o Center Rail:", &PanelDoorStandards::DoorMaxHeight, "SDCRW"},
    {"SDCRW", Doors, 6340, 1575, "C. Rail Width --:", &PanelDoorStandards::DoorCtrRailW, "SFSW"},
    {"SFSW", Fronts, 2265, 450, "Stile Width ----:", &PanelDoorStandards::FrontStileW, "SFTRW"},
    {"SFTRW", Fronts, 2265, 810, "Top Rail Width -:", &PanelDoorStandards::FrontTopRailW, "SFBRW"},
    {"SFBRW", Fronts, 2265, 1185, "Bot Rail Width -:", &PanelDoorStandards::FrontBotRailW, "SFCSW"},
    {"SFCSW", Fronts, 2265, 1560, "C. Stile Width -:", &PanelDoorStandards::FrontCtrStileW, "SFMAXWDTH"},
    {"SFMAXWDTH", Fronts, 7575, 810, "Max Width w/o Center Stile:", &PanelDoorStandards::FrontMaxWidth, "SFMAXHEIGHT"},
    {"SFMAXHEIGHT", Fronts, 7575, 1185, "Max Height w/o Center Rail:", &PanelDoorStandards::FrontMaxHeight, "SFCRW"},
    {"SFCRW", Fronts, 6375, 1575, "C. Rail Width --:", &PanelDoorStandards::FrontCtrRailW, "SCUTDPTH"},
    {"SCUTDPTH", Miscellaneous, 2295, 525, "Cutter Depth ----:", &PanelDoorStandards::CutterDepth, "SPANRELIEF"},
    {"SPANRELIEF", Miscellaneous, 2295, 885, "Pannel Clearance-:", &PanelDoorStandards::PanelClearance, "EDITSTNDS"},
};

// All three frames share this width and a left edge at 60.
constexpr double kFrameWidth = 9255;

// A caption's width: its characters in Courier New 9.75, and a little room.
double CaptionWidth(const char* caption) { return std::strlen(caption) * 120.0 + 60; }

// Passes the size explicitly, so the text does not need a terminating zero.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

PANSTDS::PANSTDS(StilecraftApp& app) : app_(app) {
    // The designed 9495 x 6810 leaves the two buttons under the lower frame;
    // the window is made just tall enough to hold them. This window is not
    // rescaled to the screen.
    applyDesign({"PANSTDS", QString::fromLatin1(kStilecraftCaption), kDarkTeal, std::nullopt, 9495, 7170});
    // The construction options of the two pairs are set up below.
    setFixedDialogBorder();

    Picture6 = MakeStilecraftStrip(*this, "Picture6", 9510, 675);
    SSCommand1 = placeNamed(new CommandButton(QStringLiteral("&Help"), Picture6), "SSCommand1", 315, 105, 720, 435);
    Make3DButton(SSCommand1, CourierNewFont(9.75));
    SSCommand2 = MakeCalculatorButton(*this, Picture6, 8415, 105, app_);

    // The three frames, each titled across its top; they keep the margin of
    // their left edge on the right too (as designed they ran past it).
    const auto frame = [this](const char* name, double top, double height, const char* titleName, const char* title) {
        // Each frame starts 60 below the previous one: 750 plus 2025 plus 60 gives 2835, and 2835
        // plus 2025 plus 60 gives 4920.
        QWidget* f = placeNamed(new SunkenPanel(this, kLightGrey), name, 60, top, kFrameWidth, height);
        placeNamed(HeadingLabel(QString::fromLatin1(title), f, CourierNewFont(9.75), kNavy, kLightGrey), titleName, 0,
                   0, kFrameWidth, 285, ControlKind::Label);
        return f;
    };
    QWidget* frames[] = {frame("Picture1", 750, 2025, "Label6", "DOOR STANDARDS"),
                         frame("Picture2", 2835, 2025, "Label1", "DRAWER FRONT STANDARDS"),
                         frame("Picture5", 4920, 1335, "Label2", "MISCELLANEOUS STANDARDS")};

    // The caption is placed to end at the box's left edge. For example, "Stile Width ----:" has 17
    // characters, so its width is 17 × 120 + 60 = 2100, and the box at 2250 gets its caption at
    // 150.
    for (int i = 0; i < kBoxCount; ++i) {
        const StandardsBox& b = kBoxes[i];
        boxes[i] = AddEntryBox(
            *this, frames[b.frame],
            {b.name, b.left, b.top, QString::fromLatin1(b.caption), b.left - CaptionWidth(b.caption), kNavy, 8});
    }

    // The constructions, each pair in its own container.
    const auto pair = [this](QWidget* frame, const char* container, double left, double top, double firstTop,
                             const char* first, const char* firstCaption, const char* second, const char* secondCaption,
                             OptionButton*& a, CommandButton*& aCaption, OptionButton*& b, CommandButton*& bCaption) {
        // The container keeps the two option buttons of one construction together as a pair.
        QWidget* box = placeNamed(new QWidget(frame), container, left, top, 4725, 345);
        a = placeNamed(new OptionButton(box), first, 0, firstTop, 240, 270);
        aCaption = placeNamed(new CommandButton(QStringLiteral("Rails Between Stiles"), box), firstCaption, 280, 20,
                              1725, 270);
        b = placeNamed(new OptionButton(box), second, 2550, 40, 240, 270);
        bCaption = placeNamed(new CommandButton(QStringLiteral("Stiles Between Rails"), box), secondCaption, 2865, 20,
                              1725, 270);
        for (CommandButton* c : {aCaption, bCaption}) c->setFont(MsSansSerifFont(8.25, false));
        MakeOptionGroup({a, b});
        SetCaptionButton(a, aCaption);
        SetCaptionButton(b, bCaption);
        // Rails Between Stiles is chosen until showStandards applies the stored code.
        a->setValue(true);
    };
    pair(frames[Doors], "Picture3", 4395, 450, 40, "DOOROPT", "DOORS", "DOOROPT2", "DOORS2", DOOROPT, DOORS, DOOROPT2,
         DOORS2);
    pair(frames[Fronts], "Picture4", 4410, 420, 60, "FRONTOPT", "Command2", "FRONTOPT2", "Command1", FRONTOPT, Command2,
         FRONTOPT2, Command1);

    auto* Label53 = placeNamed(new QLabel(QStringLiteral("Input/Output Dimensions :"), frames[Miscellaneous]),
                               "Label53", 4245, 555, 3000, 270, ControlKind::Label);
    setControlFont(Label53, CourierNewFont(9.75, false));
    SetForeColor(Label53, kBrightBlue);
    DimsType =
        placeNamed(new QComboBox(frames[Miscellaneous]), "DimsType", 7305, 518, 1920, 315, ControlKind::DropDownCombo);
    DimsType->addItems(
        {QStringLiteral("Decimal Inches"), QStringLiteral("Fractional Inches"), QStringLiteral("Metrics")});
    // The label's mnemonic focuses the units list.
    Label53->setBuddy(DimsType);

    CANCEL = placeNamed(new CommandButton(QStringLiteral("RETURN"), this), "CANCEL", 315, 6390, 1965, 300);
    setControlFont(CANCEL, CourierNewFont(9.75));
    // Escape presses RETURN.
    CANCEL->setShortcut(Qt::Key_Escape);
    EDITSTNDS =
        placeNamed(new CommandButton(QStringLiteral("SAVE STANDARDS"), this), "EDITSTNDS", 7215, 6390, 1965, 300);
    setControlFont(EDITSTNDS, CourierNewFont(9.75));

    for (int i = 0; i < kBoxCount; ++i) {
        QLineEdit* edit = boxes[i];
        const StandardsBox& b = kBoxes[i];
        // b refers to a kBoxes entry with static storage, so the captured reference stays valid
        // for the window's life.
        WireEntryBox(
            edit, [this, &b] { return findChild<QWidget*>(QString::fromLatin1(b.next)); },
            [this, edit, &b] {
                // The text is parsed in the current UnitsCode. The value is stored in Working at
                // once, and the box is redrawn with the text that LeaveSizeBox gives back.
                const stilecraft::LeftBox left =
                    stilecraft::LeaveSizeBox(edit->text().toStdString(), app_.state.UnitsCode);
                app_.state.Working.*b.field = left.value;
                edit->setText(Text(left.text));
            });
        CountLeavingForFirstKeyRule(edit, app_.state.FirstKey);
    }
    // A units choice takes effect only when the list loses focus; after that, boxes are parsed in
    // the new unit.
    OnLostFocus(DimsType, [this] { app_.state.UnitsCode = stilecraft::UnitsOfChoice(DimsType->currentIndex()); });
    CountLeavingForFirstKeyRule(DimsType, app_.state.FirstKey);
    // Enter on the units list moves focus to SAVE STANDARDS, which ends the Enter chain.
    OnEnterKey(DimsType, [this] { EDITSTNDS->setFocus(Qt::OtherFocusReason); });

    connect(SSCommand1, &QPushButton::clicked, this, [this] { app_.showHelp(); });
    connect(CANCEL, &QPushButton::clicked, this, &PANSTDS::CANCEL_Click);
    connect(EDITSTNDS, &QPushButton::clicked, this, &PANSTDS::EDITSTNDS_Click);

    // Tab follows the Enter chain, then the list, the buttons and the
    // constructions.
    QWidget* previous = nullptr;
    // Links each control to the next one, in sequence.
    for (QWidget* w : std::initializer_list<QWidget*>{boxes[0], boxes[1],  boxes[2],  boxes[3],   boxes[4],  boxes[5],
                                                      boxes[6], DOOROPT,   DOORS,     DOOROPT2,   DOORS2,    boxes[7],
                                                      boxes[8], boxes[9],  boxes[10], boxes[11],  boxes[12], boxes[13],
                                                      FRONTOPT, Command2,  FRONTOPT2, Command1,   boxes[14], boxes[15],
                                                      DimsType, EDITSTNDS, CANCEL,    SSCommand1, SSCommand2}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    // Load: the file into the record and the working values.
    readFile(true);
}

// Finds the box by object name, so a name that matches no control gives nullptr.
QLineEdit* PANSTDS::box(const char* name) const { return findChild<QLineEdit*>(QString::fromLatin1(name)); }

void PANSTDS::readFile(bool intoWorkingValues) {
    const QString path = app_.services.paths.existingFile(Text(stilecraft::kPanelDoorStandardsFileName));
    const stilecraft::PanelDoorStandardsRead read = stilecraft::ReadPanelDoorStandardsFile(path.toStdString());
    // A file that cannot be read (or a damaged one) shows as zeros, and says
    // so once, as PROCESS says it.
    if (read.status == RecordFileStatus::Unreadable && !intoWorkingValues)
        app_.services.messages.exclamation(Text(stilecraft::kStandardsUnreadableMessage),
                                           Text(stilecraft::kStandardsUnreadableTitle));
    // The record is replaced every time. Working is replaced only at load, so values entered since
    // then survive a reread.
    app_.state.StandardsRecord = read.standards;
    if (intoWorkingValues) app_.state.Working = read.standards;
}

// Shows Working's values in the units of the file's record rather than in UnitsCode.
void PANSTDS::showStandards() {
    const stilecraft::PanelDoorStandards& w = app_.state.Working;
    const char units = app_.state.StandardsRecord.Units;
    for (int i = 0; i < kBoxCount; ++i) boxes[i]->setText(Text(stilecraft::ShownValue(w.*kBoxes[i].field, units)));
    // A construction code neither "R" nor "S" changes no option.
    if (w.DoorConstruction == stilecraft::kRailsBetweenStiles) DOOROPT->setValue(true);
    if (w.FrontConstruction == stilecraft::kRailsBetweenStiles) FRONTOPT->setValue(true);
    if (w.DoorConstruction == stilecraft::kStilesBetweenRails) DOOROPT2->setValue(true);
    if (w.FrontConstruction == stilecraft::kStilesBetweenRails) FRONTOPT2->setValue(true);
    // Resets the parsing unit to the record's unit, so that text typed after showing is read in
    // the unit it is displayed in.
    app_.state.UnitsCode = stilecraft::ShownUnits(units);
    DimsType->setCurrentIndex(stilecraft::ChoiceOfUnits(units));
}

void PANSTDS::showEvent(QShowEvent* event) {
    // Spontaneous shows come from the window system. Only a show made by the program rereads the
    // file.
    Form::showEvent(event);
    // Each showing reads the file again and shows it.
    if (event->spontaneous()) return;
    readFile(false);
    showStandards();
}

void PANSTDS::EDITSTNDS_Click() {
    stilecraft::PanelDoorStandards& w = app_.state.Working;
    // Neither option of a pair set: the code held stays.
    if (DOOROPT->value()) w.DoorConstruction = stilecraft::kRailsBetweenStiles;
    if (DOOROPT2->value()) w.DoorConstruction = stilecraft::kStilesBetweenRails;
    if (FRONTOPT->value()) w.FrontConstruction = stilecraft::kRailsBetweenStiles;
    if (FRONTOPT2->value()) w.FrontConstruction = stilecraft::kStilesBetweenRails;
    // The values to write are derived from Working and the unit chosen in the list.
    const PanelDoorStandards saved = stilecraft::StandardsForSaving(w, DimsType->currentIndex());
    // The write path comes from paths.file, while the reader uses existingFile.
    const QString path = app_.services.paths.file(Text(stilecraft::kPanelDoorStandardsFileName));
    if (!stilecraft::WritePanelDoorStandardsFile(path.toStdString(), saved)) {
        // On failure the screen keeps its values and nothing is reread.
        ReportFileNotSaved(app_.services.messages);
        return;
    }
    app_.services.messages.exclamation(QStringLiteral("PANNEL DOOR AND DRAWER FRONT STANDARDS HAVE BEEN SAVED."));
    // As the window is drawn again: the file just written, in its units.
    readFile(false);
    showStandards();
}

void PANSTDS::CANCEL_Click() {
    // The window is hidden rather than closed, so the next openStandards shows the same window
    // again.
    hide();
    app_.jobScreen().focusJobList();
}

void PANSTDS::closeEvent(QCloseEvent* event) {
    // Closing the window hands focus back to the job list, as RETURN does.
    Form::closeEvent(event);
    app_.jobScreen().focusJobList();
}

}  // namespace trevano
