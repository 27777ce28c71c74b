/*
 * Lays out a value box with its caption (AddEntryBox) and gives it the shared focus, Enter and
 * leave behaviour (WireEntryBox); a screen adds all its boxes first, then wires each one.
 */
#include "EntryBoxes.h"

#include "platform/ClassicLook.h"
#include "platform/Events.h"
#include "platform/Form.h"
#include "platform/InputBoxes.h"

namespace trevano {

namespace {

constexpr double kBoxWidth = 1560, kBoxHeight = 315;

}  // namespace

QLineEdit* AddEntryBox(Form& form, QWidget* container, const EntryBoxDesign& d) {
    auto* box =
        form.placeNamed(new QLineEdit(container), d.name, d.left, d.top, kBoxWidth, kBoxHeight, ControlKind::TextBox);
    form.setControlFont(box, CourierNewFont(9.75));
    box->setAlignment(Qt::AlignCenter);
    LimitTypedLength(box, d.typedLimit);
    // The caption sits 30 twips below the box's top and stops 45 twips short of it; e.g. box left
    // 3000, captionLeft 600 gives a width of 3000 - 45 - 600 = 2355.
    auto* caption = form.place(new QLabel(d.caption, container), d.captionLeft, d.top + 30, d.left - 45 - d.captionLeft,
                               270, ControlKind::Label);
    caption->setObjectName(QStringLiteral("%1Caption").arg(QString::fromLatin1(d.name)));
    form.setControlFont(caption, CourierNewFont(9.75));
    SetForeColor(caption, d.captionColour);
    // As the buddy, the caption's mnemonic, when it has one, sends the focus to the box.
    caption->setBuddy(box);
    return box;
}

void WireEntryBox(QLineEdit* box, std::function<QWidget*()> successor, std::function<void()> leaveRule) {
    // Every entry box is rewritten by its leave rule (a size, a count, the
    // ID padded to 8 characters).
    SelectTrimmedTextOnFocus(box, BoxText::ProgramWritten);
    MoveFocusOnEnter(box, std::move(successor));
    OnLostFocus(box, std::move(leaveRule));
}

}  // namespace trevano
