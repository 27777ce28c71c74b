#pragma once
// The option buttons of the job and standards screens, as the old toolkit
// had them: a click always leaves an option set (it never clears it), and
// setting one clears the others of its group; clearing one leaves them as
// they are, so a group may have none set. A plain button beside an option
// carries its caption and inverts it when clicked.

#include <QRadioButton>
#include <initializer_list>

class QAbstractButton;

namespace trevano {

class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    bool value() const { return isChecked(); }
    void setValue(bool set) { setChecked(set); }
    void invert() { setChecked(!isChecked()); }

    // The option inverts itself whenever it gets the focus from another
    // control of its window (by Tab, by a click, or given by the program);
    // a click on it still ends with it set, because the click sets it after
    // the inversion. Getting the focus back with its window is no inversion.
    void setInvertsOnFocus(bool inverts) { invertsOnFocus_ = inverts; }

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool invertsOnFocus_ = false;
};

// Setting one option of the group clears the others.
void MakeOptionGroup(std::initializer_list<OptionButton*> options);

// A click on the caption button inverts the option beside it.
void InvertOnClick(QAbstractButton* captionButton, OptionButton* option);

}  // namespace trevano
