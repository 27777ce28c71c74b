#pragma once
// SELSCRN: the cabinet selection screen, Boxdesk's home screen.
// The user picks an orientation and a cabinet type; ACCEPT reads the shop
// standards into CurrentCabinet and fills and shows the input screen of that
// type. The screen also loads a saved cabinet, opens the shop standards
// editor, starts the other programs, shows the help and leads to the exit.

#include "boxdesk/kit/BoxdeskApp.h"
#include "boxdesk/kit/BoxdeskLook.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"

#include <QLabel>
#include <array>

namespace trevano {

class SELSCRN : public Form {
    Q_OBJECT
public:
    explicit SELSCRN(BoxdeskApp& app);

    // One type button, its panel and its code.
    struct TypeChoice {
        CommandButton* button;
        SelectionPanel* panel;
        const char* code;
        bool overhead;
    };

    QWidget* Picture5 = nullptr;     // title strip
    QWidget* Picture1 = nullptr;     // orientation box
    QWidget* Picture2 = nullptr;     // type box
    QWidget* Picture3 = nullptr;     // footer strip
    QLabel* OrientationHeading = nullptr;
    QLabel* TypeHeading = nullptr;

    CommandButton* SSCommand4 = nullptr;  // Exit
    CommandButton* BASE = nullptr;
    CommandButton* OVERHEAD = nullptr;
    SelectionPanel* BaseButBack = nullptr;
    SelectionPanel* OhButBack = nullptr;
    CommandButton* SSCommand2 = nullptr;  // Help

    CommandButton* BASE1d = nullptr;
    CommandButton* BASE2d = nullptr;
    CommandButton* BASE2d2d = nullptr;
    CommandButton* BASE1d1d = nullptr;
    CommandButton* BASE2d1d = nullptr;
    CommandButton* BASEsd = nullptr;
    CommandButton* OH1d = nullptr;
    CommandButton* OH2d = nullptr;
    CommandButton* OhMicro = nullptr;
    SelectionPanel* SdButBack = nullptr;
    SelectionPanel* DdButBack = nullptr;
    SelectionPanel* DdDdButBack = nullptr;
    SelectionPanel* SdSdButBack = nullptr;
    SelectionPanel* DdSdButBack = nullptr;
    SelectionPanel* StkdButBack = nullptr;
    SelectionPanel* SdOhButBack = nullptr;
    SelectionPanel* DdOhButBack = nullptr;
    SelectionPanel* OhMicroButBack = nullptr;

    CommandButton* ACCEPT = nullptr;
    CommandButton* SSCommand5 = nullptr;   // Job Notes
    CommandButton* Accessories = nullptr;  // Tallybook
    CommandButton* Command1 = nullptr;     // Stilecraft
    CommandButton* SSCommand3 = nullptr;   // Calculator
    CommandButton* STANEDIT = nullptr;
    CommandButton* LOADCAB = nullptr;

    // The nine type buttons in their order on the screen.
    const std::array<TypeChoice, 9>& typeChoices() const { return types_; }

    void TypeButton_Click(const TypeChoice& choice);
    void BASE_Click();
    void OVERHEAD_Click();
    void ACCEPT_Click();
    void SSCommand2_Click();
    void SSCommand4_Click();
    void SSCommand5_Click();
    void Accessories_Click();
    void Command1_Click();
    void SSCommand3_Click();
    void STANEDIT_Click();
    void LOADCAB_Click();

    // A filled input screen takes this screen's place, with the focus in its
    // CABID.
    void showInputScreen(InputScreen& screen);

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setNavy(bool base, bool overhead);
    void showGroup(bool overhead);

    BoxdeskApp& app_;
    std::array<TypeChoice, 9> types_{};
};

}  // namespace trevano
