#include "BASESTDS.h"

#include <QCloseEvent>
#include <QFocusEvent>

#include "boxdesk/kit/BoxdeskArt.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "boxdesk/kit/InputBoxRules.h"
#include "boxdesk/kit/InputScreen.h"
#include "boxdesk/kit/ShopStandardsFile.h"
#include "boxdesk/logic/SaveShopStandards.h"
#include "platform/Events.h"
#include "platform/InputBoxes.h"
#include "platform/ScreenPlace.h"
#include "platform/TitleStrip.h"
#include "platform/Twips.h"

namespace trevano {

namespace {

// Layout of the form, in twips.
constexpr double kClientWidth = 9840;
constexpr double kStripHeight = 780;
constexpr double kTabLeft = 120, kTabTop = 900, kTabWidth = 9600, kTabHeight = 6450;
constexpr double kButtonTop = kTabTop + kTabHeight + 120, kButtonWidth = 1800, kButtonHeight = 495;
constexpr double kClientHeight = kButtonTop + kButtonHeight + 120;

const QColor kLabelColour = ColorFromBgr(0x00800000);  // dark blue

// A name box selects nothing when it gets the focus, also when Tab brings
// it there: the caret stays where it was.
//
// A name fills more than the box shows (25 characters and more in a box
// about 20 wide in its font), and a box scrolls to keep its caret in view:
// with the caret at the end, as typing or a filled text leaves it, the box
// would show the name's end and hide its first letters. So whenever the box
// is not being edited (filled, or left for another control of the editor)
// its caret goes to the start and it shows the name from its first
// character. Another window taking the focus for a moment leaves the caret
// where the user was typing.
class NameBox final : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason)
            return QLineEdit::focusInEvent(event);
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) home(false);
    }
};

QFont EditorFont() { return CourierNewFont(9.75); }

}  // namespace

BASESTDS::BASESTDS(BoxdeskApp& app) : app_(app) {
    applyDesign({"BASESTDS",
                 QStringLiteral("CABINET STANDARDS"),
                 {},
                 {},
                 kClientWidth + kFrameWidthPixels * kTwipsPerPixel,
                 kClientHeight + kFrameHeightPixels * kTwipsPerPixel});
    // Fixed border, no minimise or maximise box. The pages need more room
    // than an input screen has, so the editor keeps its own size when it
    // takes a screen's place; it takes the position and window state.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(size());

    QWidget* strip = MakeTitleStrip(*this, kClientWidth, kStripHeight);
    // The strip's captions take names of their own here: "Label2" and
    // "Label3" are captions of the Base Standards page.
    if (auto* trevano = strip->findChild<QLabel*>(QStringLiteral("Label2"))) trevano->setObjectName("Label1");
    if (auto* kelo = strip->findChild<QLabel*>(QStringLiteral("Label3"))) kelo->setObjectName("Label8");

    STDS = placeNamed(new QTabWidget(this), "STDS", kTabLeft, kTabTop, kTabWidth, kTabHeight);
    std::array<QWidget*, kStandardsPageCount> pages{};
    for (int p = 0; p < kStandardsPageCount; ++p) {
        pages[p] = new QWidget;
        pages[p]->setObjectName(QStringLiteral("STDSPage%1").arg(p));
        STDS->addTab(pages[p], QString::fromUtf8(kStandardsPageCaptions[p].data(), kStandardsPageCaptions[p].size()));
    }
    for (int i = 0; i < kStandardsInputCount; ++i) buildInput(i, pages[StandardsInputs()[i].page]);

    RETURN = placeNamed(new CommandButton(QStringLiteral("RETURN"), this), "RETURN", kTabLeft, kButtonTop, kButtonWidth,
                        kButtonHeight);
    SAVE = placeNamed(new CommandButton(QStringLiteral("SAVE"), this), "SAVE", kTabLeft + kTabWidth - kButtonWidth,
                      kButtonTop, kButtonWidth, kButtonHeight);
    connect(RETURN, &QPushButton::clicked, this, [this] { RETURN_Click(); });
    connect(SAVE, &QPushButton::clicked, this, [this] { SAVE_Click(); });

    SSCommand2 = placeNamed(new CommandButton(QStringLiteral("&Help"), this), "SSCommand2", 150, 150, 1050, 480);
    SSCommand1 = placeNamed(new CommandButton(QString(), this), "SSCommand1", kClientWidth - 150 - 660, 120, 660, 540);
    SSCommand1->setIcon(QIcon(CalculatorPicture(22, 26)));
    SSCommand1->setIconSize(QSize(22, 26));
    SSCommand1->setToolTip(QStringLiteral("Calculator"));
    SSCommand1->setAccessibleName(QStringLiteral("Calculator"));
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    for (CommandButton* b : {RETURN, SAVE, SSCommand1, SSCommand2}) Make3DButton(b, EditorFont());
}

