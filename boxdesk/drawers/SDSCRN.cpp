#include "SDSCRN.h"

namespace trevano {

SDSCRN::SDSCRN(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("SDSCRN")); }

}  // namespace trevano
