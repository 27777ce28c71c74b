// A display of the calculator: a read-only label, white with a single-line
// border. An entry wider than the display shows its end, where typing goes on;
// the label's text is always the whole entry.
#pragma once

#include <QLabel>

namespace reckonpad {

class DisplayLabel : public QLabel {
    Q_OBJECT
public:
    explicit DisplayLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace reckonpad
