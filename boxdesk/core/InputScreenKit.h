#pragma once
// What the overhead and stack-of-drawers input screens share until their
// full designs are built: captioned boxes that store their field of
// CurrentCabinet when left, the kick-extension rule, New Cabinet's return
// to the selection screen and the way out through the exit dialog.

#include "InputBoxRules.h"
#include "common/CabinetRecord.h"
#include "platform/Events.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

namespace trevano {

class Boxdesk;
class CommandButton;
class Form;

// Lays out caption + box rows in twips, top to bottom.
struct BoxColumn {
    Form& form;
    double captionLeft, boxLeft, top;
    double captionWidth = 2700, boxWidth = 1440, rowHeight = 435;
    int row = 0;
    // A caption and a text box of at most maxLength characters.
    QLineEdit* add(const char* name, const QString& caption, int maxLength);
    // The caption and the place of the next row, for another control.
    QLabel* caption(const char* name, const QString& text);
    double nextTop() const { return top + row * rowHeight; }
};

// A dimension box: on leaving it the text is trimmed, filtered and read
//, stored into the field and shown again by the units letter.
void BindDimensionBox(Boxdesk& app, QLineEdit* box, float CabinetRecord::*field);
// A text box: stored trimmed (Windows-1252) into the field when left.
template <std::size_t N>
void BindTextBox(CabinetRecord& cabinet, QLineEdit* box, FixedText<N> CabinetRecord::*field) {
    OnLostFocus(box, [&cabinet, box, field] { StoreFieldText(cabinet.*field, box->text()); });
}
// The stack-of-drawers count: digits only, stored as a whole number.
void BindCountBox(Boxdesk& app, QLineEdit* box, std::int16_t CabinetRecord::*field);

// The kick-extension rule of the two side boxes: ticking one sets the side,
// clears the other and enables the length box; with both clear there is no
// extension. The length box takes the focus always, or only while the
// cabinet has no extension length yet.
enum class KickLengthFocus { Always, WhenNoLength };
void BindKickSides(Boxdesk& app, QCheckBox* left, QCheckBox* right, QLineEdit* length, KickLengthFocus focus);
// New Cabinet's reset of the kick controls: both clear, "0", disabled.
void ClearKickControls(QCheckBox* left, QCheckBox* right, QLineEdit* length);

// "Cabinet Notes:" over the notes box (at most 150 characters), across the
// screen at the given top.
QLineEdit* AddNotesRow(Form& form, double top);

// The button row of the overhead and stack-of-drawers screens: New Cabinet,
// Help, the cabinet's own standards (named as on each screen), Exit, and
// Produce Cutlist, disabled until that cut list exists.
struct InputScreenButtons {
    CommandButton* butNEWCAB;
    CommandButton* SSCommand2;  // Help
    CommandButton* standards;   // Modify This Cabinet's Standards
    CommandButton* EXIT;
    CommandButton* PRDCLIST;
};
InputScreenButtons AddInputScreenButtons(Form& form, const char* standardsName, const QString& cutlistNote);

// A grey 3-D button of the input screens, placed in twips.
CommandButton* InputScreenButton(Form& form, const char* name, const QString& caption, double left, double top,
                                 double width, double height);

// New Cabinet's hand-over back to the selection screen.
void ReturnToSelection(Boxdesk& app, Form& from);
// The exit button and the window box: the screen hides itself and the exit
// dialog is shown.
void LeaveThroughExitDialog(Boxdesk& app, Form& from);
// The help viewer, over the calling screen.
void ShowHelpViewer(Boxdesk& app);

}  // namespace trevano
