// The program-wide calculator state.
#pragma once

namespace reckonpad {

struct Reckonpad1 {
    char InputMode = 'D';     // 'F' fractional inches, 'D' decimal inches, 'M' millimetres
    double Accumulator = 0;   // first operand of the pending operation, in the unit of the mode
    char PendingOp = '0';     // '0' none, 'P' add, 'S' subtract, 'M' multiply, 'D' divide
    char NewEntry = 'Y';      // 'Y': the next digit or "." starts a new entry; 'N': it continues
    double MemoryPlus = 0;    // sum of the entries added by "M+"
    double MemoryMinus = 0;   // sum of the entries added by "M-"
    double MemoryTotal = 0;   // the total last recalled by "MR"
};

}  // namespace reckonpad
