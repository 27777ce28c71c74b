#pragma once
// Opening the cabinet standards editor: for the shop standards from the
// selection screen, or for the current cabinet's own standards from its
// input screen ('B' base, 'D' stack of drawers, 'O' overhead).

namespace trevano {

class Boxdesk;

void OpenShopStandards(Boxdesk& app);
void OpenCabinetStandards(Boxdesk& app, char caller);

}  // namespace trevano
