/*
 * Builds the stack-of-drawers input screen and routes its buttons. The constructor places the
 * title strip and Exit, the input panel with its boxes and kick group, the reference picture, the
 * button panel and the notes box. It then sets the tab order, wires the boxes, connects focus
 * highlights to the picture and hands the kick controls to the shared input screen. The order
 * matters: the picture must exist before wireHighlights captures its shapes, and the kick widgets
 * before setKickControls receives them. The cut list, save and elevation actions each run
 * SDComputations on CurrentCabinet into PartSizes before reading any part sizes.
 */
#include "SDSCRN.h"

#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/logic/DrawerStackCutlists.h"
#include "boxdesk/logic/InputChecks.h"
#include "computations/SDComputations.h"
#include "platform/TitleStrip.h"
#include "platform/Twips.h"

#include <initializer_list>

namespace trevano {

namespace {

// The captions of the input panel: black on its light grey.
void PanelColours(QWidget* w) {
    // The captions in the input panel are black on the panel's light grey.
    SetForeColor(w, 0x00000000);
    SetBackColor(w, kLightGrey);
}

}  // namespace

// The base is created as the Drawers kind, which ties this screen to the stack-of-drawers entry
// used by the shared input screen helpers.
SDSCRN::SDSCRN(BoxdeskApp& app) : InputScreen(app, InputScreenKind::Drawers) {
    applyDesign(
        {"SDSCRN", QStringLiteral("STACK DRAWER DATA INPUT SCREEN"), kDarkTeal, MsSansSerifFont(8.25), 9585, 7185});

    MakeTitleStrip(*this, 9615, 750);
    // Exit sits on the title strip, and raise keeps it above the strip created just before it.
    SSCommand7 = placeNamed(new CommandButton(QStringLiteral("Exit"), this), "SSCommand7", 7980, 195, 1275, 390);
    Make3DButton(SSCommand7, CourierNewFont(12));
    SSCommand7->raise();

    buildInputPanel();
    // The picture lies to the right of the input panel, from x 5010, and its bottom at 855 + 4095
    // = 4950 twips sits just above the button panel at 5040.
    picture = MakeDrawerStackPicture(*this, 5010, 855, 4395, 4095);
    buildButtonPanel();
    buildNotes();
    buildTabOrder();
    wireBoxes();
    wireHighlights();
    // This call must come after buildInputPanel, because until then the six kick pointers are
    // still null.
    setKickControls({KickExtLeft, KickExtRight, KickExt, Label12, Label15, Label18}, KickLengthFocus::Always,
                    KickSideTrigger::AnyChange);

    connect(PRDCLIST, &QPushButton::clicked, this, &SDSCRN::PRDCLIST_Click);
    connect(SAVECAB, &QPushButton::clicked, this, &SDSCRN::SAVECAB_Click);
    connect(VIEWELEV, &QPushButton::clicked, this, &SDSCRN::VIEWELEV_Click);
    connect(butNEWCAB, &QPushButton::clicked, this, &SDSCRN::butNEWCAB_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &SDSCRN::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &SDSCRN::SSCommand2_Click);
    connect(SSCommand6, &QPushButton::clicked, this, &SDSCRN::SSCommand6_Click);
    connect(SSCommand7, &QPushButton::clicked, this, &SDSCRN::SSCommand7_Click);
    connect(picture.Picture1, &PictureBox::clicked, this, &SDSCRN::Picture1_Click);
}

void SDSCRN::buildInputPanel() {
    // The panel's children are placed in twips relative to the panel, not the form.
    QWidget* panel = placeNamed(new SunkenPanel(this, kLightGrey), "Picture3", 165, 855, 4665, 5040);
    const QFont courier = CourierNewFont(9.75);
    // Each row's box is at x 3090 and its caption at x 90, 30 twips lower so the caption's text
    // lines up with the box's. The caption is renamed to "lab" plus the box name, for example
    // "labCABLGTH".
    auto box = [&](const char* name, double top) {
        QLineEdit* b = addBox(name, panel, 3090, top, 1425, 345);
        setControlFont(b, courier);
        SetForeColor(b, 0x00000000);
        QLabel* caption = addCaption(name, "", panel, 90, top + 30, 2985, 285);
        caption->setObjectName(QStringLiteral("lab") + QString::fromLatin1(name));
        setControlFont(caption, courier);
        PanelColours(caption);
        return b;
    };
    // The id, then one row every 390 twips from the length down.
    struct Row {
        const char* name;
        QLineEdit** box;
    };
    // The array order is the top-to-bottom order on screen. Ten rows from 525 put BRHGT at 525 + 9
    // × 390 = 4035, ending at 4380, just above the kick group at 4470.
    const Row rows[] = {
        {"CABLGTH", &CABLGTH},
        {"DOHGT", &DOHGT},
        {"NUMOPENS", &NUMOPENS},
        {"BDH", &BDH},
        {"CABHGT", &CABHGT},
        {"CABDPTH", &CABDPTH},
        {"KICKHGT", &KICKHGT},
        {"EndThickness", &EndThickness},
        {"TopRailHeight", &TopRailHeight},
        {"BRHGT", &BRHGT},
    };
    CABID = box("CABID", 105);
    double top = 525;
    for (const Row& row : rows) {
        *row.box = box(row.name, top);
        top += 390;
    }

    // The kick group below them: neither side ticked, the length closed.
    auto side = [&](const char* name, const char* labelName, const QString& caption, double sideTop) {
        auto* check = placeNamed(new QCheckBox(panel), name, 2040, sideTop, 240, 255);
        SetBackColor(check, kLightGrey);
        auto* label =
            placeNamed(new QLabel(caption, panel), labelName, 2295, sideTop - 15, 660, 285, ControlKind::Label);
        setControlFont(label, courier);
        PanelColours(label);
        label->setBuddy(check);
        return std::pair{check, label};
    };
    std::tie(KickExtLeft, Label15) = side("KickExtLeft", "Label15", QStringLiteral("Left"), 4470);
    std::tie(KickExtRight, Label18) = side("KickExtRight", "Label18", QStringLiteral("Right"), 4755);
    KickExtLeft->setAccessibleName(QStringLiteral("Kick Extension Left"));
    KickExtRight->setAccessibleName(QStringLiteral("Kick Extension Right"));
    // The length box sits at 4560, vertically between the two side boxes, centred and disabled
    // when first built.
    KickExt = addBox("KickExt", panel, 3090, 4560, 1425, 345);
    setControlFont(KickExt, courier);
    KickExt->setAlignment(Qt::AlignCenter);
    KickExt->setEnabled(false);
    // Label12 is the caption of KickExt and is passed to setKickControls along with it.
    Label12 = addCaption("KickExt", "Label12", panel, 90, 4590, 1905, 285);
    setControlFont(Label12, courier);
    PanelColours(Label12);
}

void SDSCRN::buildButtonPanel() {
    // The button panel lies under the picture, at the same left edge and width (4395).
    QWidget* panel = placeNamed(new SunkenPanel(this, kLightGrey), "Picture2", 5025, 5040, 4395, 1560);
    const QFont courier = CourierNewFont(9.75);
    // The buttons are 315 twips high in two columns, at x 120 and x 2250. The rows are 360 twips
    // apart, at 105, 465, 825 and 1185.
    auto button = [&](const QString& caption, const char* name, double left, double top, double width) {
        auto* b = placeNamed(new CommandButton(caption, panel), name, left, top, width, 315);
        b->setFont(courier);
        return b;
    };
    PRDCLIST = button(QStringLiteral("Produce Cutlist"), "PRDCLIST", 120, 105, 2025);
    VIEWELEV = button(QStringLiteral("View Elevation"), "VIEWELEV", 2250, 105, 2025);
    SAVECAB = button(QStringLiteral("Save Cabinet"), "SAVECAB", 120, 465, 2025);
    butNEWCAB = button(QStringLiteral("New Cabinet"), "butNEWCAB", 2250, 465, 2025);
    SSCommand2 = button(QStringLiteral("&Help"), "SSCommand2", 120, 825, 2025);
    // The calculator button has no caption, only a 16 × 19 icon, so its tooltip and accessible
    // name are its only names.
    SSCommand1 = button(QString(), "SSCommand1", 2250, 825, 2025);
    SSCommand1->setIcon(QIcon(CalculatorPicture(16, 19)));
    SSCommand1->setIconSize(QSize(16, 19));
    SSCommand1->setToolTip(QStringLiteral("Calculator"));
    SSCommand1->setAccessibleName(QStringLiteral("Calculator"));
    // This button spans both columns at 4155 wide.
    SSCommand6 = button(QStringLiteral("Modify This Cabinet's Standards"), "SSCommand6", 120, 1185, 4155);
    // Only these three get the 3D look; the first four buttons keep the plain button in Courier
    // New.
    for (CommandButton* b : {SSCommand2, SSCommand1, SSCommand6}) Make3DButton(b, courier);
}

void SDSCRN::buildNotes() {
    // The notes box sits on the form itself, below the input panel, which ends at 855 + 5040 =
    // 5895. Its caption is at 5955 and the box at 6240.
    txtCabNotes = addBox("txtCabNotes", this, 165, 6240, 4665, 345);
    setControlFont(txtCabNotes, CourierNewFont(9.75));
    SetForeColor(txtCabNotes, 0x00000000);
    QLabel* label = addCaption("txtCabNotes", "labNotes", this, 165, 5955, 4665, 285);
    setControlFont(label, CourierNewFont(9.75));
    // The caption is white because it sits on the dark teal form, not on the light grey panel.
    SetForeColor(label, 0x00FFFFFF);
}

void SDSCRN::buildTabOrder() {
    // The list holds 23 widgets, and each pair of neighbours is chained, giving 22 setTabOrder
    // calls. Adding a control means inserting it here at its place.
    QWidget* const order[] = {CABID,        CABLGTH,    DOHGT,        NUMOPENS,      BDH,       CABHGT,
                              CABDPTH,      KICKHGT,    EndThickness, TopRailHeight, BRHGT,     KickExtLeft,
                              KickExtRight, KickExt,    txtCabNotes,  PRDCLIST,      SAVECAB,   VIEWELEV,
                              butNEWCAB,    SSCommand2, SSCommand1,   SSCommand6,    SSCommand7};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void SDSCRN::wireHighlights() {
    // The lambdas capture the picture by reference. It is a member of this screen, so the
    // reference stays valid as long as the screen exists.
    DrawerStackPicture& p = picture;
    // A lit rail or kick is grey (kLitGrey); at rest it goes back to white (kFrameWhite).
    const auto lit = [](bool on) { return ColorFromBgr(on ? kLitGrey : kFrameWhite); };
    // NUMOPENS lights the middle and the bottom openings, while BDH lights only the bottom one.
    // CABID, CABDPTH, EndThickness and TopRailHeight light nothing.
    highlightWhileFocused(CABLGTH, [&p](bool on) { ShowGuide(p.lengthGuide, on); });
    highlightWhileFocused(CABHGT, [&p](bool on) { ShowGuide(p.heightGuide, on); });
    highlightWhileFocused(DOHGT, [&p](bool on) { p.Shape8->setOpaque(on); });
    highlightWhileFocused(NUMOPENS, [&p](bool on) {
        p.ROPENING->setOpaque(on);
        p.LOPENING->setOpaque(on);
    });
    highlightWhileFocused(BDH, [&p](bool on) { p.LOPENING->setOpaque(on); });
    highlightWhileFocused(BRHGT, [&p, lit](bool on) {
        p.LRAIL->setFillColor(lit(on));
        p.RRAIL->setFillColor(lit(on));
    });
    highlightWhileFocused(KICKHGT, [&p, lit](bool on) { p.KICK->setFillColor(lit(on)); });
}

void SDSCRN::PRDCLIST_Click() {
    // The checks run first. SDComputations must then fill PartSizes before computedPartsExist and
    // SDCutlistLines read them, and the cut list is shown only when parts exist.
    if (!passes(CheckDrawerStackBeforeCutlist)) return;
    SDComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!computedPartsExist()) return;
    app_.showCutlist(*this, SDCutlistLines(app_.state.CurrentCabinet, app_.state.PartSizes));
}

void SDSCRN::SAVECAB_Click() {
    // Save uses its own check, which is separate from the cut list's.
    if (!passes(CheckDrawerStackBeforeSave)) return;
    // The drawer-front sizes go into the file current.
    SDComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!computedPartsExist()) return;
    saveCabinetFile();
}

void SDSCRN::VIEWELEV_Click() {
    // The middle fronts the drawing reads follow the current values.
    viewElevation([this] { SDComputations(app_.state.CurrentCabinet, app_.state.PartSizes); });
}

void SDSCRN::butNEWCAB_Click() { newCabinet(); }

void SDSCRN::SSCommand1_Click() { startCalculator(); }

void SDSCRN::SSCommand2_Click() { showHelp(); }

void SDSCRN::SSCommand6_Click() { openOwnStandards(); }

// Exit goes through the exit dialog rather than closing the screen directly.
void SDSCRN::SSCommand7_Click() { leaveThroughExitDialog(); }

// The same calculator as the button's, from the program folder by its full
// path; the working folder is never changed.
void SDSCRN::Picture1_Click() { startCalculator(); }

}  // namespace trevano
