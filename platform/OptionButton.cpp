/*
 * Radio buttons whose group is kept by hand instead of by Qt's auto-exclusivity, so code can clear
 * an option while a click can only set one.
 */
#include "OptionButton.h"

#include <QAbstractButton>
#include <vector>

namespace trevano {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    // The group is ours (MakeOptionGroup), so an option can be cleared.
    setAutoExclusive(false);
}

// A click on an option that is already set leaves it set instead of toggling it off.
void OptionButton::nextCheckState() { setChecked(true); }

void MakeOptionGroup(std::initializer_list<OptionButton*> options) {
    const std::vector<OptionButton*> group(options);
    for (OptionButton* option : group)
        QObject::connect(option, &QAbstractButton::toggled, option, [option, group](bool set) {
            if (!set) return;
            for (OptionButton* other : group)
                if (other != option) other->setChecked(false);
        });
}

void SetCaptionButton(OptionButton* option, QAbstractButton* captionButton) {
    option->setAccessibleName(captionButton->text());
    // The connection belongs to the option, so it is dropped when the option is destroyed.
    QObject::connect(captionButton, &QAbstractButton::clicked, option, [option] { option->invert(); });
}

}  // namespace trevano
