#pragma once
// BASESTDS: the cabinet standards editor. Its 66 inputs stand on the four
// pages of the tab control STDS and are built from the input table
// (StandardsInputs.h); each carries its table name as objectName, its label
// the label's name. Mode "S" edits the shop standards (SAVE), the modes "B",
// "D" and "O" one cabinet's own standards (RETURN writes them back).

#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/logic/StandardsModes.h"
#include "boxdesk/logic/StandardsRules.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <array>
#include <string_view>

namespace trevano {

class BASESTDS : public Form {
    Q_OBJECT
public:
    explicit BASESTDS(BoxdeskApp& app);

    QTabWidget* STDS = nullptr;
    CommandButton* RETURN = nullptr;
    CommandButton* SAVE = nullptr;
    CommandButton* SSCommand1 = nullptr;  // the calculator
    CommandButton* SSCommand2 = nullptr;  // "&Help": no action

    // The inputs by their table names; nullptr for a name not in the table,
    // or of the other kind.
    QWidget* input(std::string_view name) const;
    QLineEdit* box(std::string_view name) const;
    QComboBox* list(std::string_view name) const;
    QLabel* label(std::string_view name) const;  // the input's caption label

    // An input's own enabled flag (a page that cannot be chosen does not
    // clear it).
    bool inputEnabled(std::string_view name) const;
    bool pageEnabled(int page) const { return STDS->isTabEnabled(page); }
    bool saveShown() const { return !SAVE->isHidden(); }

    // Every input from a record by the fill rule; the lists' selections take
    // effect as the user's choice would.
    void fill(const CabinetRecord& source);
    // What the inputs show now, and whether each can be edited now (its page
    // and the input itself enabled).
    StandardsEntries entries() const;

    // Takes away (available false) or gives back what a mode restricts.
    void setRestricted(const ModeRestrictions& restrictions, bool restricted);
    // The three construction lists' rule, as every paint applies it.
    void applyConstructionRules();

    // The editor's own record, filled and written only by SAVE.
    CabinetRecord StandardsSaveBuffer{};

    void SAVE_Click();
    void RETURN_Click();
    void SSCommand1_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildInput(int index, QWidget* page);
    void listSelected(int index);  // a list's selection set, by the user or a filling
    void enterFrom(int index);
    void focusInput(int index);
    void reportInvalid(int index);
    void setInputAvailable(int index, bool available);

    BoxdeskApp& app_;
    std::array<QWidget*, kStandardsInputCount> inputs_{};
    std::array<QLabel*, kStandardsInputCount> labels_{};
};

}  // namespace trevano
