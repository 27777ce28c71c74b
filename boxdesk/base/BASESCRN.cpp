#include "BASESCRN.h"

#include "BaseCutlists.h"
#include "BaseInputChecks.h"
#include "SaveCabinetFile.h"
#include "boxdesk/core/Boxdesk.h"
#include "boxdesk/core/BoxdeskArt.h"
#include "boxdesk/core/BoxdeskLook.h"
#include "boxdesk/core/CUTLIST.h"
#include "boxdesk/core/InputBoxRules.h"
#include "boxdesk/core/InputScreenKit.h"
#include "boxdesk/core/QUITDILG.h"
#include "boxdesk/core/TitleStrip.h"
#include "boxdesk/standards/StandardsOpeners.h"
#include "computations/BaseComputations.h"
#include "platform/Events.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>

namespace trevano {

namespace {

void SetColours(QWidget* w, const QColor& text, const QColor& back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Base, back);
    w->setPalette(pal);
}

}  // namespace

BASESCRN::BASESCRN(Boxdesk& app) : app_(app) {
    setObjectName(QStringLiteral("BASESCRN"));
    setWindowTitle(QStringLiteral("Base Cabinet Data Input Screen"));
    setFormSizeTwips(9585, 7185);
    setFont(MsSansSerifFont(8.25));
    setAutoFillBackground(true);
    SetBackColor(this, kDarkTeal);

    MakeTitleStrip(*this, 9585, 750);
    SSCommand7 = place(new CommandButton(QStringLiteral("Exit"), this), 8280, 150, 1080, 450);
    SSCommand7->setObjectName(QStringLiteral("SSCommand7"));
    Make3DButton(SSCommand7, CourierNewFont(12));
    SSCommand7->raise();

    buildInputPanel();
    picture = MakeBaseFacePicture(*this, 4800, 870, 4665, 3630);
    buildButtonPanel();
    buildNotes();
    buildTabOrder();
    wireTextBoxes();
    wireGuides();

    BindKickSides(app_, KickExtLeft, KickExtRight, KickExt, KickLengthFocus::WhenNoLength);
    connect(PRDCLIST, &QPushButton::clicked, this, &BASESCRN::PRDCLIST_Click);
    connect(SAVECAB, &QPushButton::clicked, this, &BASESCRN::SAVECAB_Click);
    connect(butNEWCAB, &QPushButton::clicked, this, &BASESCRN::butNEWCAB_Click);
    connect(SSCommand1, &QPushButton::clicked, this, &BASESCRN::SSCommand1_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &BASESCRN::SSCommand2_Click);
    connect(SSCommand4, &QPushButton::clicked, this, &BASESCRN::SSCommand4_Click);
    connect(SSCommand7, &QPushButton::clicked, this, &BASESCRN::SSCommand7_Click);
}

