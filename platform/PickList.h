#pragma once
// A list of the job screens from which one entry is picked (the file list,
// the job list): one entry at most is selected, and the keyboard reaches
// every entry. Tab into a list with nothing picked makes no entry current
// unseen, so the first arrow key picks the first entry, also when the list
// holds only one.

#include <QListWidget>

namespace trevano {

class PickList : public QListWidget {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

}  // namespace trevano
