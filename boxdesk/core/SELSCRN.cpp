#include "SELSCRN.h"

namespace trevano {

SELSCRN::SELSCRN(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("SELSCRN")); }

}  // namespace trevano
