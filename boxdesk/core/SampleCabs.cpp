#include "SampleCabs.h"

namespace trevano {

SampleCabs::SampleCabs(Boxdesk& app) : app_(app) { setObjectName(QStringLiteral("SampleCabs")); }

}  // namespace trevano
