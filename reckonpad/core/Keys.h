// The calculator's buttons that act on the calculation, by their control names.
#pragma once

namespace reckonpad {

enum class Key {
    zero, one, two, three, four, five, six, seven, eight, nine,
    dec,       // "."
    SPCE,      // "Space"
    FRACBUTT,  // "A b/c"
    back,      // "<<"
    plus, minus, mult, divide,
    equals,
    clear,     // "C"
    clrentry,  // "CE"
    memclr, memtotal, memplus, memminus,
    fracin, decin, milli,
};

}  // namespace reckonpad
