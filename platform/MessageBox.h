#pragma once
// The modal message box of the suite: exclamation icon, OK button.

#include <QString>

namespace trevano {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // An empty title shows the program's name.
    virtual void exclamation(const QString& text, const QString& title = QString()) = 0;
};

// What every failed write shows: "THE FILE COULD NOT BE SAVED.", and never
// a success message.
void ReportFileNotSaved(MessageBox& messages);

class QtMessageBox final : public MessageBox {
public:
    void exclamation(const QString& text, const QString& title) override;
};

}  // namespace trevano
