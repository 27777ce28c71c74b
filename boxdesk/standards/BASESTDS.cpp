#include "BASESTDS.h"

namespace trevano {

BASESTDS::BASESTDS(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("BASESTDS")); }

}  // namespace trevano
