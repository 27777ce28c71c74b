/*
 * Reads the program folder from TREVANO_PROGRAM_FOLDER; when it is unset, the current test fails
 * but keeps running.
 */
#include "ProgramFolder.h"

#include <gtest/gtest.h>

namespace trevano::testsupport {

QString BuiltProgramFolder() {
    const QString folder = qEnvironmentVariable("TREVANO_PROGRAM_FOLDER");
    // ADD_FAILURE does not return, so the caller still gets the empty path.
    if (folder.isEmpty()) ADD_FAILURE() << "TREVANO_PROGRAM_FOLDER is not set; CTest sets it to the build's bin folder";
    return folder;
}

}  // namespace trevano::testsupport
