#pragma once
// What the three input screens (base, stack of drawers, overhead) share: the
// boxes of their table (logic/InputScreenBoxes) with one set of box rules
// (the selection on focus, the first-key rule, Enter to the successor, the
// leave rule of each kind of box), filling from the cabinet, the kick
// controls, and the buttons every input screen has (New Cabinet, Help, the
// calculator, the cabinet's own standards, Exit and the window box).

#include "BoxdeskApp.h"
#include "KickControls.h"
#include "boxdesk/logic/InputChecks.h"
#include "boxdesk/logic/InputScreenBoxes.h"
#include "platform/Form.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace trevano {

class InputScreen : public Form {
    Q_OBJECT
public:
    ~InputScreen() override;

    InputScreenKind kind() const { return kind_; }
    // A box of the screen's table by its name; nullptr for any other name.
    QLineEdit* box(std::string_view name) const;
    QLineEdit* cabId() const { return box("CABID"); }

    // Fills the boxes from CurrentCabinet by the table. Texts are put in
    // directly: no box rule runs. The kick controls and the screen's options
    // are left as they are.
    void fillFromCabinet(LengthForm lengthForm = LengthForm::Dimension);
    // A new cabinet starts with the boxes its table marks empty (and the
    // screen's own options as a new cabinet has them).
    void emptyNewCabinetBoxes();
    // After a saved cabinet filled the boxes: the kick controls follow it
    // (a screen adds what else of it shows).
    virtual void showLoadedCabinet();
    // Gives the focus to the screen's Produce Cutlist button.
    void focusProduceCutlist();
    // What every repaint applies from CurrentCabinet: the kick group shows
    // only with a kick (a screen adds its own rules).
    virtual void applyRepaintRules();

    // The actions of the buttons every input screen has.
    void newCabinet();              // New Cabinet: cleared, back to the selection
    void leaveThroughExitDialog();  // Exit: hidden, the exit dialog shown
    void showHelp();
    // The calculator: "reckonpad" of the program folder, started by its full
    // path; Boxdesk's working folder is never changed.
    void startCalculator();
    void openOwnStandards();
    // Save Cabinet once the checks passed and the computation ran: the file
    // dialog proposes the id box's trimmed text; the id box takes the focus
    // unless the dialog was cancelled.
    void saveCabinetFile();
    // View Elevation: the checks of this kind of screen on its CABLGTH box,
    // its kick sides and the stored cabinet; a failed check shows its message
    // and puts the focus on its box. Otherwise prepare runs (the base screen
    // stores its sink choice, the stack of drawers computes its fronts) and
    // the elevation window takes the screen's place.
    void viewElevation(const std::function<void()>& prepare = {});

    // The box of the table by that name, placed in twips on the parent:
    // named, its typing limited to its length, its design font recorded.
    QLineEdit* addBox(std::string_view name, QWidget* parent, double left, double top, double width, double height);
    // A box's caption label, its text from the table, the box its buddy.
    QLabel* addCaption(std::string_view boxName, const char* labelName, QWidget* parent, double left, double top,
                       double width, double height);

protected:
    InputScreen(BoxdeskApp& app, InputScreenKind kind);

    // The kick-extension controls, for a screen that has them.
    void setKickControls(KickControls kick, KickLengthFocus focus, KickSideTrigger trigger);
    const KickControls& kickControls() const { return kick_; }
    // Wires every box of the table; call once every control that a box
    // names as its successor exists.
    void wireBoxes();
    // A highlight of the reference picture: shown while the box has the
    // focus, removed when the focus leaves it.
    void highlightWhileFocused(QWidget* box, std::function<void(bool shown)> highlight);

    // After a filling from the cabinet (the screen's own options).
    virtual void afterFill() {}
    // After the boxes of a new cabinet were emptied.
    virtual void newCabinetStarted() {}
    // After a box's leave rule stored its value.
    virtual void boxLeft(const InputBox& box) { (void)box; }

    // The checks a button runs before it acts, on the texts of the length and
    // id boxes as they stand, the kick sides (ticked, shown or not) and the
    // stored cabinet. A failed check shows its message with the title "DATA
    // ERROR", then the focus goes to its box (none named leaves it where it
    // is; a kick extension box that is hidden or closed cannot take it: the
    // kick height box, where the user brings the group back, does), and the
    // answer is false.
    using InputCheckList = std::optional<InputCheckFailure> (*)(const InputCheckInput&);
    bool passes(InputCheckList checks);
    // Produce Cutlist's and Save Cabinet's last check, after the others and
    // the computation, before the cut list or the save dialog: a cabinet
    // whose computed sizes give a part of 0 or less (CheckComputedParts) is
    // refused with its "DATA ERROR" message, the focus left where it was,
    // and the answer is false.
    bool computedPartsExist();

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    BoxdeskApp& app_;
    // Set once the window goes: no leave rule runs on the way out.
    bool closing_ = false;

private:
    // Shows the failure's message and moves the focus to its box.
    void refuse(const InputCheckFailure& failure);
    void wireBox(const InputBox& spec, QLineEdit* box);
    void leaveBox(const InputBox& spec, QLineEdit* box);

    InputScreenKind kind_;
    std::vector<std::pair<const InputBox*, QLineEdit*>> boxes_;
    KickControls kick_;
};

// The current cabinet's input screen shown where it was, with the focus:
// where the cut list and the elevation windows go back to.
InputScreen& ShowCabinetInputScreen(BoxdeskApp& app);

}  // namespace trevano
