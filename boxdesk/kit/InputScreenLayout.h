#pragma once
// The layout of the overhead and stack-of-drawers screens: captioned boxes
// in columns, the notes row and the row of buttons.

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <string_view>

namespace trevano {

class CommandButton;
class Form;
class InputScreen;

// Caption + box rows in twips, top to bottom; the captions are the table's.
struct BoxColumn {
    InputScreen& screen;
    double captionLeft, boxLeft, top;
    double captionWidth = 2700, boxWidth = 1440, rowHeight = 435;
    int row = 0;
    // The table's box of that name with its caption ("lab" + name).
    QLineEdit* add(std::string_view name);
    // A caption of another control at the place of the next row.
    QLabel* caption(const char* name, const QString& text);
    double nextTop() const { return top + row * rowHeight; }
};

// "Cabinet Notes:" over the notes box, across the screen at the given top.
QLineEdit* AddNotesRow(InputScreen& screen, double top);

// The button row: New Cabinet, Help, the cabinet's own standards (named as
// on each screen), Exit, and Produce Cutlist, disabled until that cut list
// exists.
struct InputScreenButtons {
    CommandButton* butNEWCAB;
    CommandButton* SSCommand2;  // Help
    CommandButton* standards;   // Modify This Cabinet's Standards
    CommandButton* EXIT;
    CommandButton* PRDCLIST;
};
InputScreenButtons AddInputScreenButtons(InputScreen& screen, const char* standardsName, const QString& cutlistNote);

// A grey 3-D button, placed in twips.
CommandButton* InputScreenButton(Form& form, const char* name, const QString& caption, double left, double top,
                                 double width, double height);

}  // namespace trevano
