// The calculator engine: its state and the three display texts, which are the
// only store of the entry being typed and of every result.
#pragma once

#include <string>

#include "reckonpad/core/Keys.h"
#include "reckonpad/core/Reckonpad1.h"

namespace reckonpad {

enum class Display { FRACS, DECIMALL, MM };

class Calculator {
public:
    Calculator();

    const Reckonpad1& state() const { return state_; }
    const std::string& text(Display display) const;
    const std::string& FRACS() const { return fracs_; }
    const std::string& DECIMALL() const { return decimall_; }
    const std::string& MM() const { return mm_; }
    // The display that receives the entry in the current mode.
    Display currentDisplay() const;

    // One click of a button.
    void press(Key key);

    // Window start: mode "D", "0" in all three displays, memory sums cleared.
    void Load();
    // The three input-mode buttons.
    void selectMode(char inputMode);
    void clear_Click();
    void clrentry_Click();

    void digit_Click(char digit);
    void dec_Click();
    void SPCE_Click();
    void FRACBUTT_Click();
    void back_Click();

    // "+", "-", "*", "/" with their codes 'P', 'S', 'M', 'D'.
    void operator_Click(char code);
    void equals_Click();

    void memclr_Click();
    void memplus_Click();
    void memminus_Click();
    void memtotal_Click();

private:
    std::string& textRef(Display display);
    // Every display write marks the display as holding an entry being typed.
    void write(Display display, std::string text);
    void equalsFractional();
    void equalsDecimal();
    void equalsMillimetres();
    void endEquals();
    void addToMemory(double& sum);

    Reckonpad1 state_;
    std::string fracs_;
    std::string decimall_;
    std::string mm_;
};

}  // namespace reckonpad
