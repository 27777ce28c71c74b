/*
 * Constructs KELOSTART, keeping the application and setting only its object name.
 */
#include "KELOSTART.h"

namespace trevano {

KELOSTART::KELOSTART(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("KELOSTART")); }

}  // namespace trevano
