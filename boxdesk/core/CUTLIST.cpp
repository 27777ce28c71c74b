/*
 * Names the cut list form; build ignores both of its arguments.
 */
#include "CUTLIST.h"

namespace trevano {

CUTLIST::CUTLIST(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("CUTLIST")); }

void CUTLIST::build(Form&, const std::vector<std::string>&) {}

}  // namespace trevano
