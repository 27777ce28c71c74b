#include "QUITDILG.h"

namespace trevano {

QUITDILG::QUITDILG(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("QUITDILG")); }

}  // namespace trevano
