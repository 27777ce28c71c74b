/*
 * Builds the base cabinet input screen and answers its buttons. The constructor makes the controls
 * in a fixed order (title strip, exit button, input panel, face picture, button panel, notes), and
 * only then sets tab order and wires boxes, guides and kick controls, because those steps reach
 * pointers the build steps assign. The click handlers share app_.state: they check the input, copy
 * the sink choice into CurrentCabinet, run BaseComputations into PartSizes, and stop if no
 * computed parts exist before listing or saving. applyRepaintRules shows or hides the drawer parts
 * of the picture and the drawer opening box by cabinet type.
 */
#include "BASESCRN.h"

#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/InputBoxRules.h"
#include "platform/TitleStrip.h"
#include "boxdesk/logic/BaseCutlists.h"
#include "boxdesk/logic/InputChecks.h"
#include "computations/BaseComputations.h"
#include "platform/Events.h"
#include "platform/Twips.h"

#include <QButtonGroup>

namespace trevano {

BASESCRN::BASESCRN(BoxdeskApp& app) : InputScreen(app, InputScreenKind::Base) {
    applyDesign({"BASESCRN", QStringLiteral("Base Cabinet Data Input Screen"), kDarkTeal, MsSansSerifFont(8.25), 9585,
                 7185});

    MakeTitleStrip(*this, 9585, 750);
    SSCommand7 = placeNamed(new CommandButton(QStringLiteral("Exit"), this), "SSCommand7", 8280, 150, 1080, 450);
    Make3DButton(SSCommand7, CourierNewFont(12));
    // The button's 450-high band at top 150 lies inside the 750-high title strip, so raising it
    // keeps it stacked above the strip.
    SSCommand7->raise();

    // buildTabOrder lists controls from the input panel, button panel and notes together with
    // SSCommand7, so it must come after all four builders; wireGuides uses picture, assigned just
    // before.
    buildInputPanel();
    picture = MakeBaseFacePicture(*this, 4800, 870, 4665, 3630);
    buildButtonPanel();
    buildNotes();
    buildTabOrder();
    wireBoxes();
    wireGuides();

    // These six controls are made in buildInputPanel, so this call must follow it.
    setKickControls({KickExtLeft, KickExtRight, KickExt, Label10, Label11, Label12}, KickLengthFocus::WhenNoLength,
                    KickSideTrigger::Click);
    connect(PRDCLIST, &QPushButton::clicked, this, &BASESCRN::PRDCLIST_Click);
    connect(VIEWELEV, &QPushButton::clicked, this, &BASESCRN::VIEWELEV_Click);
    connect(SAVECAB, &QPushButton::clicked, this, &BASESCRN::SAVECAB_Click);
    connect(butNEWCAB, &QPushButton::clicked, this, &BASESCRN::butNEWCAB_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &BASESCRN::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &BASESCRN::SSCommand2_Click);
    connect(SSCommand4, &QPushButton::clicked, this, &BASESCRN::SSCommand4_Click);
    connect(SSCommand7, &QPushButton::clicked, this, &BASESCRN::SSCommand7_Click);
}

void BASESCRN::buildInputPanel() {
    QWidget* panel = placeNamed(new SunkenPanel(this, kLightGrey), "Picture1", 120, 870, 4560, 4590);

    const QFont courier = CourierNewFont(9.75);
    auto label = [&](const QString& caption, double left, double top, double width) {
        auto* l = place(new QLabel(caption, panel), left, top, width, 285, ControlKind::Label);
        setControlFont(l, courier);
        SetColours(l, Qt::black, ColorFromBgr(0x00C0C0C0));
        return l;
    };
    auto box = [&](const char* name, double left, double top, double width) {
        QLineEdit* b = addBox(name, panel, left, top, width, 315);
        b->setAlignment(Qt::AlignCenter);
        setControlFont(b, courier);
        SetColours(b, Qt::black, Qt::white);
        return b;
    };
    auto caption = [&](const char* boxName, const char* labelName, double left, double top, double width) {
        QLabel* l = addCaption(boxName, labelName, panel, left, top, width, 285);
        setControlFont(l, courier);
        SetColours(l, Qt::black, ColorFromBgr(0x00C0C0C0));
        return l;
    };

    // The column of boxes, in the order of the screen.
    struct Row {
        const char* name;
        QLineEdit** box;
    };
    const Row rows[] = {
        {"CABID", &CABID},         {"CABLGTH", &CABLGTH},   {"CABHGT", &CABHGT},
        {"CABDPTH", &CABDPTH},     {"KICKHGT", &KICKHGT},   {"EndThickness", &EndThickness},
        {"TopRailHeight", &TopRailHeight}, {"ENDOVLY", &ENDOVLY}, {"DOHGT", &DOHGT},
    };
    // Rows are 390 apart from 135: the ninth box, DOHGT, sits at 135 + 8 × 390 = 3255, and after
    // the loop top is 3645; the sink row then lands at 3735 and the kick row at 4185, whose
    // 315-high box ends at 4500 inside the 4590-high panel.
    double top = 135;
    for (const Row& row : rows) {
        *row.box = box(row.name, 3030, top, 1395);
        // Only DOHGT's caption gets the name "Label14" and is kept, because applyRepaintRules
        // hides it together with DOHGT; the other captions get an empty label name.
        QLabel* l = caption(row.name, *row.box == DOHGT ? "Label14" : "", 105, top + 15, 2880);
        if (*row.box == DOHGT) Label14 = l;
        top += 390;
    }

    // The sink choice: "No" at creation.
    top += 90;
    Label8 = label(QStringLiteral("Sink Box?"), 105, top + 15, 1500);
    Label8->setObjectName(QStringLiteral("Label8"));
    sboxy = placeNamed(new QRadioButton(QStringLiteral("Yes"), panel), "sboxy", 1980, top, 900, 315);
    sboxn = placeNamed(new QRadioButton(QStringLiteral("No"), panel), "sboxn", 3030, top, 900, 315);
    for (QRadioButton* option : {sboxy, sboxn}) {
        option->setFont(courier);
        SetColours(option, Qt::black, ColorFromBgr(0x00C0C0C0));
    }
    // The group makes Yes and No exclusive; No is checked at creation, so a cabinet stores "N"
    // unless Yes is picked.
    auto* sinkGroup = new QButtonGroup(this);
    sinkGroup->addButton(sboxy);
    sinkGroup->addButton(sboxn);
    sboxn->setChecked(true);
    Label8->setBuddy(sboxy);

    // The kick extension: neither side ticked, the length box disabled.
    top += 450;
    KickExtLeft = placeNamed(new QCheckBox(panel), "KickExtLeft", 1995, top + 30, 240, 255);
    Label11 = label(QStringLiteral("Left"), 2250, top + 15, 540);
    Label11->setObjectName(QStringLiteral("Label11"));
    KickExtRight = placeNamed(new QCheckBox(panel), "KickExtRight", 2790, top + 30, 240, 255);
    Label12 = label(QStringLiteral("Right"), 3045, top + 15, 660);
    Label12->setObjectName(QStringLiteral("Label12"));
    KickExt = box("KickExt", 3690, top, 735);
    KickExt->setEnabled(false);
    Label10 = caption("KickExt", "Label10", 105, top + 15, 1860);
    for (QCheckBox* side : {KickExtLeft, KickExtRight}) SetColours(side, Qt::black, Qt::white);
    Label11->setBuddy(KickExtLeft);
    Label12->setBuddy(KickExtRight);
    KickExtLeft->setAccessibleName(QStringLiteral("Kick Extension Left"));
    KickExtRight->setAccessibleName(QStringLiteral("Kick Extension Right"));
    KickExt->setAccessibleName(QStringLiteral("Kick Extension"));
}

void BASESCRN::buildButtonPanel() {
    QWidget* panel = placeNamed(new SunkenPanel(this, kLightGrey), "Picture3", 4800, 4620, 4665, 1935);
    const QFont courier = CourierNewFont(9.75);
    auto button = [&](const QString& caption, const char* name, double left, double top, double width, double height) {
        auto* b = placeNamed(new CommandButton(caption, panel), name, left, top, width, height);
        b->setFont(courier);
        return b;
    };
    PRDCLIST = button(QStringLiteral("&Produce Cutlist"), "PRDCLIST", 150, 120, 2100, 390);
    VIEWELEV = button(QStringLiteral("&View Elevation"), "VIEWELEV", 2415, 120, 2100, 390);
    SAVECAB = button(QStringLiteral("&Save Cabinet"), "SAVECAB", 150, 570, 2100, 390);
    butNEWCAB = button(QStringLiteral("&New Cabinet"), "butNEWCAB", 2415, 570, 2100, 390);
    SSCommand2 = button(QStringLiteral("&Help"), "SSCommand2", 150, 1020, 2100, 390);
    // This button has no caption, only the calculator icon, so the tooltip and accessible name are
    // what name it.
    SSCommand1 = button(QString(), "SSCommand1", 2415, 1020, 2100, 390);
    SSCommand1->setIcon(QIcon(CalculatorPicture(22, 26)));
    SSCommand1->setIconSize(QSize(22, 26));
    SSCommand1->setToolTip(QStringLiteral("Calculator"));
    SSCommand1->setAccessibleName(QStringLiteral("Calculator"));
    SSCommand4 = button(QStringLiteral("&Modify This Cabinet's Standards"), "SSCommand4", 150, 1470, 4365, 390);
    Make3DButton(SSCommand2, courier);
    Make3DButton(SSCommand1, courier);
    Make3DButton(SSCommand4, courier);
}

void BASESCRN::buildNotes() {
    txtCabNotes = addBox("txtCabNotes", this, 120, 5895, 4560, 330);
    setControlFont(txtCabNotes, MsSansSerifFont(8.25));
    SetColours(txtCabNotes, ColorFromBgr(0x00800000), Qt::white);
    Label9 = addCaption("txtCabNotes", "Label9", this, 120, 5595, 2400, 285);
    setControlFont(Label9, CourierNewFont(9.75));
    SetColours(Label9, Qt::white, ColorFromBgr(0x00404000));
}

void BASESCRN::buildTabOrder() {
    QWidget* const order[] = {CABID,       CABLGTH,  CABHGT,     CABDPTH,    KICKHGT,      EndThickness,
                              TopRailHeight, ENDOVLY, DOHGT,      sboxy,      sboxn,        KickExtLeft,
                              KickExtRight, KickExt,  txtCabNotes, PRDCLIST,  SAVECAB,      VIEWELEV,
                              butNEWCAB,   SSCommand2, SSCommand1, SSCommand4, SSCommand7};
    // Each call places order[i] right after order[i - 1]; the 23 widgets give 22 calls, running
    // from CABID to the exit button.
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void BASESCRN::showLoadedCabinet() {
    InputScreen::showLoadedCabinet();
    (app_.state.CurrentCabinet.SinkBox[0] == 'Y' ? sboxy : sboxn)->setChecked(true);
    // Run after loading so the drawer parts and the drawer opening box match the loaded cabinet's
    // type.
    applyRepaintRules();
}

void BASESCRN::wireGuides() {
    highlightWhileFocused(CABLGTH, [this](bool on) { ShowGuide(picture.lengthGuide, on); });
    highlightWhileFocused(CABHGT, [this](bool on) { ShowGuide(picture.heightGuide, on); });
    highlightWhileFocused(KICKHGT,
                          [this](bool on) { picture.KICK->setFillColor(ColorFromBgr(on ? 0x00C0C0C0 : 0x00FFFFFF)); });
}

void BASESCRN::applyRepaintRules() {
    InputScreen::applyRepaintRules();
    const std::string type = Trimmed(app_.state.CurrentCabinet.CabinetType);
    auto drawerParts = [this](bool centreStile, bool drawer) {
        picture.CSTILE->setVisible(centreStile);
        picture.LRAIL->setVisible(drawer);
        Label14->setVisible(drawer);
        DOHGT->setVisible(drawer);
    };
    // B1D and B2D hide the drawer rail, DOHGT and its caption; B1D1D and B2D1D show them; B2D2D
    // also shows the centre stile. Any other type leaves visibility as it was.
    if (type == "B1D" || type == "B2D")
        drawerParts(false, false);
    else if (type == "B1D1D" || type == "B2D1D")
        drawerParts(false, true);
    else if (type == "B2D2D")
        drawerParts(true, true);
}

// Nothing in this file writes the radio choice into the cabinet when it changes, so each handler
// that computes, views or saves copies it first.
void BASESCRN::storeSinkChoice() {
    SetText(app_.state.CurrentCabinet.SinkBox, sboxy->isChecked() ? "Y" : "N");
}

// Checks, stores the sink choice, computes into the shared PartSizes and stops if no computed
// parts exist; only then are the lines built from that same cabinet and those sizes.
void BASESCRN::PRDCLIST_Click() {
    if (!passes(CheckBaseBeforeCutlist)) return;
    storeSinkChoice();
    BaseComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!computedPartsExist()) return;
    app_.showCutlist(*this, BaseCutlistLines(app_.state.CurrentCabinet, app_.state.PartSizes));
}

void BASESCRN::VIEWELEV_Click() {
    // The sink store is handed to viewElevation as a callback instead of being called here first.
    viewElevation([this] { storeSinkChoice(); });
}

// Follows the same order as PRDCLIST_Click but with the save check; when the computation yields no
// parts, no file is written.
void BASESCRN::SAVECAB_Click() {
    if (!passes(CheckBaseBeforeSave)) return;
    storeSinkChoice();
    // The door and drawer-front sizes go into the file current.
    BaseComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!computedPartsExist()) return;
    saveCabinetFile();
}

void BASESCRN::butNEWCAB_Click() { newCabinet(); }

void BASESCRN::SSCommand1_Click() { startCalculator(); }

void BASESCRN::SSCommand2_Click() { showHelp(); }

void BASESCRN::SSCommand4_Click() { openOwnStandards(); }

void BASESCRN::SSCommand7_Click() { leaveThroughExitDialog(); }

}  // namespace trevano
