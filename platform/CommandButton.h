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

    // A caption too long for one line is broken between words, as the old
    // buttons did.
    void setWordWrap(bool wrap);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool wordWrap_ = false;
};

}  // namespace trevano