BASESCRN::~BASESCRN() {
    // The window goes with its boxes: no leave rule runs on the way out.
    closing_ = true;
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

void BASESCRN::buildInputPanel() {
    QWidget* panel = place(new SunkenPanel(this, kLightGrey), 120, 870, 4560, 4590);
    panel->setObjectName(QStringLiteral("Picture1"));

    const QFont courier = CourierNewFont(9.75);
    auto label = [&](const QString& caption, double left, double top, double width) {
        auto* l = place(new QLabel(caption, panel), left, top, width, 285, ControlKind::Label);
        l->setFont(courier);
        setDesignFont(l, 9.75);
        SetColours(l, Qt::black, ColorFromBgr(0x00C0C0C0));
        return l;
    };
    auto box = [&](const char* name, int maxLength, double left, double top, double width) {
        auto* b = place(new QLineEdit(panel), left, top, width, 315, ControlKind::TextBox);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(maxLength);
        b->setAlignment(Qt::AlignCenter);
        b->setFont(courier);
        setDesignFont(b, 9.75);
        SetColours(b, Qt::black, Qt::white);
        return b;
    };

    struct Row {
        const char* caption;
        const char* name;
        QLineEdit** box;
    };
    const Row rows[] = {
        {"Cabinet ID ------------:", "CABID", &CABID},
        {"Cabinet Length --------:", "CABLGTH", &CABLGTH},
        {"Cabinet Height --------:", "CABHGT", &CABHGT},
        {"Cabinet Depth ---------:", "CABDPTH", &CABDPTH},
        {"Kick Height -----------:", "KICKHGT", &KICKHGT},
        {"End Material Thickness :", "EndThickness", &EndThickness},
        {"Top Rail Height -------:", "TopRailHeight", &TopRailHeight},
        {"Door Overlay-Ends -----:", "ENDOVLY", &ENDOVLY},
        {"Drawer Opening Height -:", "DOHGT", &DOHGT},
    };
    double top = 135;
    for (const Row& row : rows) {
        QLabel* l = label(QString::fromLatin1(row.caption), 105, top + 15, 2880);
        *row.box = box(row.name, 12, 3030, top, 1395);
        l->setBuddy(*row.box);
        if (*row.box == DOHGT) {
            Label14 = l;
            Label14->setObjectName(QStringLiteral("Label14"));
        }
        top += 390;
    }

    // The sink choice: "No" at creation.
    top += 90;
    Label8 = label(QStringLiteral("Sink Box?"), 105, top + 15, 1500);
    Label8->setObjectName(QStringLiteral("Label8"));
    sboxy = place(new QRadioButton(QStringLiteral("Yes"), panel), 1980, top, 900, 315);
    sboxy->setObjectName(QStringLiteral("sboxy"));
    sboxn = place(new QRadioButton(QStringLiteral("No"), panel), 3030, top, 900, 315);
    sboxn->setObjectName(QStringLiteral("sboxn"));
    for (QRadioButton* option : {sboxy, sboxn}) {
        option->setFont(courier);
        SetColours(option, Qt::black, ColorFromBgr(0x00C0C0C0));
    }
    auto* sinkGroup = new QButtonGroup(this);
    sinkGroup->addButton(sboxy);
    sinkGroup->addButton(sboxn);
    sboxn->setChecked(true);
    Label8->setBuddy(sboxy);

    // The kick extension: neither side ticked, the length box disabled.
    top += 450;
    Label10 = label(QStringLiteral("Kick Extension?"), 105, top + 15, 1860);
    Label10->setObjectName(QStringLiteral("Label10"));
    KickExtLeft = place(new QCheckBox(panel), 1995, top + 30, 240, 255);
    KickExtLeft->setObjectName(QStringLiteral("KickExtLeft"));
    Label11 = label(QStringLiteral("Left"), 2250, top + 15, 540);
    Label11->setObjectName(QStringLiteral("Label11"));
    KickExtRight = place(new QCheckBox(panel), 2790, top + 30, 240, 255);
    KickExtRight->setObjectName(QStringLiteral("KickExtRight"));
    Label12 = label(QStringLiteral("Right"), 3045, top + 15, 660);
    Label12->setObjectName(QStringLiteral("Label12"));
    KickExt = box("KickExt", 10, 3690, top, 735);
    KickExt->setEnabled(false);
    for (QCheckBox* side : {KickExtLeft, KickExtRight}) SetColours(side, Qt::black, Qt::white);
    Label11->setBuddy(KickExtLeft);
    Label12->setBuddy(KickExtRight);
    Label10->setBuddy(KickExt);
    KickExtLeft->setAccessibleName(QStringLiteral("Kick Extension Left"));
    KickExtRight->setAccessibleName(QStringLiteral("Kick Extension Right"));
    KickExt->setAccessibleName(QStringLiteral("Kick Extension"));
}

void BASESCRN::buildButtonPanel() {
    QWidget* panel = place(new SunkenPanel(this, kLightGrey), 4800, 4620, 4665, 1935);
    panel->setObjectName(QStringLiteral("Picture3"));
    const QFont courier = CourierNewFont(9.75);
    auto button = [&](const QString& caption, const char* name, double left, double top, double width, double height) {
        auto* b = place(new CommandButton(caption, panel), left, top, width, height);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(courier);
        return b;
    };
    PRDCLIST = button(QStringLiteral("&Produce Cutlist"), "PRDCLIST", 150, 120, 2100, 390);
    VIEWELEV = button(QStringLiteral("&View Elevation"), "VIEWELEV", 2415, 120, 2100, 390);
    SAVECAB = button(QStringLiteral("&Save Cabinet"), "SAVECAB", 150, 570, 2100, 390);
    butNEWCAB = button(QStringLiteral("&New Cabinet"), "butNEWCAB", 2415, 570, 2100, 390);
    SSCommand2 = button(QStringLiteral("&Help"), "SSCommand2", 150, 1020, 2100, 390);
    SSCommand1 = button(QString(), "SSCommand1", 2415, 1020, 2100, 390);
    SSCommand1->setIcon(QIcon(CalculatorPicture(22, 26)));
    SSCommand1->setIconSize(QSize(22, 26));
    SSCommand1->setToolTip(QStringLiteral("Calculator"));
    SSCommand1->setAccessibleName(QStringLiteral("Calculator"));
    SSCommand4 = button(QStringLiteral("&Modify This Cabinet's Standards"), "SSCommand4", 150, 1470, 4365, 390);
    Make3DButton(SSCommand2, courier);
    Make3DButton(SSCommand1, courier);
    Make3DButton(SSCommand4, courier);
    // The elevation window comes with the elevation drawings; until then its
    // button is there but cannot be pressed.
    VIEWELEV->setEnabled(false);
}

void BASESCRN::buildNotes() {
    Label9 = place(new QLabel(QStringLiteral("Cabinet Notes:"), this), 120, 5595, 2400, 285, ControlKind::Label);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setFont(CourierNewFont(9.75));
    setDesignFont(Label9, 9.75);
    SetColours(Label9, Qt::white, ColorFromBgr(0x00404000));
    txtCabNotes = place(new QLineEdit(this), 120, 5895, 4560, 330, ControlKind::TextBox);
    txtCabNotes->setObjectName(QStringLiteral("txtCabNotes"));
    txtCabNotes->setMaxLength(150);
    txtCabNotes->setFont(MsSansSerifFont(8.25));
    setDesignFont(txtCabNotes, 8.25);
    SetColours(txtCabNotes, ColorFromBgr(0x00800000), Qt::white);
    Label9->setBuddy(txtCabNotes);
}

void BASESCRN::buildTabOrder() {
    QWidget* const order[] = {CABID,       CABLGTH,  CABHGT,     CABDPTH,    KICKHGT,      EndThickness,
                              TopRailHeight, ENDOVLY, DOHGT,      sboxy,      sboxn,        KickExtLeft,
                              KickExtRight, KickExt,  txtCabNotes, PRDCLIST,  SAVECAB,      VIEWELEV,
                              butNEWCAB,   SSCommand2, SSCommand1, SSCommand4, SSCommand7};
    for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void BASESCRN::wireDimensionBox(QLineEdit* box, float CabinetRecord::*field, std::function<QWidget*()> successor,
                                std::function<void()> afterLeave) {
    SelectTrimmedTextOnFocus(box);
    EmptyOnFirstKey(box, app_.state.FirstKeyFlag);
    MoveFocusOnEnter(box, std::move(successor));
    OnLostFocus(box, [this, box, field, afterLeave = std::move(afterLeave)] {
        if (closing_) return;
        LeaveDimensionBox(box, app_.state.CurrentCabinet, field, app_.state.FirstKeyFlag);
        if (afterLeave) afterLeave();
    });
}

QWidget* BASESCRN::afterENDOVLY() const {
    const std::string type = Trimmed(app_.state.CurrentCabinet.CabinetType);
    return type == "B1D" || type == "B2D" ? static_cast<QWidget*>(PRDCLIST) : sboxy;
}

void BASESCRN::wireTextBoxes() {
    auto to = [](QWidget* next) { return [next] { return next; }; };
    wireDimensionBox(CABLGTH, &CabinetRecord::CabinetLength, to(PRDCLIST));
    wireDimensionBox(CABHGT, &CabinetRecord::CabinetHeight, to(CABDPTH));
    wireDimensionBox(CABDPTH, &CabinetRecord::CabinetDepth, to(KICKHGT));
    wireDimensionBox(KICKHGT, &CabinetRecord::KickHeight, to(EndThickness), [this] {
        picture.KICK->setFillColor(ColorFromBgr(0x00FFFFFF));
        showKickGroup(app_.state.CurrentCabinet.KickHeight > 0);
    });
    wireDimensionBox(EndThickness, &CabinetRecord::EndThickness, to(TopRailHeight));
    wireDimensionBox(TopRailHeight, &CabinetRecord::TopRailHeight, to(ENDOVLY));
    wireDimensionBox(ENDOVLY, &CabinetRecord::DoorOverlayEnds, [this] { return afterENDOVLY(); });
    wireDimensionBox(DOHGT, &CabinetRecord::DrawerOpeningHeight, to(PRDCLIST));
    wireDimensionBox(KickExt, &CabinetRecord::KickExtension, to(PRDCLIST));

    // The cabinet id: stored trimmed, the box keeps what was typed.
    SelectTrimmedTextOnFocus(CABID);
    EmptyOnFirstKey(CABID, app_.state.FirstKeyFlag);
    MoveFocusOnEnter(CABID, to(CABLGTH));
    OnLostFocus(CABID, [this] {
        if (closing_) return;
        StoreFieldText(app_.state.CurrentCabinet.CabinetID, CABID->text());
        app_.state.FirstKeyFlag.set = true;
    });

    // The notes: never emptied by the first key, and they leave the flag alone.
    SelectTrimmedTextOnFocus(txtCabNotes);
    MoveFocusOnEnter(txtCabNotes, to(PRDCLIST));
    OnLostFocus(txtCabNotes, [this] {
        if (closing_) return;
        StoreFieldText(app_.state.CurrentCabinet.CabinetNotes, txtCabNotes->text());
    });
}

void BASESCRN::wireGuides() {
    OnGotFocus(CABLGTH, [this] { ShowGuide(picture.lengthGuide, true); });
    OnLostFocus(CABLGTH, [this] {
        if (!closing_) ShowGuide(picture.lengthGuide, false);
    });
    OnGotFocus(CABHGT, [this] { ShowGuide(picture.heightGuide, true); });
    OnLostFocus(CABHGT, [this] {
        if (!closing_) ShowGuide(picture.heightGuide, false);
    });
    OnGotFocus(KICKHGT, [this] { picture.KICK->setFillColor(ColorFromBgr(0x00C0C0C0)); });
}

void BASESCRN::showKickGroup(bool visible) {
    for (QWidget* w : std::initializer_list<QWidget*>{KickExtLeft, KickExtRight, KickExt, Label10, Label11, Label12})
        w->setVisible(visible);
}

void BASESCRN::applyRepaintRules() {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    showKickGroup(cabinet.KickHeight > 0);
    const std::string type = Trimmed(cabinet.CabinetType);
    auto drawerParts = [this](bool centreStile, bool drawer) {
        picture.CSTILE->setVisible(centreStile);
        picture.LRAIL->setVisible(drawer);
        Label14->setVisible(drawer);
        DOHGT->setVisible(drawer);
    };
    if (type == "B1D" || type == "B2D")
        drawerParts(false, false);
    else if (type == "B1D1D" || type == "B2D1D")
        drawerParts(false, true);
    else if (type == "B2D2D")
        drawerParts(true, true);
}

void BASESCRN::showEvent(QShowEvent* event) {
    applyRepaintRules();
    Form::showEvent(event);
}

void BASESCRN::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) applyRepaintRules();
    Form::changeEvent(event);
}

