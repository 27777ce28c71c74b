// Types a key sequence into a calculator: tokens separated by blanks.
//   digits and "." ("12.5" is five keys), "SP" Space, "AB" A b/c, "<<",
//   "+", "-", "*", "/", "=", "C", "CE", "MC", "MR", "M+", "M-",
//   "Frac", "Dec", "Milli" for the three mode buttons.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "reckonpad/core/Calculator.h"

namespace reckonpad::testing {

inline void Type(Calculator& calculator, const std::string& sequence) {
    static const std::pair<const char*, Key> named[] = {
        {"SP", Key::SPCE},      {"AB", Key::FRACBUTT}, {"<<", Key::back},    {"+", Key::plus},
        {"-", Key::minus},      {"*", Key::mult},      {"/", Key::divide},   {"=", Key::equals},
        {"C", Key::clear},      {"CE", Key::clrentry}, {"MC", Key::memclr},  {"MR", Key::memtotal},
        {"M+", Key::memplus},   {"M-", Key::memminus}, {"Frac", Key::fracin}, {"Dec", Key::decin},
        {"Milli", Key::milli},
    };
    std::istringstream tokens(sequence);
    std::string token;
    while (tokens >> token) {
        bool found = false;
        for (const auto& [name, key] : named) {
            if (token == name) {
                calculator.press(key);
                found = true;
                break;
            }
        }
        if (found) continue;
        for (char c : token) {
            if (c == '.') calculator.press(Key::dec);
            else if (c >= '0' && c <= '9') calculator.digit_Click(c);
            else throw std::invalid_argument("unknown key in sequence: " + token);
        }
    }
}

// The three displays after a sequence typed from start.
struct Displays {
    std::string FRACS, DECIMALL, MM;
    bool operator==(const Displays&) const = default;
};

inline Displays Show(const Calculator& calculator) {
    return {calculator.FRACS(), calculator.DECIMALL(), calculator.MM()};
}

inline std::ostream& operator<<(std::ostream& out, const Displays& d) {
    return out << "FRACS \"" << d.FRACS << "\", DECIMALL \"" << d.DECIMALL << "\", MM \"" << d.MM << "\"";
}

struct SequenceCase {
    const char* keys;
    Displays expected;
};

inline std::ostream& operator<<(std::ostream& out, const SequenceCase& c) {
    return out << "[" << c.keys << "]";
}

}  // namespace reckonpad::testing
