#pragma once
// A command button as the old toolkit had it: pressed by the mouse, by Enter
// or Space while it has the focus, or by its access key, it takes the focus
// first, so the box being left stores its value before the click runs.
// It may carry a picture beside its caption.

#include <QPushButton>

namespace trevano {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace trevano