void BASESCRN::storeSinkChoice() {
    SetText(app_.state.CurrentCabinet.SinkBox, sboxy->isChecked() ? "Y" : "N");
}

void BASESCRN::failCheck(const std::string& message, BaseCheckedBox box) {
    app_.services.messages.exclamation(QString::fromStdString(message), QString::fromLatin1(kDataErrorTitle));
    QWidget* focus = box == BaseCheckedBox::CABLGTH ? CABLGTH : box == BaseCheckedBox::CABID ? CABID : KickExt;
    // With no kick the extension box is hidden; its kick height box is where
    // the user brings it back.
    if (focus == KickExt && (!KickExt->isVisibleTo(this) || !KickExt->isEnabled())) focus = KICKHGT;
    focus->setFocus(Qt::OtherFocusReason);
}

void BASESCRN::PRDCLIST_Click() {
    const std::string lengthText = CABLGTH->text().toStdString();
    const BaseCheckInput input{lengthText, {}, KickExtLeft->isChecked() || KickExtRight->isChecked(),
                               app_.state.CurrentCabinet.KickExtension};
    if (const auto failure = CheckBeforeCutlist(input)) {
        failCheck(failure->message, failure->focus);
        return;
    }
    storeSinkChoice();
    BaseComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    app_.cutlist().build(*this, BaseCutlistLines(app_.state.CurrentCabinet, app_.state.PartSizes));
}

