/*
 * Holds the machinery the input screens share. Each box added by name is looked up in the table
 * for the screen's kind and kept in boxes_ with its spec; wireBoxes later hooks up focus, Enter,
 * Tab and leaving from that spec. Leaving a box stores its value in CurrentCabinet by the box's
 * kind, then updates the kick group and calls the screen's boxLeft hook. Filling and emptying walk
 * boxes_ and then call the screen's hooks. Button actions run a check list through passes, which
 * shows any failure and moves the focus; closing_ stops all leave rules once the window goes.
 */
#include "InputScreen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "InputBoxRules.h"
#include "SaveCabinetFile.h"
#include "boxdesk/logic/ComputedPartsCheck.h"
#include "boxdesk/logic/InputBoxEntries.h"
#include "boxdesk/logic/InputChecks.h"
#include "common/TextRules.h"
#include "platform/Events.h"
#include "platform/FormScaling.h"
#include "platform/InputBoxes.h"
#include "platform/ScreenPlace.h"

namespace trevano {

namespace {

// Copies the table name byte for byte as Latin-1, for findChild's object-name lookup.
QString NameOf(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

}  // namespace

InputScreen::InputScreen(BoxdeskApp& app, InputScreenKind kind) : app_(app), kind_(kind) {}

InputScreen::~InputScreen() {
    // The window goes with its boxes: no leave rule runs on the way out.
    closing_ = true;
    // Clearing the focus fires the focused box's lost-focus handler, which returns at once because
    // closing_ is already set.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
}

// A linear search in the order the boxes were added, so the first box with the name wins.
QLineEdit* InputScreen::box(std::string_view name) const {
    for (const auto& [spec, box] : boxes_)
        if (spec->name == name) return box;
    return nullptr;
}

QLineEdit* InputScreen::addBox(std::string_view name, QWidget* parent, double left, double top, double width,
                               double height) {
    // The spec pointer is kept in boxes_ and captured by reference in the wiring lambdas, so it
    // must stay valid as long as the screen.
    const InputBox* spec = FindInputBox(kind_, name);
    Q_ASSERT(spec);
    auto* box = placeNamed(new QLineEdit(parent), spec->name.data(), left, top, width, height, ControlKind::TextBox);
    // The limit holds for typing only: a filled or re-shown text longer than
    // it (" 1.234568E+07") stays whole, so that leaving the box reads it all.
    LimitTypedLength(box, spec->maxLength);
    boxes_.emplace_back(spec, box);
    return box;
}

QLabel* InputScreen::addCaption(std::string_view boxName, const char* labelName, QWidget* parent, double left,
                                double top, double width, double height) {
    const InputBox* spec = FindInputBox(kind_, boxName);
    Q_ASSERT(spec);
    auto* label =
        placeNamed(new QLabel(QString::fromUtf8(spec->caption.data(), qsizetype(spec->caption.size())), parent),
                   labelName, left, top, width, height, ControlKind::Label);
    // A buddy is set only when the box was added before its caption.
    if (QLineEdit* b = box(boxName)) label->setBuddy(b);
    return label;
}

void InputScreen::setKickControls(KickControls kick, KickLengthFocus focus, KickSideTrigger trigger) {
    kick_ = kick;
    // Until this runs, kick_ stays default-constructed; every rule below that tests kick_ is
    // skipped while it tests false.
    BindKickSides(app_.state.CurrentCabinet, kick_, focus, trigger);
}

void InputScreen::wireBoxes() {
    for (const auto& [spec, box] : boxes_) wireBox(*spec, box);
}

void InputScreen::highlightWhileFocused(QWidget* box, std::function<void(bool shown)> highlight) {
    OnGotFocus(box, [highlight] { highlight(true); });
    OnLostFocus(box, [this, highlight] {
        if (!closing_) highlight(false);
    });
}

void InputScreen::wireBox(const InputBox& spec, QLineEdit* box) {
    // The cabinet id and the notes keep what was typed, blanks and all.
    const bool freeText = spec.kind == InputBoxKind::Id || spec.kind == InputBoxKind::Notes;
    SelectTrimmedTextOnFocus(box, freeText ? BoxText::FreeText : BoxText::ProgramWritten);
    if (!spec.successor.empty() || spec.successorRule) {
        // The successor is looked up again on every Enter or Tab, because a successor rule can
        // name a different box for the current cabinet. A name with no matching child gives
        // nullptr.
        auto successor = [this, &spec]() -> QWidget* {
            return findChild<QWidget*>(NameOf(SuccessorOf(spec, app_.state.CurrentCabinet)));
        };
        MoveFocusOnEnter(box, successor);
        if (spec.tabMovesOn) {
            OnKeyDown(box, [successor](QKeyEvent& key) {
                // Only a plain Tab is taken over, with the keypad flag ignored. Shift+Tab and
                // other keys return false, so normal handling goes on; Tab is consumed even when
                // there is no successor.
                if (key.key() != Qt::Key_Tab || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
                if (QWidget* next = successor()) next->setFocus(Qt::TabFocusReason);
                return true;
            });
        }
    }
    // The notes are never emptied by the first key, and leaving them does
    // nothing to the rule.
    if (spec.kind != InputBoxKind::Notes) FollowFirstKeyRule(box, app_.state.FirstKeyFlag);
    // The value is stored before the kick group and boxLeft run, so both see the new value.
    OnLostFocus(box, [this, &spec, box] {
        if (closing_) return;
        leaveBox(spec, box);
        // The kick height decides whether the kick group shows.
        if (kick_ && std::holds_alternative<float CabinetRecord::*>(spec.field) &&
            std::get<float CabinetRecord::*>(spec.field) == &CabinetRecord::KickHeight)
            ShowKickGroup(kick_, app_.state.CurrentCabinet);
        boxLeft(spec);
    });
}

void InputScreen::leaveBox(const InputBox& spec, QLineEdit* box) {
    BoxdeskState& state = app_.state;
    CabinetRecord& cabinet = state.CurrentCabinet;
    switch (spec.kind) {
    case InputBoxKind::Dimension:
        LeaveDimensionBox(box, cabinet, std::get<float CabinetRecord::*>(spec.field));
        break;
    case InputBoxKind::Id:
        // Stored trimmed; the box keeps what was typed.
        StoreFieldText(cabinet.*std::get<FixedText<12> CabinetRecord::*>(spec.field), box->text());
        break;
    case InputBoxKind::Notes:
        StoreFieldText(cabinet.*std::get<FixedText<150> CabinetRecord::*>(spec.field), box->text());
        break;
    case InputBoxKind::DimensionStoredAsShown: {
        float CabinetRecord::*field = std::get<float CabinetRecord::*>(spec.field);
        LeaveDimensionBox(box, cabinet, field);
        // After the normal dimension rule, the shown text is read back. The stored value is then
        // what that text reads as, not the typed number.
        ShownDimension shown = RereadShownDimension(box->text().toStdString());
        cabinet.*field = shown.value;
        box->setText(QString::fromStdString(shown.text));
        break;
    }
    case InputBoxKind::Count: {
        const std::int16_t count = ReadCountEntry(box->text().toStdString());
        cabinet.*std::get<std::int16_t CabinetRecord::*>(spec.field) = count;
        box->setText(QString::fromStdString(DecimalText(int{count})));
        break;
    }
    }
}

void InputScreen::fillFromCabinet(LengthForm lengthForm) {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    for (const auto& [spec, box] : boxes_)
        if (spec->fill != InputBoxFill::NotFilled)
            box->setText(QString::fromStdString(InputBoxText(*spec, cabinet, lengthForm)));
    afterFill();
}

void InputScreen::emptyNewCabinetBoxes() {
    for (const auto& [spec, box] : boxes_)
        if (spec->emptiedForNewCabinet) box->clear();
    newCabinetStarted();
}

void InputScreen::showLoadedCabinet() {
    if (kick_) FillKickControls(kick_, app_.state.CurrentCabinet);
}

void InputScreen::applyRepaintRules() {
    if (kick_) ShowKickGroup(kick_, app_.state.CurrentCabinet);
}

void InputScreen::showEvent(QShowEvent* event) {
    // The rules run before Form's own show handling, so the kick group is already right when the
    // window appears.
    applyRepaintRules();
    Form::showEvent(event);
}

void InputScreen::changeEvent(QEvent* event) {
    // Restoring or maximising the window sends WindowStateChange, which applies the rules again.
    if (event->type() == QEvent::WindowStateChange) applyRepaintRules();
    Form::changeEvent(event);
}

bool InputScreen::passes(InputCheckList checks) {
    const CabinetRecord& cabinet = app_.state.CurrentCabinet;
    const auto textOf = [this](std::string_view name) {
        const QLineEdit* b = box(name);
        return b ? b->text().toStdString() : std::string();
    };
    // A box missing from this screen gives the checks an empty text.
    const std::string lengthText = textOf("CABLGTH"), idText = textOf("CABID");
    const bool ticked = kick_ && (kick_.left->isChecked() || kick_.right->isChecked());
    const auto failure = checks({lengthText, idText, ticked, cabinet.KickExtension, cabinet.RemainingDrawers});
    if (!failure) return true;
    refuse(*failure);
    return false;
}

bool InputScreen::computedPartsExist() {
    const auto failure = CheckComputedParts(app_.state.CurrentCabinet, app_.state.PartSizes);
    if (!failure) return true;
    refuse(*failure);
    return false;
}

void InputScreen::refuse(const InputCheckFailure& failure) {
    app_.services.messages.exclamation(
        QString::fromUtf8(failure.message.data(), qsizetype(failure.message.size())),
        QString::fromLatin1(kDataErrorTitle.data(), qsizetype(kDataErrorTitle.size())));
    QWidget* focus = box(failure.focus);
    if (focus && focus == kick_.length && (!focus->isVisibleTo(this) || !focus->isEnabled())) focus = box("KICKHGT");
    if (focus) focus->setFocus(Qt::OtherFocusReason);
}

void InputScreen::focusProduceCutlist() {
    // Only a child named PRDCLIST takes the focus; without one the focus stays where it is.
    if (auto* produceCutlist = findChild<QWidget*>(QStringLiteral("PRDCLIST")))
        produceCutlist->setFocus(Qt::OtherFocusReason);
}

void InputScreen::newCabinet() {
    // The record is cleared before the handover, so the selection screen and later screens start
    // from a cleared cabinet.
    ClearCabinetRecord(app_.state.CurrentCabinet);
    if (kick_) ClearKickControls(kick_);
    Form& selection = app_.selectionScreen();
    HandOverTo(*this, selection);
}

void InputScreen::leaveThroughExitDialog() {
    hide();
    app_.showExitDialog();
}

void InputScreen::showHelp() { app_.showHelp(); }

void InputScreen::startCalculator() {
    app_.services.launcher.start(app_.services.paths.file(QStringLiteral("RECKONPAD.EXE")));
}

void InputScreen::saveCabinetFile() {
    QLineEdit* id = cabId();
    // Any result but Cancelled, failure included, puts the focus back on the id box.
    if (SaveCurrentCabinet(app_, id->text()) != CabinetSaveResult::Cancelled) id->setFocus(Qt::OtherFocusReason);
}

void InputScreen::openOwnStandards() { app_.openCabinetStandards(kind_); }

void InputScreen::viewElevation(const std::function<void()>& prepare) {
    // The base screen runs its elevation checks; the drawer and overhead screens reuse their
    // cut-list checks.
    const InputCheckList checks = kind_ == InputScreenKind::Base      ? CheckBaseBeforeElevation
                                  : kind_ == InputScreenKind::Drawers ? CheckDrawerStackBeforeCutlist
                                                                      : CheckOverheadBeforeCutlist;
    if (!passes(checks)) return;
    // A failed check returns before prepare, so prepare never runs for a refused cabinet.
    if (prepare) prepare();
    app_.showElevation(*this);
}

void InputScreen::closeEvent(QCloseEvent* event) {
    // Set before the window hides for the exit dialog, so lost-focus handlers fired by hiding
    // store nothing.
    closing_ = true;
    leaveThroughExitDialog();
    Form::closeEvent(event);
}

InputScreen& ShowCabinetInputScreen(BoxdeskApp& app) {
    // The screen is chosen from the current cabinet's type, not from the last screen shown.
    InputScreen& screen = app.inputScreen(InputScreenFor(app.state.CurrentCabinet));
    ShowInFront(screen);
    return screen;
}

}  // namespace trevano
