/*
 * Makes writes beyond the file-size limit fail rather than end the process.
 */
#include "FileSizeLimit.h"

#include <csignal>

namespace trevano {

void IgnoreFileSizeLimitSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace trevano
