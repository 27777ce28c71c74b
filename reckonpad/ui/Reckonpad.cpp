/*
 * Builds the fixed-size calculator window and connects it to a Calculator. The constructor places
 * headings, displays, keypad and mode row in twips and sets the tab order, then wires clicks and
 * the keyboard. Both routes call calculator_.press and then showState, which copies the three
 * display texts and the mode's enabled controls onto the widgets. keyButtons_ is filled by
 * connectClicks and read by connectKeyboard. HELP calls the openHelp callback and "off" closes the
 * window.
 */
#include "reckonpad/ui/Reckonpad.h"

#include <QPainter>

#include "platform/Events.h"
#include "platform/FormScaling.h"
#include "platform/Twips.h"
#include "reckonpad/core/KeyMap.h"
#include "reckonpad/core/ModeControls.h"
#include "reckonpad/ui/Artwork.h"
#include "reckonpad/ui/DisplayLabel.h"
#include "reckonpad/ui/Fonts.h"
#include "reckonpad/ui/KeyCodes.h"

namespace reckonpad {

namespace {

// Left edges of the five keypad columns and top edges of its six rows, twips.
constexpr double kColumn[] = {2925, 3345, 3765, 4185, 4605};
// Rows are 405 to 420 twips apart; buttons are 375 twips square unless a size is given.
constexpr double kRow[] = {195, 600, 1020, 1440, 1845, 2250};

// The client area in twips; TwipsToPixels converts it for setFixedSize.
constexpr double kClientWidth = 5205;
constexpr double kClientHeight = 3570;
// Every heading and display shares this left edge.
constexpr double kDisplayLeft = 225;

}  // namespace

Reckonpad::Reckonpad(Calculator& calculator, std::function<void()> openHelp, QWidget* parent)
    : Form(parent), calculator_(calculator), openHelp_(std::move(openHelp)), background_(WoodGrainPicture()) {
    setObjectName(QStringLiteral("Reckonpad"));
    setWindowTitle(QStringLiteral("Reckonpad"));
    setWindowIcon(CalculatorIcon());
    // A fixed-size window with a close box and no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(trevano::TwipsToPixels(kClientWidth), trevano::TwipsToPixels(kClientHeight));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0, 64, 64));
    setPalette(colours);
    // Buttons get their own fonts; this font serves any child without one.
    setFont(CourierNewFont(8.25, true));

    buildDisplays();
    buildKeypad();
    buildModeRow();
    orderFocus();
    // Must come before connectKeyboard, which walks the keyButtons_ list filled here.
    connectClicks();
    connectKeyboard();

    // Load.
    trevano::CentreOnScreen(*this);
    // The calculator is loaded before showState, so the first texts and enabled controls come from
    // its state.
    calculator_.Load();
    showState();
}

// Creates a named button owned by the window and places it with sizes in twips through place.
trevano::CommandButton* Reckonpad::addButton(const char* name, const QString& caption, const QFont& font,
                                             double left, double top, double width, double height) {
    auto* button = new trevano::CommandButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(font);
    place(button, left, top, width, height);
    return button;
}

DisplayLabel* Reckonpad::addDisplay(const char* name, double top, double width) {
    auto* display = new DisplayLabel(this);
    display->setObjectName(QString::fromLatin1(name));
    display->setFont(MsSansSerifFont(8.25, true));
    place(display, kDisplayLeft, top, width, 375, trevano::ControlKind::Label);
    return display;
}

QLabel* Reckonpad::addHeading(const char* name, const QString& caption, double top) {
    auto* heading = new QLabel(caption, this);
    heading->setObjectName(QString::fromLatin1(name));
    heading->setFont(MsSansSerifFont(8.25, true));
    QPalette colours = heading->palette();
    colours.setColor(QPalette::WindowText, QColor(64, 64, 64));
    heading->setPalette(colours);
    // Translucent, so the wood grain shows behind the heading text.
    heading->setAttribute(Qt::WA_TranslucentBackground);
    place(heading, kDisplayLeft, top, 2445, 210, trevano::ControlKind::Label);
    return heading;
}

void Reckonpad::buildDisplays() {
    // Each heading sits 195 twips above its display: 180 and 375, 1095 and 1290, 2040 and 2235.
    Label1 = addHeading("Label1", QStringLiteral("Fractional Inches"), 180);
    FRACS = addDisplay("FRACS", 375, 2460);
    Label2 = addHeading("Label2", QStringLiteral("Decimal Inches"), 1095);
    DECIMALL = addDisplay("DECIMALL", 1290, 2430);
    Label3 = addHeading("Label3", QStringLiteral("Millimeters"), 2040);
    MM = addDisplay("MM", 2235, 2430);
}

void Reckonpad::buildKeypad() {
    const QFont digitFont = CourierFont(9.75, true);
    const QFont starFont = CourierFont(9.75, false);
    const QFont memoryFont = CourierNewFont(9.75, false);
    const QFont backFont = CourierNewFont(9, true);
    const QFont smallFont = CourierNewFont(8.25, false);
    const auto& c = kColumn;
    const auto& r = kRow;

    clear = addButton("clear", QStringLiteral("C"), memoryFont, c[0], r[0]);
    clrentry = addButton("clrentry", QStringLiteral("CE"), memoryFont, c[1], r[0]);
    divide = addButton("divide", QStringLiteral("/"), digitFont, c[2], r[0]);
    mult = addButton("mult", QStringLiteral("*"), starFont, c[3], r[0]);
    back = addButton("back", QStringLiteral("<<"), backFont, c[4], r[0]);

    memclr = addButton("memclr", QStringLiteral("MC"), memoryFont, c[0], r[1]);
    seven = addButton("seven", QStringLiteral("7"), digitFont, c[1], r[1]);
    eight = addButton("eight", QStringLiteral("8"), digitFont, c[2], r[1]);
    nine = addButton("nine", QStringLiteral("9"), digitFont, c[3], r[1]);
    minus = addButton("minus", QStringLiteral("-"), digitFont, c[4], r[1]);

    memtotal = addButton("memtotal", QStringLiteral("MR"), memoryFont, c[0], r[2]);
    four = addButton("four", QStringLiteral("4"), digitFont, c[1], r[2]);
    five = addButton("five", QStringLiteral("5"), digitFont, c[2], r[2]);
    six = addButton("six", QStringLiteral("6"), digitFont, c[3], r[2]);
    // "+" is 795 tall, spanning two rows: 420 between r[2] and r[3] plus 375.
    plus = addButton("plus", QStringLiteral("+"), digitFont, c[4], r[2], 375, 795);

    memplus = addButton("memplus", QStringLiteral("M+"), memoryFont, c[0], r[3]);
    one = addButton("one", QStringLiteral("1"), digitFont, c[1], r[3]);
    two = addButton("two", QStringLiteral("2"), digitFont, c[2], r[3]);
    three = addButton("three", QStringLiteral("3"), digitFont, c[3], r[3]);

    memminus = addButton("memminus", QStringLiteral("M-"), memoryFont, c[0], r[4]);
    // "0" is 795 wide, spanning two columns: 420 between c[1] and c[2] plus 375.
    zero = addButton("zero", QStringLiteral("0"), digitFont, c[1], r[4], 795, 375);
    dec = addButton("dec", QStringLiteral("."), digitFont, c[3], r[4]);
    // "=" is 780 tall: 405 between r[4] and r[5] plus 375.
    equals = addButton("equals", QStringLiteral("="), digitFont, c[4], r[4], 375, 780);

    FRACBUTT = addButton("FRACBUTT", QStringLiteral("A b/c"), smallFont, c[0], r[5], 795, 375);
    // 3780 is not a column edge. It sits 60 twips right of "A b/c", which ends at 2925 + 795 =
    // 3720.
    SPCE = addButton("SPCE", QStringLiteral("Space"), smallFont, 3780, r[5], 795, 375);
}

void Reckonpad::buildModeRow() {
    const QFont modeFont = CourierNewFont(8.25, true);
    const QFont commandFont = CourierNewFont(9.75, true);
    fracin = addButton("fracin", QStringLiteral("Fractional"), modeFont, 240, 2790, 1335, 255);
    decin = addButton("decin", QStringLiteral("Decimal"), modeFont, 1965, 2790, 1335, 255);
    milli = addButton("milli", QStringLiteral("Millimeters"), modeFont, 3660, 2790, 1335, 255);
    Command1 = addButton("Command1", QStringLiteral("HELP"), commandFont, 2175, 3165, 915, 270);
    Command2 = addButton("Command2", QStringLiteral("off"), commandFont, 4365, 3165, 795, 375);
    // The window's default button; it has no Enter of its own here, since the
    // key buttons take Enter for "=".
    decin->setDefault(true);
}

void Reckonpad::orderFocus() {
    const QWidget* order[] = {fracin, decin,  milli, memtotal, memplus, memminus, clear, clrentry, back,
                              divide, mult,   minus, plus,     equals,  dec,      zero,  one,      two,
                              three,  four,   five,  six,      seven,   eight,    nine,  memclr,   SPCE,
                              FRACBUTT, Command1, Command2};
    // Linking each neighbouring pair makes Tab follow the listed order; the loop starts at 1
    // because each link needs a predecessor.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

void Reckonpad::connectClicks() {
    keyButtons_ = {
        {zero, Key::zero},         {one, Key::one},          {two, Key::two},           {three, Key::three},
        {four, Key::four},         {five, Key::five},        {six, Key::six},           {seven, Key::seven},
        {eight, Key::eight},       {nine, Key::nine},        {dec, Key::dec},           {SPCE, Key::SPCE},
        {FRACBUTT, Key::FRACBUTT}, {back, Key::back},        {plus, Key::plus},         {minus, Key::minus},
        {mult, Key::mult},         {divide, Key::divide},    {equals, Key::equals},     {clear, Key::clear},
        {clrentry, Key::clrentry}, {memclr, Key::memclr},    {memtotal, Key::memtotal}, {memplus, Key::memplus},
        {memminus, Key::memminus}, {fracin, Key::fracin},    {decin, Key::decin},       {milli, Key::milli},
    };
    // key = key copies the bound key into each lambda, so every button presses its own key.
    for (const auto& [button, key] : keyButtons_)
        connect(button, &QPushButton::clicked, this, [this, key = key] { click(key); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// Every key button carries the key map, so the keyboard works through
// whichever of them has the focus. A key the map handles is consumed, so the
// focused button is not pressed by it as well.
void Reckonpad::connectKeyboard() {
    for (const auto& entry : keyButtons_) {
        trevano::CommandButton* button = entry.first;
        // Only the "1" button gets FocusedButton::one, which switches the two rows of the map that
        // depend on focus.
        const FocusedButton focus = button == one ? FocusedButton::one : FocusedButton::other;
        trevano::OnKeyDown(button, [this, focus](QKeyEvent& event) {
            int keyCode = KeyCodeOf(event);
            // Negative codes go back unhandled, so Tab and Alt or Meta combinations keep their
            // usual effect.
            if (keyCode < 0) return false;
            const bool handled = HandleKeyPress(calculator_, keyCode, focus);
            // The widgets are refreshed only when the map made at least one click.
            if (handled) showState();
            return handled;
        });
    }
}

void Reckonpad::click(Key key) {
    calculator_.press(key);
    showState();
}

void Reckonpad::showState() {
    FRACS->setText(QString::fromStdString(calculator_.FRACS()));
    DECIMALL->setText(QString::fromStdString(calculator_.DECIMALL()));
    MM->setText(QString::fromStdString(calculator_.MM()));
    // ControlsForMode picks the enabled controls from the current mode letter; mode buttons,
    // displays and mode-specific keys follow it.
    const ModeControls enabled = ControlsForMode(calculator_.state().InputMode);
    fracin->setEnabled(enabled.fracin);
    decin->setEnabled(enabled.decin);
    milli->setEnabled(enabled.milli);
    FRACS->setEnabled(enabled.FRACS);
    DECIMALL->setEnabled(enabled.DECIMALL);
    MM->setEnabled(enabled.MM);
    dec->setEnabled(enabled.dec);
    SPCE->setEnabled(enabled.SPCE);
    FRACBUTT->setEnabled(enabled.FRACBUTT);
}

void Reckonpad::Command1_Click() {
    // With an empty callback, HELP does nothing.
    if (openHelp_) openHelp_();
}

void Reckonpad::Command2_Click() { close(); }

void Reckonpad::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The dark teal fill covers any part of the window the 439 x 277 picture does not reach, and
    // the whole window if the picture is null.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.drawPixmap(0, 0, background_);
}

}  // namespace reckonpad