void BASESTDS::buildInput(int index, QWidget* page) {
    const StandardsInput& in = StandardsInputs()[index];
    const QString name = QString::fromUtf8(in.name.data(), in.name.size());

    auto* caption = new QLabel(QString::fromUtf8(in.caption.data(), in.caption.size()), page);
    caption->setObjectName(QString::fromUtf8(in.labelName.data(), in.labelName.size()));
    caption->setFont(EditorFont());
    QPalette pal = caption->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, kLabelColour);
    caption->setPalette(pal);
    place(caption, in.labelLeft, in.box.top + 45, in.labelWidth, 240, ControlKind::Label);
    setDesignFont(caption, 9.75);

    QWidget* control = nullptr;
    if (IsTextInput(in.kind)) {
        const QString design = QString::fromUtf8(in.designText.data(), in.designText.size());
        QLineEdit* edit = in.kind == StandardsInputKind::Name ? new NameBox(design, page) : new QLineEdit(design, page);
        LimitTypedLength(edit, in.kind == StandardsInputKind::Name ? 40 : 12);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFont(EditorFont());
        QPalette boxPal = edit->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            boxPal.setColor(group, QPalette::Base, Qt::white);
            boxPal.setColor(group, QPalette::Text, Qt::black);
        }
        edit->setPalette(boxPal);
        place(edit, in.box.left, in.box.top, in.box.width, in.box.height, ControlKind::TextBox);
        setDesignFont(edit, 9.75);
        control = edit;

        OnEnterKey(edit, [this, index] { enterFrom(index); });
        // EDITDOORTOPOVLY and DoorBotOvly follow the first-key rule too, like
        // every other box of the editor.
        FollowFirstKeyRule(edit, app_.state.FirstKeyFlag);
        if (in.kind == StandardsInputKind::Dimension) {
            SelectTrimmedTextOnFocus(edit, BoxText::ProgramWritten);
            OnLostFocus(edit, [this, edit] {
                const char units = app_.state.StandardsDefaults.Units[0];
                edit->setText(QString::fromStdString(LeaveText(edit->text().toStdString(), units)));
            });
        }
    } else {
        auto* combo = new QComboBox(page);
        for (std::string_view item : ListItems(in.kind)) combo->addItem(QString::fromUtf8(item.data(), item.size()));
        combo->setCurrentIndex(-1);
        combo->setFont(MsSansSerifFont(8.25));
        place(combo, in.box.left, in.box.top, in.box.width, in.box.height, ControlKind::DropDownCombo);
        control = combo;
        connect(combo, &QComboBox::activated, this, [this, index] { listSelected(index); });
        OnEnterKey(combo, [this, index] { enterFrom(index); });
    }
    control->setObjectName(name);
    caption->setBuddy(control);
    if (in.disabledAtDesign) {
        control->setEnabled(false);
        caption->setEnabled(false);
    }
    inputs_[index] = control;
    labels_[index] = caption;
}

