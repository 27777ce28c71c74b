/*
 * Builds the cabinet selection screen and keeps its choice in app_.state: SelectedOrientation
 * ('B', 'O' or empty) and SelectedCabinetType (a code such as "B1D" or "OHM", or empty). Each
 * orientation and type button sits on a SelectionPanel whose colour shows the choice, bright blue
 * when chosen and navy otherwise; the nine type buttons live in types_, and only the base six or
 * the overhead three are visible at once. ACCEPT makes a new CurrentCabinet from the shop
 * standards, LOADCAB one read from a file, and either hands over to the cabinet's input screen.
 */
#include "SELSCRN.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPainter>

#include "LoadSavedCabinet.h"
#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/InputScreen.h"
#include "boxdesk/kit/ShopStandardsFile.h"
#include "common/TextRules.h"
#include "platform/ControlFocus.h"
#include "platform/FormScaling.h"
#include "platform/TitleStrip.h"

namespace trevano {

namespace {

// The footer strip: dark, with a few grey bars behind its end buttons.
class FooterStrip final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Three bars at each end, 26, 20 and 14 pixels wide and 7 apart: in a strip 55 pixels high
    // they sit at y 18, 25 and 32. The right bars start at width - 32 + 6i, so all end 6 pixels
    // from the right edge, as the left ones start 6 from the left.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), ColorFromBgr(0x202020));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.drawLine(0, 0, width(), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(56, 56, 56));
        for (int i = 0; i < 3; ++i) {
            const int y = height() / 2 - 9 + i * 7;
            p.drawRoundedRect(QRectF(6, y, 26 - i * 6, 4), 2, 2);
            p.drawRoundedRect(QRectF(width() - 32 + i * 6, y, 26 - i * 6, 4), 2, 2);
        }
    }
};

}  // namespace

