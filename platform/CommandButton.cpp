/*
 * On its access key or Enter, the button takes the focus and then clicks. It can also paint its
 * caption word-wrapped over a normally styled face.
 */
#include "CommandButton.h"

#include <QKeyEvent>
#include <QShortcutEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace trevano {

CommandButton::CommandButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Not auto-default, so it does not become the dialog's default button when focused; Enter on
    // it is handled in keyPressEvent instead.
    setAutoDefault(false);
}

bool CommandButton::event(QEvent* e) {
    // An ambiguous shortcut, one key shared by several buttons, is left to QPushButton's own
    // handling.
    if (e->type() == QEvent::Shortcut && isEnabled() && isVisible() &&
        !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
        // The access key: take the focus, then click at once.
        setFocus(Qt::ShortcutFocusReason);
        click();
        return true;
    }
    return QPushButton::event(e);
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    // Only an Enter with no modifier clicks; any other key, Space included, goes to QPushButton.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    // Repaints at once so the caption switches between one line and wrapped lines.
    update();
}

void CommandButton::paintEvent(QPaintEvent* event) {
    if (!wordWrap_) {
        QPushButton::paintEvent(event);
        return;
    }
    // The face without its caption, then the caption broken into lines (the
    // "&" of an access key underlines its letter).
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // With the text emptied, drawControl paints only the face and focus frame, and the caption is
    // drawn afterwards into the contents rectangle less 2 pixels on each side.
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace trevano