QWidget* BASESTDS::input(std::string_view name) const {
    const int i = StandardsInputIndex(name);
    return i < 0 ? nullptr : inputs_[i];
}
QLineEdit* BASESTDS::box(std::string_view name) const { return qobject_cast<QLineEdit*>(input(name)); }
QComboBox* BASESTDS::list(std::string_view name) const { return qobject_cast<QComboBox*>(input(name)); }
QLabel* BASESTDS::label(std::string_view name) const {
    const int i = StandardsInputIndex(name);
    return i < 0 ? nullptr : labels_[i];
}

bool BASESTDS::inputEnabled(std::string_view name) const {
    const QWidget* w = input(name);
    return w && !w->testAttribute(Qt::WA_ForceDisabled);
}

void BASESTDS::fill(const CabinetRecord& source) {
    const StandardsEntries filled = FillEntries(source);
    const auto& table = StandardsInputs();
    for (int i = 0; i < kStandardsInputCount; ++i)
        if (table[i].kind == StandardsInputKind::Dimension)
            static_cast<QLineEdit*>(inputs_[i])->setText(QString::fromStdString(filled[i].text));
    for (std::string_view name : kFillOrderAfterNumbers) {
        const int i = StandardsInputIndex(name);
        if (auto* edit = qobject_cast<QLineEdit*>(inputs_[i])) {
            edit->setText(QString::fromStdString(filled[i].text));
            edit->setCursorPosition(0);  // a name longer than its box shows its start (NameBox)
        } else {
            static_cast<QComboBox*>(inputs_[i])->setCurrentIndex(filled[i].index);
            listSelected(i);
        }
    }
}

StandardsEntries BASESTDS::entries() const {
    StandardsEntries shown;
    for (int i = 0; i < kStandardsInputCount; ++i) {
        if (auto* edit = qobject_cast<QLineEdit*>(inputs_[i]))
            shown[i].text = edit->text().toStdString();
        else
            shown[i].index = static_cast<QComboBox*>(inputs_[i])->currentIndex();
        // A disabled page disables the inputs on it too.
        shown[i].editable = inputs_[i]->isEnabledTo(this);
    }
    return shown;
}

void BASESTDS::listSelected(int index) {
    const StandardsInput& in = StandardsInputs()[index];
    const int selection = static_cast<QComboBox*>(inputs_[index])->currentIndex();
    if (in.kind == StandardsInputKind::Units) {
        if (const char units = UnitsOfSelection(selection))
            SetText(app_.state.StandardsDefaults.Units, std::string(1, units));
        return;
    }
    if (in.kind != StandardsInputKind::Construction || selection < 0) return;
    for (const ConstructionRule& rule : kConstructionRules) {
        if (rule.list != in.name) continue;
        for (std::string_view dependent : rule.boxes)
            if (!dependent.empty()) setInputAvailable(StandardsInputIndex(dependent), selection == 1);
    }
}

void BASESTDS::applyConstructionRules() {
    for (const ConstructionRule& rule : kConstructionRules) listSelected(StandardsInputIndex(rule.list));
}

void BASESTDS::setInputAvailable(int index, bool available) {
    inputs_[index]->setEnabled(available);
    labels_[index]->setEnabled(available);
}

void BASESTDS::setRestricted(const ModeRestrictions& restrictions, bool restricted) {
    for (int page : restrictions.disabledPages) STDS->setTabEnabled(page, !restricted);
    for (std::string_view name : restrictions.disabledInputs) setInputAvailable(StandardsInputIndex(name), !restricted);
}