SELSCRN::SELSCRN(BoxdeskApp& app) : app_(app) {
    applyDesign({"SELSCRN", QStringLiteral("Cabinet Selection Screen"), kDarkTeal, {}, 9585, 7185});

    auto button = [this](QWidget* parent, const char* name, const QString& caption, const QFont& font, double l,
                         double t, double w, double h) {
        auto* b = placeNamed(new CommandButton(caption, parent), name, l, t, w, h);
        Make3DButton(b, font);
        return b;
    };
    auto panel = [this](QWidget* parent, const char* name, double l, double t, double w, double h) {
        return placeNamed(new SelectionPanel(parent), name, l, t, w, h);
    };
    const QFont courier = CourierNewFont(9.75);

    // Title strip with the exit button at its right end.
    Picture5 = MakeTitleStrip(*this, 9465, 750);
    SSCommand4 = button(this, "SSCommand4", QStringLiteral("Exit"), CourierNewFont(12), 8130, 150, 1140, 450);

    // Orientation box.
    Picture1 = placeNamed(new SunkenPanel(this, kWorkspace), "Picture1", 300, 840, 8865, 1320);
    OrientationHeading =
        placeNamed(HeadingLabel(QStringLiteral("CABINET ORIENTATION"), Picture1, courier, 0x800000, 0xFFFFFF),
                   "OrientationHeading", 2782, 90, 3300, 300, ControlKind::Label);
    setDesignFont(OrientationHeading, 9.75);
    // Each orientation button sits 75 twips inside a panel 150 wider and higher, so a rim of the
    // panel's colour shows round it.
    BaseButBack = panel(Picture1, "BaseButBack", 1125, 510, 2550, 660);
    BASE = button(Picture1, "BASE", QStringLiteral("BASE"), courier, 1200, 585, 2400, 510);
    OhButBack = panel(Picture1, "OhButBack", 5190, 510, 2550, 660);
    OVERHEAD = button(Picture1, "OVERHEAD", QStringLiteral("OVERHEAD"), courier, 5265, 585, 2400, 510);

    SSCommand2 = button(this, "SSCommand2", QStringLiteral("&Help"), courier, 4057, 2235, 1350, 345);

    // Type box: two rows of three base types; the overhead types in one row
    // across the middle.
    Picture2 = placeNamed(new SunkenPanel(this, kWorkspace), "Picture2", 300, 2655, 8865, 2715);
    TypeHeading =
        placeNamed(HeadingLabel(QStringLiteral("CABINET TYPE OPTIONS"), Picture2, courier, 0x800000, 0xFFFFFF),
                   "TypeHeading", 2782, 90, 3300, 300, ControlKind::Label);
    setDesignFont(TypeHeading, 9.75);

    struct Spec {
        CommandButton** button;
        SelectionPanel** panel;
        const char* buttonName;
        const char* panelName;
        const char* tip;
        const char* code;
        int column;
        double rowTop;
        bool overhead;
    };
    // The overhead row at 1005 lies midway between the two base rows (450 and 1560), which are
    // hidden whenever it shows.
    const double row1 = 450, row2 = 1560, middle = 1005;
    const Spec specs[9] = {
        {&BASE1d, &SdButBack, "BASE1d", "SdButBack", "One Door", "B1D", 0, row1, false},
        {&BASE2d, &DdButBack, "BASE2d", "DdButBack", "Two Doors", "B2D", 1, row1, false},
        {&BASE2d2d, &DdDdButBack, "BASE2d2d", "DdDdButBack", "Two Drawers over Two Doors", "B2D2D", 2, row1, false},
        {&BASE1d1d, &SdSdButBack, "BASE1d1d", "SdSdButBack", "One Drawer over One Door", "B1D1D", 0, row2, false},
        {&BASE2d1d, &DdSdButBack, "BASE2d1d", "DdSdButBack", "One Drawer over Two Doors", "B2D1D", 1, row2, false},
        {&BASEsd, &StkdButBack, "BASEsd", "StkdButBack", "Stack of Drawers", "SD", 2, row2, false},
        {&OH1d, &SdOhButBack, "OH1d", "SdOhButBack", "One Door", "OH1D", 0, middle, true},
        {&OH2d, &DdOhButBack, "OH2d", "DdOhButBack", "Two Doors", "OH2D", 1, middle, true},
        {&OhMicro, &OhMicroButBack, "OhMicro", "OhMicroButBack", "MicroWave Cabinet", "OHM", 2, middle, true},
    };
    const double buttonW = 1650, buttonH = 930, gapX = 900;
    // Three panels of 1800 and two gaps of 900 leave 1665 twips of the 8865-wide box, halved to
    // 832.5 for each side; the panel lefts are 832.5, 3532.5 and 6232.5.
    const double firstPanel = (8865 - 3 * (buttonW + 150) - 2 * gapX) / 2;
    for (int i = 0; i < 9; ++i) {
        const Spec& s = specs[i];
        const double panelLeft = firstPanel + s.column * (buttonW + 150 + gapX);
        *s.panel = panel(Picture2, s.panelName, panelLeft, s.rowTop, buttonW + 150, buttonH + 150);
        *s.button = button(Picture2, s.buttonName, QString(), courier, panelLeft + 75, s.rowTop + 75, buttonW, buttonH);
        CommandButton* b = *s.button;
        b->setToolTip(QString::fromLatin1(s.tip));
        // The picture fills the button less a 10 by 8 pixel margin.
        const QSize icon = b->size() - QSize(10, 8);
        b->setIcon(QIcon(CabinetTypePicture(QString::fromLatin1(s.code), icon.width(), icon.height())));
        b->setIconSize(icon);
        b->setAccessibleName(QString::fromLatin1(s.tip));
        types_[i] = {b, *s.panel, s.code, s.overhead};
        // The overhead buttons stay hidden until OVERHEAD is chosen.
        if (s.overhead) {
            b->hide();
            (*s.panel)->hide();
        }
        const TypeChoice* choice = &types_[i];
        // The lambda holds the address of this entry in types_, not a copy, so the handler sees
        // the choice stored there.
        connect(b, &QPushButton::clicked, this, [this, choice] { TypeButton_Click(*choice); });
    }

    ACCEPT = button(this, "ACCEPT", QStringLiteral("ACCEPT"), TimesNewRomanFont(12), 3832, 5445, 1800, 420);

    // Footer strip.
    Picture3 = placeNamed(new FooterStrip(this), "Picture3", 0, 5955, 9465, 825);
    SSCommand5 =
        button(Picture3, "SSCommand5", QStringLiteral("Job Notes"), CourierNewFont(11.25), 600, 150, 1440, 525);
    Accessories = button(Picture3, "Accessories", QStringLiteral("TALLYBOOK"), courier, 2160, 75, 2100, 315);
    Accessories->setToolTip(QStringLiteral("Master cut lists of a whole job"));
    Command1 = button(Picture3, "Command1", QStringLiteral("STILECRAFT"), courier, 2160, 435, 2100, 315);
    Command1->setToolTip(QStringLiteral("Panel doors and drawer fronts of a whole job"));
    SSCommand3 = button(Picture3, "SSCommand3", QString(), courier, 4402, 60, 660, 705);
    SSCommand3->setToolTip(QStringLiteral("Calculator"));
    SSCommand3->setIcon(QIcon(CalculatorPicture(36, 40)));
    SSCommand3->setIconSize(QSize(36, 40));
    STANEDIT = button(Picture3, "STANEDIT", QStringLiteral("Edit Cabinet Standards"), courier, 5205, 75, 3660, 315);
    LOADCAB = button(Picture3, "LOADCAB", QStringLiteral("Load Saved Cabinet Data"), courier, 5205, 435, 3660, 315);

    connect(BASE, &QPushButton::clicked, this, &SELSCRN::BASE_Click);
    connect(OVERHEAD, &QPushButton::clicked, this, &SELSCRN::OVERHEAD_Click);
    connect(ACCEPT, &QPushButton::clicked, this, &SELSCRN::ACCEPT_Click);
    connect(SSCommand2, &QPushButton::clicked, this, &SELSCRN::SSCommand2_Click);
    connect(SSCommand4, &QPushButton::clicked, this, &SELSCRN::SSCommand4_Click);
    connect(SSCommand5, &QPushButton::clicked, this, &SELSCRN::SSCommand5_Click);
    connect(Accessories, &QPushButton::clicked, this, &SELSCRN::Accessories_Click);
    connect(Command1, &QPushButton::clicked, this, &SELSCRN::Command1_Click);
    connect(SSCommand3, &QPushButton::clicked, this, &SELSCRN::SSCommand3_Click);
    connect(STANEDIT, &QPushButton::clicked, this, &SELSCRN::STANEDIT_Click);
    connect(LOADCAB, &QPushButton::clicked, this, &SELSCRN::LOADCAB_Click);

    // A newcomer starts on the first orientation button, never on Exit.
    SetFirstControl(*this, BASE);

    // Load: rescale, then centre on the screen.
    rescaleAndCentre();
}

