/*
 * Builds the input screens' layout pieces in twips: captioned box rows stacked by BoxColumn, the
 * full-width notes row, and the row of five 3-D buttons wired to the screen's actions. A BoxColumn
 * row's top is its top plus row times rowHeight. add places a box and its caption at that top,
 * then moves to the next row. caption places a caption at the same spot without moving on. Every
 * caption goes through WhiteCaption, so all share one font, right alignment and white text.
 */
#include "InputScreenLayout.h"

#include "BoxdeskLook.h"
#include "InputScreen.h"
#include "platform/CommandButton.h"

#include <string>

namespace trevano {

namespace {

// The shared caption look: Courier New 9.75, right-aligned and vertically centred, in white;
// AddNotesRow overrides the alignment afterwards.
void WhiteCaption(Form& form, QLabel* label) {
    form.setControlFont(label, CourierNewFont(9.75));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetForeColor(label, 0xFFFFFF);
}

}  // namespace

// row is not advanced, so the next add or caption lands at the same top; the caption sits 30 twips
// below the row top and is 285 tall, centring it against a 345-tall box.
QLabel* BoxColumn::caption(const char* name, const QString& text) {
    auto* label = screen.placeNamed(new QLabel(text, &screen), name, captionLeft, nextTop() + 30, captionWidth, 285,
                                    ControlKind::Label);
    WhiteCaption(screen, label);
    return label;
}

QLineEdit* BoxColumn::add(std::string_view name) {
    // For example, top 600 with row 2 and rowHeight 435 puts the box at 600 + 870 = 1470.
    QLineEdit* box = screen.addBox(name, &screen, boxLeft, nextTop(), boxWidth, 345);
    screen.setControlFont(box, CourierNewFont(9.75));
    // A box named "txtDepth" gets the caption "labtxtDepth".
    const std::string labelName = "lab" + std::string(name);
    WhiteCaption(screen, screen.addCaption(name, labelName.c_str(), &screen, captionLeft, nextTop() + 30,
                                           captionWidth, 285));
    // Advanced only after both placements, so the box and its caption share one nextTop().
    ++row;
    return box;
}

CommandButton* InputScreenButton(Form& form, const char* name, const QString& caption, double left, double top,
                                 double width, double height) {
    auto* b = form.placeNamed(new CommandButton(caption, &form), name, left, top, width, height);
    Make3DButton(b, CourierNewFont(9.75));
    return b;
}

QLineEdit* AddNotesRow(InputScreen& screen, double top) {
    // The box sits 330 twips below the given top, under its caption at top + 30; both span 300 to
    // 9180.
    QLineEdit* box = screen.addBox("txtCabNotes", &screen, 300, top + 330, 8880, 345);
    screen.setControlFont(box, CourierNewFont(9.75));
    QLabel* labNotes = screen.addCaption("txtCabNotes", "labNotes", &screen, 300, top + 30, 8880, 285);
    WhiteCaption(screen, labNotes);
    labNotes->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return box;
}

InputScreenButtons AddInputScreenButtons(InputScreen& screen, const char* standardsName, const QString& cutlistNote) {
    // The first four buttons fill 300 to 9180 with 150-twip gaps (300+2100=2400, next at 2550),
    // matching the notes row's edges; Produce Cutlist sits alone at 6000.
    InputScreenButtons b{
        InputScreenButton(screen, "butNEWCAB", QStringLiteral("New Cabinet"), 300, 5340, 2100, 420),
        InputScreenButton(screen, "SSCommand2", QStringLiteral("&Help"), 2550, 5340, 1200, 420),
        InputScreenButton(screen, standardsName, QStringLiteral("Modify This Cabinet's Standards"), 3900, 5340, 3900,
                          420),
        InputScreenButton(screen, "EXIT", QStringLiteral("Exit"), 7950, 5340, 1230, 420),
        InputScreenButton(screen, "PRDCLIST", QStringLiteral("Produce Cutlist"), 3300, 6000, 2865, 420),
    };
    b.PRDCLIST->setEnabled(false);
    b.PRDCLIST->setToolTip(cutlistNote);
    // Each lambda holds the screen by reference, and passing &screen as context ends the
    // connection when the screen is destroyed. Produce Cutlist gets no click handler here.
    QObject::connect(b.butNEWCAB, &QPushButton::clicked, &screen, [&screen] { screen.newCabinet(); });
    QObject::connect(b.SSCommand2, &QPushButton::clicked, &screen, [&screen] { screen.showHelp(); });
    QObject::connect(b.standards, &QPushButton::clicked, &screen, [&screen] { screen.openOwnStandards(); });
    QObject::connect(b.EXIT, &QPushButton::clicked, &screen, [&screen] { screen.leaveThroughExitDialog(); });
    return b;
}

}  // namespace trevano
