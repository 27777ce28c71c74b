#pragma once
// The option buttons of the job and standards screens, as the old toolkit
// had them: a click (or Space) always leaves an option set (it never clears
// it), and setting one clears the others of its group; clearing one leaves
// them as they are, so a group may have none set. A plain button beside an
// option carries its caption and inverts it when clicked. Only these clicks
// and keys change an option: the focus coming or going never does.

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

protected:
    void nextCheckState() override;
};

// Setting one option of the group clears the others.
void MakeOptionGroup(std::initializer_list<OptionButton*> options);

// The plain button beside an option carries its caption: a click on it
// inverts the option, and the option, which shows no text of its own, takes
// the caption as the name a screen reader says for it.
void SetCaptionButton(OptionButton* option, QAbstractButton* captionButton);

}  // namespace trevano