void SELSCRN::hideEvent(QHideEvent* event) {
    // Back from a cabinet, the screen comes back on the control that had the
    // focus when it was left, else on ACCEPT: the orientation and type are
    // still chosen.
    SetFirstControl(*this, ACCEPT);
    Form::hideEvent(event);
}

// Turns every panel of the named groups navy; before that, a chosen panel whose code is the
// SelectedCabinetType empties it. A type from a group not named stays.
void SELSCRN::setNavy(bool base, bool overhead) {
    for (const TypeChoice& t : types_) {
        if ((t.overhead ? overhead : base) && t.panel->isSelected()) {
            if (app_.state.SelectedCabinetType == t.code) app_.state.SelectedCabinetType.clear();
        }
        if (t.overhead ? overhead : base) t.panel->setBackColor(kNavy);
    }
}

// Only one group is visible at a time: the base six when overhead is false, else the overhead
// three.
void SELSCRN::showGroup(bool overhead) {
    for (const TypeChoice& t : types_) {
        t.button->setVisible(t.overhead == overhead);
        t.panel->setVisible(t.overhead == overhead);
    }
}

// A click toggles: an unchosen panel becomes the type and turns bright blue while the others of
// its own group go navy; a chosen one turns navy and leaves no type.
void SELSCRN::TypeButton_Click(const TypeChoice& choice) {
    if (!choice.panel->isSelected()) {
        app_.state.SelectedCabinetType = choice.code;
        choice.panel->setBackColor(kBrightBlue);
        for (const TypeChoice& t : types_)
            if (t.overhead == choice.overhead && t.panel != choice.panel) t.panel->setBackColor(kNavy);
    } else {
        choice.panel->setBackColor(kNavy);
        app_.state.SelectedCabinetType.clear();
    }
}

