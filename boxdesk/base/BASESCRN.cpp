#include "BASESCRN.h"

namespace trevano {

BASESCRN::BASESCRN(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("BASESCRN")); }

}  // namespace trevano
