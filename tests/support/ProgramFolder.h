// The program folder of the build (the programs and the help texts they
// read), as CTest hands it to every test in TREVANO_PROGRAM_FOLDER.
#pragma once

#include <QString>

namespace trevano::testsupport {

// Empty, with a test failure saying why, when the variable is not set (a
// test program run by hand needs it set to build/bin).
QString BuiltProgramFolder();

}  // namespace trevano::testsupport