// Choosing base clears any overhead type and shows the base group, keeping a base type already
// chosen; unchoosing base clears only the overhead group, so a chosen base panel stays blue while
// the orientation is empty.
void SELSCRN::BASE_Click() {
    if (!BaseButBack->isSelected()) {
        BaseButBack->setBackColor(kBrightBlue);
        app_.state.SelectedOrientation.assign(1, 'B');  // by count: GCC 12 warns falsely on a "B" copied here
        OhButBack->setBackColor(kNavy);
        setNavy(false, true);
        showGroup(false);
    } else {
        setNavy(false, true);
        BaseButBack->setBackColor(kNavy);
        app_.state.SelectedOrientation.clear();
    }
}

// Choosing overhead clears the types of both groups, unlike BASE, and shows the overhead three;
// unchoosing it shows the base group again with every type cleared.
void SELSCRN::OVERHEAD_Click() {
    if (!OhButBack->isSelected()) {
        OhButBack->setBackColor(kBrightBlue);
        app_.state.SelectedOrientation.assign(1, 'O');
        BaseButBack->setBackColor(kNavy);
        showGroup(true);
        setNavy(true, true);
    } else {
        OhButBack->setBackColor(kNavy);
        showGroup(false);
        setNavy(true, true);
        app_.state.SelectedOrientation.clear();
    }
}

void SELSCRN::ACCEPT_Click() {
    BoxdeskState& s = app_.state;
    // The orientation is checked before the type, so with neither chosen only the orientation
    // message shows; blank text counts as not chosen.
    if (TrimmedText(s.SelectedOrientation).empty()) {
        app_.services.messages.exclamation(
            QStringLiteral("YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'ORIENTATION'."));
        return;
    }
    if (TrimmedText(s.SelectedCabinetType).empty()) {
        app_.services.messages.exclamation(QStringLiteral("YOU HAVE FORGOTTEN TO SELECT YOUR CABINET'S 'TYPE'."));
        return;
    }

    // The shop standards; a file that cannot be read changes nothing.
    const std::optional<CabinetRecord> standards = ReadShopStandards(app_.services);
    if (!standards) return;
    // The new cabinet starts as a copy of the shop standards; only notes, orientation and type are
    // set over it.
    s.CurrentCabinet = *standards;
    CabinetRecord& c = s.CurrentCabinet;
    SetText(c.CabinetNotes, "");
    SetText(c.Orientation, s.SelectedOrientation);
    SetText(c.CabinetType, s.SelectedCabinetType);

    InputScreen& screen = app_.inputScreen(InputScreenFor(s.SelectedOrientation, s.SelectedCabinetType));
    // Filling comes before emptyNewCabinetBoxes, so the boxes that a new cabinet starts with empty
    // are not refilled from the standards.
    screen.fillFromCabinet();
    screen.emptyNewCabinetBoxes();
    showInputScreen(screen);
}

void SELSCRN::showInputScreen(InputScreen& screen) {
    HandOverTo(*this, screen);
    // The focus goes to the input screen's id box once the hand-over is done.
    screen.cabId()->setFocus(Qt::OtherFocusReason);
}

void SELSCRN::SSCommand2_Click() { app_.showHelp(); }

void SELSCRN::SSCommand4_Click() { app_.showExitDialog(); }

// The four footer buttons start outside programs by name through the launcher; none of this
// screen's state goes with them.
void SELSCRN::SSCommand5_Click() { app_.services.launcher.start(QStringLiteral("write.exe")); }
void SELSCRN::Accessories_Click() { app_.services.launcher.start(QStringLiteral("TALLYBOOK.EXE")); }
void SELSCRN::Command1_Click() { app_.services.launcher.start(QStringLiteral("STILECRAFT.EXE")); }
void SELSCRN::SSCommand3_Click() { app_.services.launcher.start(QStringLiteral("RECKONPAD.EXE")); }
void SELSCRN::STANEDIT_Click() { app_.openShopStandards(); }

void SELSCRN::LOADCAB_Click() {
    if (InputScreen* screen = LoadSavedCabinet(app_)) showInputScreen(*screen);
}

// The close is accepted whatever the exit dialog does; closing the window alone does not end the
// run, because main turns off quitting on the last window closing.
void SELSCRN::closeEvent(QCloseEvent* event) {
    app_.showExitDialog();
    event->accept();
}

}  // namespace trevano