void BASESTDS::enterFrom(int index) {
    const StandardsInput& in = StandardsInputs()[index];
    if (in.enter == EnterRule::Branch) {
        const int construction = list(in.branchList)->currentIndex();
        if (construction == 0 && saveShown()) SAVE->setFocus(Qt::OtherFocusReason);
        if (construction == 1) focusInput(StandardsInputIndex(in.successor));
        return;
    }
    if (in.successor == "SAVE") {
        if (saveShown()) SAVE->setFocus(Qt::OtherFocusReason);
        return;
    }
    const int next = StandardsInputIndex(in.successor);
    if (in.enter == EnterRule::Guarded && !inputEnabled(in.successor)) return;
    focusInput(next);
}

void BASESTDS::focusInput(int index) {
    // A box on another page cannot take the focus while its page is hidden,
    // so that page comes to the front.
    const int page = StandardsInputs()[index].page;
    if (STDS->currentIndex() != page && STDS->isTabEnabled(page)) STDS->setCurrentIndex(page);
    inputs_[index]->setFocus(Qt::OtherFocusReason);
}

void BASESTDS::reportInvalid(int index) {
    const StandardsInput& in = StandardsInputs()[index];
    STDS->setCurrentIndex(in.page);
    inputs_[index]->setFocus(Qt::OtherFocusReason);
    app_.services.messages.exclamation(QString::fromStdString(InvalidValueMessage(in)), QStringLiteral("DATA ERROR"));
}

void BASESTDS::SAVE_Click() {
    const SaveOutcome outcome =
        SaveShopStandards(entries(), StandardsSaveBuffer, ShopStandardsPath(app_.services.paths));
    switch (outcome.kind) {
    case SaveOutcome::InvalidValue:
        reportInvalid(outcome.invalidInput);
        break;
    case SaveOutcome::WriteFailed:
        ReportFileNotSaved(app_.services.messages);
        break;
    case SaveOutcome::Saved:
        app_.services.messages.exclamation(QStringLiteral("CABINET STANDARDS HAVE BEEN SAVED."));
        break;
    }
}

void BASESTDS::RETURN_Click() {
    BoxdeskState& state = app_.state;
    const StandardsCaller caller = state.StandardsCaller;
    if (caller == StandardsCaller::Shop) {
        state.StandardsCaller = StandardsCaller::None;
        ShowInFront(app_.selectionScreen());
        hide();
        return;
    }
    // Every numeric box is read before anything is written: one that cannot
    // be read is pointed at and the cabinet keeps all its values. One that
    // the mode disables keeps the cabinet's stored value instead, as the
    // user cannot reach it to correct it.
    if (const std::optional<int> bad =
            ReadEntriesInto(entries(), state.CurrentCabinet, UnreadableWhenDisabled::KeepStored)) {
        reportInvalid(*bad);
        return;
    }
    if (InputScreenOf(caller)) {
        state.StandardsCaller = StandardsCaller::None;
        setRestricted(RestrictionsFor(caller, Trimmed(state.CurrentCabinet.CabinetType)), false);
        SAVE->show();
    }
    // The cabinet's input screen where it was, its boxes refilled from the
    // cabinet (the length in the plain form), the focus on its cut list
    // button.
    InputScreen& screen = app_.inputScreen(InputScreenFor(state.CurrentCabinet));
    screen.fillFromCabinet(LengthForm::Plain);
    ShowInFront(screen);
    screen.focusProduceCutlist();
    hide();
}

void BASESTDS::SSCommand1_Click() { app_.services.launcher.start(QStringLiteral("RECKONPAD.EXE")); }

void BASESTDS::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    applyConstructionRules();
}

void BASESTDS::closeEvent(QCloseEvent* event) {
    // Nothing is saved or written back. A cabinet mode goes back to its
    // input screen, so the cabinet being designed is not left hidden; the
    // shop mode goes back to the selection screen.
    const std::optional<InputScreenKind> kind = InputScreenOf(app_.state.StandardsCaller);
    ShowInFront(kind ? static_cast<Form&>(app_.inputScreen(*kind)) : app_.selectionScreen());
    Form::closeEvent(event);
}

}  // namespace trevano
