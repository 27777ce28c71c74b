#include "OptionButton.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <vector>

namespace trevano {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // The group is ours (MakeOptionGroup), so an option can be cleared.
    setAutoExclusive(false);
}

void OptionButton::nextCheckState() { setChecked(true); }

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (invertsOnFocus_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) invert();
}

void MakeOptionGroup(std::initializer_list<OptionButton*> options) {
    const std::vector<OptionButton*> group(options);
    for (OptionButton* option : group)
        QObject::connect(option, &QAbstractButton::toggled, option, [option, group](bool set) {
            if (!set) return;
            for (OptionButton* other : group)
                if (other != option) other->setChecked(false);
        });
}

void InvertOnClick(QAbstractButton* captionButton, OptionButton* option) {
    QObject::connect(captionButton, &QAbstractButton::clicked, option, [option] { option->invert(); });
}

}  // namespace trevano
