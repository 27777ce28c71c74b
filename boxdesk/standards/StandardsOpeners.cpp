#include "StandardsOpeners.h"

namespace trevano {

void OpenShopStandards(Boxdesk&) {}
void OpenCabinetStandards(Boxdesk&, char) {}

}  // namespace trevano
