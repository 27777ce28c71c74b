#include "TXTFILE.h"

namespace trevano {

TXTFILE::TXTFILE(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("TXTFILE")); }

}  // namespace trevano
