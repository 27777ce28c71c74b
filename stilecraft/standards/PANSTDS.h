#pragma once
// PANSTDS: the panel-door standards screen. It shows and edits the
// standards working values (a box left stores its value at once) in the
// units of PDSTDS.DAT, and SAVE STANDARDS writes them to that file. Each
// showing, and each successful save, reads the file again and shows every
// box in the file's units (typing that has not left its box is replaced).

#include <QComboBox>
#include <QLineEdit>
#include <array>

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/OptionButton.h"

namespace trevano {

class StilecraftApp;

class PANSTDS : public Form {
    Q_OBJECT
public:
    explicit PANSTDS(StilecraftApp& app);

    QWidget* Picture6 = nullptr;          // the title strip
    CommandButton* SSCommand1 = nullptr;  // &Help
    CommandButton* SSCommand2 = nullptr;  // the calculator
    OptionButton* DOOROPT = nullptr;      // Rails Between Stiles (doors)
    CommandButton* DOORS = nullptr;
    OptionButton* DOOROPT2 = nullptr;  // Stiles Between Rails (doors)
    CommandButton* DOORS2 = nullptr;
    OptionButton* FRONTOPT = nullptr;  // Rails Between Stiles (fronts)
    CommandButton* Command2 = nullptr;
    OptionButton* FRONTOPT2 = nullptr;  // Stiles Between Rails (fronts)
    CommandButton* Command1 = nullptr;
    QComboBox* DimsType = nullptr;       // Decimal Inches, Fractional Inches, Metrics
    CommandButton* CANCEL = nullptr;     // RETURN
    CommandButton* EDITSTNDS = nullptr;  // SAVE STANDARDS

    // The sixteen value boxes, in the order of their table.
    static constexpr int kBoxCount = 16;
    std::array<QLineEdit*, kBoxCount> boxes{};
    QLineEdit* box(const char* name) const;

    void EDITSTNDS_Click();
    void CANCEL_Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Reads the file into the in-memory record (the load also copies it into
    // the working values), then shows it.
    void readFile(bool intoWorkingValues);
    void showStandards();

    StilecraftApp& app_;
};

}  // namespace trevano
