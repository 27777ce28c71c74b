/*
 * Builds and wires the controls the input screens share. BoxColumn lays out caption and text-box
 * rows in twips through Form::place. The Bind functions attach focus-loss handlers that write a
 * box's value into a CurrentCabinet field given as a member pointer. BindKickSides keeps the two
 * kick-side boxes exclusive, and the last helpers move the user among the selection screen, the
 * exit dialog and the help viewer.
 */
#include "InputScreenKit.h"

#include "Boxdesk.h"
#include "BoxdeskLook.h"
#include "InputBoxRules.h"
#include "QUITDILG.h"
#include "SELSCRN.h"
#include "TXTFILE.h"
#include "common/TextRules.h"
#include "platform/CommandButton.h"
#include "platform/Events.h"
#include "platform/Form.h"

#include <QSignalBlocker>

namespace trevano {

// The label is 285 twips tall and starts 30 below the row top, so against a 345-twip box it leaves
// 30 above and 30 below. It does not advance row, so another control can share the row.
QLabel* BoxColumn::caption(const char* name, const QString& text) {
    auto* label = form.place(new QLabel(text, &form), captionLeft, nextTop() + 30, captionWidth, 285,
                             ControlKind::Label);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(CourierNewFont(9.75));
    form.setDesignFont(label, 9.75);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColor(label, 0xFFFFFF);
    return label;
}

// The caption's name is the box name prefixed with "lab", so "CABID" gets "labCABID". Rows step by
// rowHeight: with top 500 and the default 435, row 0 sits at 500 and row 1 at 935.
QLineEdit* BoxColumn::add(const char* name, const QString& captionText, int maxLength) {
    QLabel* label = caption((std::string("lab") + name).c_str(), captionText + QLatin1Char(':'));
    auto* box = form.place(new QLineEdit(&form), boxLeft, nextTop(), boxWidth, 345, ControlKind::TextBox);
    box->setObjectName(QString::fromLatin1(name));
    box->setFont(CourierNewFont(9.75));
    form.setDesignFont(box, 9.75);
    box->setMaxLength(maxLength);
    label->setBuddy(box);
    ++row;
    return box;
}

// The box and member pointer are captured by value, while FirstKeyFlag is shared program state
// passed to both the first-key rule and the leave rule.
void BindDimensionBox(Boxdesk& app, QLineEdit* box, float CabinetRecord::*field) {
    SelectTrimmedTextOnFocus(box);
    EmptyOnFirstKey(box, app.state.FirstKeyFlag);
    OnLostFocus(box, [&app, box, field] {
        LeaveDimensionBox(box, app.state.CurrentCabinet, field, app.state.FirstKeyFlag);
    });
}

void BindCountBox(Boxdesk& app, QLineEdit* box, std::int16_t CabinetRecord::*field) {
    OnLostFocus(box, [&app, box, field] {
        const std::string digits = KeepAllowedChars(box->text().toStdString(), "0123456789");
        // Only digits survive, so a minus sign is dropped and the value is never negative. At most
        // six digits are parsed, which keeps stol in range, and the result is capped at 32767 to
        // fit int16_t. For example, "12a34" gives 1234, "9999999" gives 999999 and then 32767, and
        // an empty box gives 0.
        const long n = digits.empty() ? 0 : std::min(32767L, std::stol(digits.substr(0, 6)));
        app.state.CurrentCabinet.*field = static_cast<std::int16_t>(n);
        box->setText(QString::fromStdString(DecimalText(static_cast<int>(n))));
    });
}

void BindKickSides(Boxdesk& app, QCheckBox* left, QCheckBox* right, QLineEdit* length, KickLengthFocus focus) {
    // Called with the clicked box, its partner and its side letter. The blocker keeps the
    // partner's signals quiet while it is unticked. A NaN KickExtension also fails the > 0 test,
    // so under WhenNoLength it still moves the focus.
    const auto ticked = [&app, left, right, length, focus](QCheckBox* box, QCheckBox* other, const char* side) {
        CabinetRecord& c = app.state.CurrentCabinet;
        if (box->isChecked()) {
            SetText(c.KickExtensionSide, side);
            const QSignalBlocker block(other);
            other->setChecked(false);
            length->setEnabled(true);
            if (focus == KickLengthFocus::Always || !(c.KickExtension > 0)) length->setFocus(Qt::OtherFocusReason);
        } else if (!left->isChecked() && !right->isChecked()) {
            // Disabled first: a length box that had the focus is left (and
            // stores what it held) before the extension is emptied.
            length->setEnabled(false);
            c.KickExtension = 0;
            SetText(c.KickExtensionSide, "");
            length->setText(QStringLiteral("0"));
        }
    };
    // clicked fires on user clicks but not on setChecked, so the blocked unticking above and
    // ClearKickControls never run the rule. Each checkbox, as the context object, ends its
    // connection when it is destroyed.
    QObject::connect(left, &QCheckBox::clicked, left, [=] { ticked(left, right, "L"); });
    QObject::connect(right, &QCheckBox::clicked, right, [=] { ticked(right, left, "R"); });
}

// Changes only the controls, never CurrentCabinet; the blockers keep toggled signals silent while
// both boxes are unticked.
void ClearKickControls(QCheckBox* left, QCheckBox* right, QLineEdit* length) {
    const QSignalBlocker blockLeft(left), blockRight(right);
    left->setChecked(false);
    right->setChecked(false);
    length->setText(QStringLiteral("0"));
    length->setEnabled(false);
}

CommandButton* InputScreenButton(Form& form, const char* name, const QString& caption, double left, double top,
                                 double width, double height) {
    auto* b = form.place(new CommandButton(caption, &form), left, top, width, height);
    b->setObjectName(QString::fromLatin1(name));
    Make3DButton(b, CourierNewFont(9.75));
    return b;
}

// The caption spans top+30 to top+315 and the box starts below it at top+330, both 8880 twips wide
// from 300; BoxColumn is used only for the caption.
QLineEdit* AddNotesRow(Form& form, double top) {
    BoxColumn notes{form, 300, 300, top, 8880, 8880};
    QLabel* labNotes = notes.caption("labNotes", QStringLiteral("Cabinet Notes:"));
    labNotes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* box = form.place(new QLineEdit(&form), 300, top + 330, 8880, 345, ControlKind::TextBox);
    box->setObjectName(QStringLiteral("txtCabNotes"));
    box->setMaxLength(150);
    box->setFont(CourierNewFont(9.75));
    form.setDesignFont(box, 9.75);
    labNotes->setBuddy(box);
    return box;
}

// The first four buttons share the row at 5340, and Produce Cutlist sits alone at 6000. The
// initializers follow the member order of InputScreenButtons.
InputScreenButtons AddInputScreenButtons(Form& form, const char* standardsName, const QString& cutlistNote) {
    InputScreenButtons b{
        InputScreenButton(form, "butNEWCAB", QStringLiteral("New Cabinet"), 300, 5340, 2100, 420),
        InputScreenButton(form, "SSCommand2", QStringLiteral("&Help"), 2550, 5340, 1200, 420),
        InputScreenButton(form, standardsName, QStringLiteral("Modify This Cabinet's Standards"), 3900, 5340, 3900, 420),
        InputScreenButton(form, "EXIT", QStringLiteral("Exit"), 7950, 5340, 1230, 420),
        InputScreenButton(form, "PRDCLIST", QStringLiteral("Produce Cutlist"), 3300, 6000, 2865, 420),
    };
    b.PRDCLIST->setEnabled(false);
    b.PRDCLIST->setToolTip(cutlistNote);
    return b;
}

void ReturnToSelection(Boxdesk& app, Form& from) {
    SELSCRN& selection = app.selscrn();
    HandOverTo(from, selection);
    selection.setFocus();
}

void LeaveThroughExitDialog(Boxdesk& app, Form& from) {
    from.hide();
    QUITDILG& quit = app.quitdilg();
    ShowInFront(quit);
}

void ShowHelpViewer(Boxdesk& app) {
    TXTFILE& help = app.txtfile();
    ShowInFront(help);
    help.setFocus();
}

}  // namespace trevano