void BASESCRN::SAVECAB_Click() {
    const std::string idText = CABID->text().toStdString();
    const BaseCheckInput input{{}, idText, KickExtLeft->isChecked() || KickExtRight->isChecked(),
                               app_.state.CurrentCabinet.KickExtension};
    if (const auto failure = CheckBeforeSave(input)) {
        failCheck(failure->message, failure->focus);
        return;
    }
    storeSinkChoice();
    // The door and drawer-front sizes go into the file current.
    BaseComputations(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (SaveCurrentCabinet(app_, CABID->text()) != CabinetSaveResult::Cancelled) CABID->setFocus(Qt::OtherFocusReason);
}

void BASESCRN::butNEWCAB_Click() {
    ClearCabinetRecord(app_.state.CurrentCabinet);
    ClearKickControls(KickExtLeft, KickExtRight, KickExt);
    ReturnToSelection(app_, *this);
}

void BASESCRN::SSCommand1_Click() { app_.services.launcher.start(QStringLiteral("RECKONPAD.EXE")); }

void BASESCRN::SSCommand2_Click() { ShowHelpViewer(app_); }

void BASESCRN::SSCommand4_Click() { OpenCabinetStandards(app_, 'B'); }

void BASESCRN::SSCommand7_Click() { LeaveThroughExitDialog(app_, *this); }

void BASESCRN::closeEvent(QCloseEvent* event) {
    QUITDILG& quit = app_.quitdilg();
    quit.show();
    quit.activateWindow();
    closing_ = true;
    Form::closeEvent(event);
}

}  // namespace trevano
