#include "OVHDSCRN.h"

namespace trevano {

OVHDSCRN::OVHDSCRN(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("OVHDSCRN")); }

}  // namespace trevano
