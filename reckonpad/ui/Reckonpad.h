// The calculator's main window: the keypad, the memory keys, the three
// displays (fractional inches, decimal inches, millimetres) and the mode
// buttons. The calculator engine holds the state and the display texts; the
// window passes clicks and keys to it and shows what it holds.
#pragma once

#include <QLabel>
#include <QPixmap>
#include <functional>
#include <vector>

#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "reckonpad/core/Calculator.h"

namespace reckonpad {

class DisplayLabel;

class Reckonpad : public trevano::Form {
    Q_OBJECT
public:
    // Runs the window's Load: centred, mode "D", "0" in the three displays.
    // openHelp is what "HELP" does.
    Reckonpad(Calculator& calculator, std::function<void()> openHelp, QWidget* parent = nullptr);

    // Key buttons, by their names.
    trevano::CommandButton *clear, *clrentry, *divide, *mult, *back;
    trevano::CommandButton *memclr, *seven, *eight, *nine, *minus;
    trevano::CommandButton *memtotal, *four, *five, *six, *plus;
    trevano::CommandButton *memplus, *one, *two, *three;
    trevano::CommandButton *memminus, *zero, *dec, *equals;
    trevano::CommandButton *FRACBUTT, *SPCE;
    // Mode buttons, "HELP" and "off".
    trevano::CommandButton *fracin, *decin, *milli, *Command1, *Command2;
    // Headings and displays.
    QLabel *Label1, *Label2, *Label3;
    DisplayLabel *FRACS, *DECIMALL, *MM;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    trevano::CommandButton* addButton(const char* name, const QString& caption, const QFont& font, double left,
                                      double top, double width = 375, double height = 375);
    DisplayLabel* addDisplay(const char* name, double top, double width);
    QLabel* addHeading(const char* name, const QString& caption, double top);
    void buildKeypad();
    void buildDisplays();
    void buildModeRow();
    void orderFocus();
    void connectClicks();
    void connectKeyboard();
    // A click of a button, passed to the calculator; the window then shows
    // the displays and the enabled controls of the mode.
    void click(Key key);
    void showState();
    void Command1_Click();
    void Command2_Click();

    Calculator& calculator_;
    std::function<void()> openHelp_;
    QPixmap background_;
    std::vector<std::pair<trevano::CommandButton*, Key>> keyButtons_;
};

}  // namespace reckonpad
